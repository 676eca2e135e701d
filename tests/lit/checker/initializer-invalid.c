// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A scalar takes one value; an array is not initialized by a number.
int i = { 1, 2 };
int a[2] = 5;
// CHECK: initializer-invalid.c:3:9: error: invalid initializer
// CHECK-NEXT: initializer-invalid.c:4:12: error: invalid initializer
// CHECK-NOT: error
