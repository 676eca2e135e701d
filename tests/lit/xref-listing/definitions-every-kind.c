// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
int x;
struct s { int m; } v;
int f(int a) { int l; return a; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:5                    def   v x                                int
// CHECK-NEXT:    3:8                    def   s s
// CHECK-NEXT:    3:16                   def   m s.m                              int
// CHECK-NEXT:    3:21                   def   v v                                struct s
// CHECK-NEXT:    4:5                    def   f f                                int ( ... )
// CHECK-NEXT:    4:7   f                def . v a                                int
// CHECK-NEXT:    4:20  f                def . v l                                int
// CHECK-NEXT:    4:30  f                -r- . v a                                int
