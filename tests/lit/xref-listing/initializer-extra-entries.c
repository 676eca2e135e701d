// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct s { int a; } v = { 1, 2 };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    2:21                   def   v v                                struct s
// CHECK:    2:21                   -w-   v v                                struct s
// CHECK:    2:27  v                -w-   m s.a                              int
// CHECK:    2:30  v                -w-   m s.?                              bad type
