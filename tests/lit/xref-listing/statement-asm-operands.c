// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
void f(int x, int y) { __asm__("" : "=r"(x) : "r"(y)); }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:42  f                -w- . v x                                int
// CHECK:    2:51  f                -r- . v y                                int
