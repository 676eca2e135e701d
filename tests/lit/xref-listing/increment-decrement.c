// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int i;
void f(void) { i++; --i; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:16  f                -m-   v i                                int
// CHECK:    3:23  f                -m-   v i                                int
