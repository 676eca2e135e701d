// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// Index designators walk their value against the element type; an array
// element is no member, so a whole struct value there reports no whole
// struct write; a member designator in an element sets the position.
struct p { int x; int y; };
int z, w;
struct p pw;
struct p ps[3] = { [2] = pw, [1] = { w }, { .y = z, 9 } };
int m[2][2] = { [1][0] = z };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    8:10                   def   v ps                               struct p [3]
// CHECK-NEXT:    8:10                   -w-   v ps                               struct p [3]
// CHECK-NEXT:    8:26  ps               -r-   v pw                               struct p
// CHECK-NEXT:    8:38  ps               -w-   m p.x                              int
// CHECK-NEXT:    8:38  ps               -r-   v w                                int
// CHECK-NEXT:    8:45  ps               -w-   m p.y                              int
// CHECK-NEXT:    8:50  ps               -r-   v z                                int
// CHECK-NEXT:    8:53  ps               -w-   m p.?                              bad type
// CHECK-NEXT:    9:5                    def   v m                                int [2][2]
// CHECK-NEXT:    9:5                    -w-   v m                                int [2][2]
// CHECK-NEXT:    9:26  m                -r-   v z                                int
// CHECK-NOT: {{.}}
