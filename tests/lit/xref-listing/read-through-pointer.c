// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int *p, v;
void f(void) { v = *p; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:16  f                -w-   v v                                int
// CHECK:    3:21  f                --r   v p                                int *
