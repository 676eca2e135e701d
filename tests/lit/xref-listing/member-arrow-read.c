// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct s { int m; } *p;
int v;
void f(void) { v = p->m; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:16  f                -w-   v v                                int
// CHECK:    4:20  f                --r   v p                                struct s *
// CHECK:    4:21  f                -r-   m s.m                              int
