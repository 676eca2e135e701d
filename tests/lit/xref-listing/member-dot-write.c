// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct s { int f; } s;
void g(void) { s.f = 1; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:16  g                -w-   v s                                struct s
// CHECK:    3:17  g                -w-   m s.f                              int
