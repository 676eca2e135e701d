// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int x;
void f(void) { if (&x) ; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:21  f                r--   v x                                int
