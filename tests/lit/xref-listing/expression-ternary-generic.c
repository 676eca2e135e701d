// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int f(int c, int y, int i) { return c ? y : _Generic(c, int: y, default: i); }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:37  f                -r- . v c                                int
// CHECK:    2:41  f                -r- . v y                                int
// CHECK:    2:54  f                --- . v c                                int
// CHECK:    2:62  f                -r- . v y                                int
// CHECK:    2:74  f                -r- . v i                                int
