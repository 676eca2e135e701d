// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int x, y;
void f(void) { x += y; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:16  f                -m-   v x                                int
// CHECK:    3:21  f                -r-   v y                                int
