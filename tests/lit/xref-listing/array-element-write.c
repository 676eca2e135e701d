// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int a[4];
void f(int i) { a[i] = 2; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    3:17  f                -w-   v a                                int [4]
// CHECK:    3:19  f                -r- . v i                                int
