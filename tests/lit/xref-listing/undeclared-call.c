// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int x;
void f(void) { g(x); }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:16  f                --r   f g                                bad type
// CHECK:    3:18  f                -r-   v x                                int
