// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int *;
// CHECK: missing-identifier.c:2:5: warning: missing identifier in declaration
// CHECK-NOT: error
