// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int x;
int *f(void) { return &x; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:24  f                m--   v x                                int
