// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int x, *p;
void f(void) { p = &x; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:16  f                -w-   v p                                int *
// CHECK:    3:21  f                m--   v x                                int
