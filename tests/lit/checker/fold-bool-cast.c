// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A checked cast to _Bool of 2 folds to 1 without a message.
char j[(_Bool)2 + 1];
// CHECK-NOT: warning
// CHECK: char [addressable] [toplevel] j[2];
