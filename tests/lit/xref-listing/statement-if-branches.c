// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// The condition is read; both branches are walked as statements whose
// value is not used.
void f(int c, int x, int y) { if (c) y; else x = c; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:22  f                def . v y                                int
// CHECK-NEXT:    4:35  f                -r- . v c                                int
// CHECK-NEXT:    4:38  f                --- . v y                                int
// CHECK-NEXT:    4:46  f                -w- . v x                                int
// CHECK-NEXT:    4:50  f                -r- . v c                                int
// CHECK-NOT: {{.}}
