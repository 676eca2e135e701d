// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
typeof() x;
// CHECK: typeof-empty.c:2:8: error: expected expression after the '(' token
