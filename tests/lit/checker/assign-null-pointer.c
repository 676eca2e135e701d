// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// RUN: %type-listing -nostdinc -Wno-non-pointer-null %s 2>&1 | FileCheck --check-prefix=QUIET --allow-empty %s
// A plain 0 is taken as a null pointer, with a warning by default; a null
// pointer constant is taken silently; any other integer is a mismatch.
int *p = 0;
int *q = (void *)0;
int *r = 1;
// CHECK: assign-null-pointer.c:5:10: warning: Using plain integer as NULL pointer
// CHECK-NEXT: assign-null-pointer.c:7:10: warning: incorrect type in initializer (different base types)
// CHECK-NEXT: assign-null-pointer.c:7:10:    expected int *[addressable] [toplevel] r
// CHECK-NEXT: assign-null-pointer.c:7:10:    got int
// QUIET-NOT: NULL
