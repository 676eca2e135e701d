// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Pointers to unrelated types never meet silently, whatever their sizes.
double *dp;
struct s *sp;
int **ipp;
int *ip;
long *lp;
int *a = dp;
int *b = sp;
int *c = ipp;
long *d = ip;
long long *e = lp;
float *f = dp;
// CHECK: assign-pointer-unrelated.c:8:10: warning: incorrect type in initializer (different base types)
// CHECK: assign-pointer-unrelated.c:9:10: warning: incorrect type in initializer (different base types)
// CHECK: assign-pointer-unrelated.c:10:10: warning: incorrect type in initializer (different base types)
// CHECK: assign-pointer-unrelated.c:11:11: warning: incorrect type in initializer (different type sizes)
// CHECK: assign-pointer-unrelated.c:12:16: warning: incorrect type in initializer (different type sizes)
// CHECK: assign-pointer-unrelated.c:13:12: warning: incorrect type in initializer (different type sizes)
// CHECK-NOT: warning
