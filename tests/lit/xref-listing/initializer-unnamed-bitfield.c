// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// An unnamed bit-field takes no part in initialization: a positional
// entry passes over it, first member or not.
struct t { int a; int :3; int d; } z = { 1, 4 };
struct u { int :3; int a; } w[2] = { 5, 6 };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:8                    def   s t
// CHECK-NEXT:    4:16                   def   m t.a                              int
// CHECK-NEXT:    4:31                   def   m t.d                              int
// CHECK-NEXT:    4:36                   def   v z                                struct t
// CHECK-NEXT:    4:36                   -w-   v z                                struct t
// CHECK-NEXT:    4:42  z                -w-   m t.a                              int
// CHECK-NEXT:    4:45  z                -w-   m t.d                              int
// CHECK-NEXT:    5:8                    def   s u
// CHECK-NEXT:    5:24                   def   m u.a                              int
// CHECK-NEXT:    5:29                   def   v w                                struct u [2]
// CHECK-NEXT:    5:29                   -w-   v w                                struct u [2]
// CHECK-NEXT:    5:38  w                -w-   m u.a                              int
// CHECK-NEXT:    5:41  w                -w-   m u.a                              int
// CHECK-NOT: {{.}}
