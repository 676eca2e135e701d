// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A transparent union parameter takes any argument that one of its
// members takes; anything else is checked against the union itself.
typedef union { int *ip; long *lp; } __attribute__((transparent_union)) either;
int f(either);
int *ip;
long *lp;
double *dp;
void a(void) { f(ip); f(lp); }
void b(void) { f(dp); }
// CHECK-NOT: warning
// CHECK: call-transparent-union.c:10:18: warning: incorrect type in argument 1 (invalid types)
// CHECK-NOT: warning
