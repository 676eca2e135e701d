// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// Member designators: nested ones write each member at the entry's
// position, one followed by an index walks the element, a whole value
// entry writes the whole struct, a braced value starts over in the member's
// type, and a positional entry goes on after the last designated member.
struct p { int x; int y; };
struct q { struct p pt; int arr[3]; int last; };
int z, w;
struct p pw;
struct q v = { .pt.y = z, .arr[1] = w, .pt = pw, .pt = { z }, 7 };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:   10:10                   def   v v                                struct q
// CHECK-NEXT:   10:10                   -w-   v v                                struct q
// CHECK-NEXT:   10:16  v                -w-   m q.pt                             struct p
// CHECK-NEXT:   10:16  v                -w-   m p.y                              int
// CHECK-NEXT:   10:24  v                -r-   v z                                int
// CHECK-NEXT:   10:27  v                -w-   m q.arr                            int [3]
// CHECK-NEXT:   10:37  v                -r-   v w                                int
// CHECK-NEXT:   10:40  v                -w-   m q.pt                             struct p
// CHECK-NEXT:   10:40  v                -w-   m p.*                              struct p
// CHECK-NEXT:   10:46  v                -r-   v pw                               struct p
// CHECK-NEXT:   10:50  v                -w-   m q.pt                             struct p
// CHECK-NEXT:   10:58  v                -w-   m p.x                              int
// CHECK-NEXT:   10:58  v                -r-   v z                                int
// CHECK-NEXT:   10:63  v                -w-   m q.arr                            int [3]
// CHECK-NOT: {{.}}
