// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int f(int x, int y) { x = ({ y; }); return 0; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:23  f                -w- . v x                                int
// CHECK:    2:30  f                -r- . v y                                int
