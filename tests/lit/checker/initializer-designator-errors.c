// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Designators that name nothing in the initialized type. Each object is
// its own symbol, so that every error is seen.
struct { int x; } s = { .y = 1 };
int a[2] = { [2] = 1 };
int n[2] = { [-1] = 1 };
struct { int x; } t = { [0] = 1 };
int b[2] = { .x = 1 };
// CHECK: initializer-designator-errors.c:4:25: error: unknown field name in initializer
// CHECK-NEXT: initializer-designator-errors.c:5:15: error: index out of bounds in initializer
// CHECK-NEXT: initializer-designator-errors.c:6:15: error: index out of bounds in initializer
// CHECK-NEXT: initializer-designator-errors.c:7:26: error: array index in non-array initializer
// CHECK-NEXT: initializer-designator-errors.c:8:14: error: field name not in struct or union initializer
// CHECK-NOT: error
