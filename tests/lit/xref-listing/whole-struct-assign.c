// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct t { int g; } t;
struct s { struct t in; } s;
void f(void) { s.in = t; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:16  f                -w-   v s                                struct s
// CHECK:    4:17  f                -w-   m s.in                             struct t
// CHECK:    4:21  f                -w-   m t.*                              struct t
// CHECK:    4:23  f                -r-   v t                                struct t
