// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct { int a; } v;
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:8                    def   s :v                               
// CHECK:    2:14                   def   m :v.a                             int
// CHECK:    2:19                   def   v v                                struct :v
