// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A compound literal is walked as a braced initializer of its type: a
// member designator writes its member and sets the position of the next
// entry.
struct s { int a; int b; } v;
void f(int x, int y) { v = (struct s){ .a = x, y }; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    6:15  f                def . v y                                int
// CHECK-NEXT:    6:24  f                -w-   v v                                struct s
// CHECK-NEXT:    6:26  f                -w-   m s.*                              struct s
// CHECK-NEXT:    6:40  f                -w-   m s.a                              int
// CHECK-NEXT:    6:45  f                -r- . v x                                int
// CHECK-NEXT:    6:48  f                -w-   m s.b                              int
// CHECK-NEXT:    6:48  f                -r- . v y                                int
// CHECK-NOT: {{.}}
