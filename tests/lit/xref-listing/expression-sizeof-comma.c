// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int f(int x, int y, int i) { x = sizeof(y); x = (y, i); return 0; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:41  f                --- . v y                                int
// CHECK:    2:50  f                --- . v y                                int
// CHECK:    2:53  f                -r- . v i                                int
