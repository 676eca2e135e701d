// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Arithmetic values convert freely; a pointer becomes only a _Bool, and
// a struct never becomes a number.
int *p;
struct s { int i; } v;
double d = 1;
char c = 300;
_Bool b = p;
int i = p;
int j = v;
// CHECK: assign-arithmetic.c:9:9: warning: incorrect type in initializer (different base types)
// CHECK: assign-arithmetic.c:10:9: warning: incorrect type in initializer (different base types)
// CHECK-NOT: warning
