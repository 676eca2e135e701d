// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
void f(int i, int n, int y) { for (i = 0; i < n; i++) y = i; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:36  f                -w- . v i                                int
// CHECK:    2:43  f                -r- . v i                                int
// CHECK:    2:47  f                -r- . v n                                int
// CHECK:    2:50  f                -m- . v i                                int
// CHECK:    2:55  f                -w- . v y                                int
// CHECK:    2:59  f                -r- . v i                                int
