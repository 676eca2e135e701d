// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Each argument is converted to its parameter as if by assignment; the
// warning names the argument by its number.
int m(int, int *);
long l;
void n(void) { m(1, l); }
void o(void) { m(l, 0); }
int twelve(int, int, int, int, int, int, int, int, int, int, int, int *);
void p(void) { twelve(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, l); }
// CHECK: call-argument-type.c:6:21: warning: incorrect type in argument 2 (different base types)
// CHECK-NEXT: call-argument-type.c:6:21:    expected int *
// CHECK-NEXT: call-argument-type.c:6:21:    got long [addressable] [toplevel] l
// CHECK: call-argument-type.c:7:21: warning: Using plain integer as NULL pointer
// CHECK: call-argument-type.c:9:58: warning: incorrect type in argument 12 (different base types)
// CHECK-NOT: warning
