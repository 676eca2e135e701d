// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int x, y;
void f(void) { x = y; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:16  f                -w-   v x                                int
// CHECK:    3:20  f                -r-   v y                                int
