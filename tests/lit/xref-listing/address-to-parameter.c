// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int x;
void take(int *q);
void f(void) { take(&x); }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:16  f                --r   f take                             void ( ... )
// CHECK:    4:22  f                m--   v x                                int
