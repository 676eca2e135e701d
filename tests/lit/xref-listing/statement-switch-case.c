// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
void f(int c, int x) { switch (c) { case 1: x = 1; } }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:32  f                -r- . v c                                int
// CHECK:    2:45  f                -w- . v x                                int
