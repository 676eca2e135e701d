// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct s { int a; } s;
int x;
void f(void) { x = s.nosuch; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:20  f                -r-   v s                                struct s
// CHECK:    4:21  f                -r-   m s.nosuch                         bad type
