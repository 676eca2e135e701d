// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int *p;
void f(void) { *p = 1; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:17  f                --w   v p                                int *
