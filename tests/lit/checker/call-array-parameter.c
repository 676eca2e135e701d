// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An array parameter is a pointer parameter: the definition agrees with a
// declaration that says so, and an array or a pointer may be passed.
int f(int *);
int f(int a[]) { return a[0]; }
int b[3];
int *p;
void g(double d[]) { f(b); f(p); f(d); }
// CHECK: call-array-parameter.c:8:36: warning: incorrect type in argument 1 (different base types)
// CHECK-NEXT: call-array-parameter.c:8:36:    expected int *a
// CHECK-NEXT: call-array-parameter.c:8:36:    got double *d
// CHECK-NOT: warning
// CHECK-NOT: error
