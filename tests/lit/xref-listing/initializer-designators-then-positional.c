// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// After a designator, positional entries go on at the place after the one
// it names, innermost level first: after .v[1] at v[2], then after v; after
// .a.y at z; after [2].y at the next element's first member.
struct g { int v[3]; int w; } f = { .v[1] = 1, 2, 3 };
struct p { int x, y; };
struct q { struct p a; int z; } c = { .a.y = 1, 2 };
struct p arr[4] = { [2].y = 1, 5 };
struct h { struct p a[2]; int z; } hh = { .a[1].x = 1, 2, 3 };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    5:8                    def   s g
// CHECK-NEXT:    5:16                   def   m g.v                              int [3]
// CHECK-NEXT:    5:26                   def   m g.w                              int
// CHECK-NEXT:    5:31                   def   v f                                struct g
// CHECK-NEXT:    5:31                   -w-   v f                                struct g
// CHECK-NEXT:    5:37  f                -w-   m g.v                              int [3]
// CHECK-NEXT:    5:51  f                -w-   m g.w                              int
// CHECK-NEXT:    7:8                    def   s q
// CHECK-NEXT:    6:8                    def   s p
// CHECK-NEXT:    6:16                   def   m p.x                              int
// CHECK-NEXT:    6:19                   def   m p.y                              int
// CHECK-NEXT:    7:21                   def   m q.a                              struct p
// CHECK-NEXT:    7:28                   def   m q.z                              int
// CHECK-NEXT:    7:33                   def   v c                                struct q
// CHECK-NEXT:    7:33                   -w-   v c                                struct q
// CHECK-NEXT:    7:39  c                -w-   m q.a                              struct p
// CHECK-NEXT:    7:39  c                -w-   m p.y                              int
// CHECK-NEXT:    7:49  c                -w-   m q.z                              int
// CHECK-NEXT:    8:10                   def   v arr                              struct p [4]
// CHECK-NEXT:    8:10                   -w-   v arr                              struct p [4]
// CHECK-NEXT:    8:22  arr              -w-   m p.y                              int
// CHECK-NEXT:    8:32  arr              -w-   m p.x                              int
// CHECK-NEXT:    9:8                    def   s h
// CHECK-NEXT:    9:21                   def   m h.a                              struct p [2]
// CHECK-NEXT:    9:31                   def   m h.z                              int
// CHECK-NEXT:    9:36                   def   v hh                               struct h
// CHECK-NEXT:    9:36                   -w-   v hh                               struct h
// CHECK-NEXT:    9:43  hh               -w-   m h.a                              struct p [2]
// CHECK-NEXT:    9:43  hh               -w-   m p.x                              int
// CHECK-NEXT:    9:56  hh               -w-   m p.y                              int
// CHECK-NEXT:    9:59  hh               -w-   m h.z                              int
// CHECK-NOT: {{.}}
