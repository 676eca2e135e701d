// RUN: not %type-listing -nostdinc -Wcorvel-error %s 2>&1 | FileCheck %s
// A value whose own check failed is not also of an incorrect type, even
// when warnings count as errors; a real mismatch then is an error.
int *p = nowhere;
int *q = 1;
// CHECK: assign-failed-value.c:4:10: error: undefined identifier 'nowhere'
// CHECK-NEXT: assign-failed-value.c:5:10: error: incorrect type in initializer (different base types)
// CHECK-NEXT: assign-failed-value.c:5:10:    expected int *[addressable] [toplevel] q
// CHECK-NEXT: assign-failed-value.c:5:10:    got int
// CHECK-NOT: error
