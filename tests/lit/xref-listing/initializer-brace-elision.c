// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// An entry that is not a braced list and lands on a struct, union or
// array initializes its first scalar, and the entries after it go on
// inside it until it is full: { 1, 2, 3 } gives the rows of { { 1, 2 }, 3 },
// the aggregate member at the entry that enters it.
struct p { int x, y; } arr[2] = { 1, 2, 3, 4 };
struct q { struct p a; int z; } c = { 1, 2, 3 }, d = { { 1, 2 }, 3 };
union o { int i; float f; } uo[2] = { 1, 2 };
struct v { unsigned op:16; unsigned :4; int ext:9; struct { unsigned a:1, b:1; } in; const char *p; };
static const struct v tab[] = { { 0xa0, -1, { 1, 0 }, "m" }, 7, 3, 1, 1, "n" };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    6:8                    def   s p
// CHECK-NEXT:    6:16                   def   m p.x                              int
// CHECK-NEXT:    6:19                   def   m p.y                              int
// CHECK-NEXT:    6:24                   def   v arr                              struct p [2]
// CHECK-NEXT:    6:24                   -w-   v arr                              struct p [2]
// CHECK-NEXT:    6:35  arr              -w-   m p.x                              int
// CHECK-NEXT:    6:38  arr              -w-   m p.y                              int
// CHECK-NEXT:    6:41  arr              -w-   m p.x                              int
// CHECK-NEXT:    6:44  arr              -w-   m p.y                              int
// CHECK-NEXT:    7:8                    def   s q
// CHECK-NEXT:    7:21                   def   m q.a                              struct p
// CHECK-NEXT:    7:28                   def   m q.z                              int
// CHECK-NEXT:    7:33                   def   v c                                struct q
// CHECK-NEXT:    7:33                   -w-   v c                                struct q
// CHECK-NEXT:    7:39  c                -w-   m q.a                              struct p
// CHECK-NEXT:    7:39  c                -w-   m p.x                              int
// CHECK-NEXT:    7:42  c                -w-   m p.y                              int
// CHECK-NEXT:    7:45  c                -w-   m q.z                              int
// CHECK-NEXT:    7:50                   def   v d                                struct q
// CHECK-NEXT:    7:50                   -w-   v d                                struct q
// CHECK-NEXT:    7:56  d                -w-   m q.a                              struct p
// CHECK-NEXT:    7:58  d                -w-   m p.x                              int
// CHECK-NEXT:    7:61  d                -w-   m p.y                              int
// CHECK-NEXT:    7:66  d                -w-   m q.z                              int
// CHECK-NEXT:    8:7                    def   s o
// CHECK-NEXT:    8:15                   def   m o.i                              int
// CHECK-NEXT:    8:24                   def   m o.f                              float
// CHECK-NEXT:    8:29                   def   v uo                               union o [2]
// CHECK-NEXT:    8:29                   -w-   v uo                               union o [2]
// CHECK-NEXT:    8:39  uo               -w-   m o.i                              int
// CHECK-NEXT:    8:42  uo               -w-   m o.i                              int
// CHECK-NEXT:    9:8                    def   s v
// CHECK-NEXT:    9:21                   def   m v.op                             unsigned int :16
// CHECK-NEXT:    9:45                   def   m v.ext                            int :9
// CHECK-NEXT:    9:59                   def   s v:in
// CHECK-NEXT:    9:70                   def   m v:in.a                           unsigned int :1
// CHECK-NEXT:    9:75                   def   m v:in.b                           unsigned int :1
// CHECK-NEXT:    9:82                   def   m v.in                             struct v:in
// CHECK-NEXT:    9:97                   def   m v.p                              char const *
// CHECK-NEXT:   10:23                   def   v tab                              struct v const [0]
// CHECK-NEXT:   10:23                   -w-   v tab                              struct v const [0]
// CHECK-NEXT:   10:35  tab              -w-   m v.op                             unsigned int :16
// CHECK-NEXT:   10:41  tab              -w-   m v.ext                            int :9
// CHECK-NEXT:   10:45  tab              -w-   m v.in                             struct v:in
// CHECK-NEXT:   10:47  tab              -w-   m v:in.a                           unsigned int :1
// CHECK-NEXT:   10:50  tab              -w-   m v:in.b                           unsigned int :1
// CHECK-NEXT:   10:55  tab              -w-   m v.p                              char const *
// CHECK-NEXT:   10:62  tab              -w-   m v.op                             unsigned int :16
// CHECK-NEXT:   10:65  tab              -w-   m v.ext                            int :9
// CHECK-NEXT:   10:68  tab              -w-   m v.in                             struct v:in
// CHECK-NEXT:   10:68  tab              -w-   m v:in.a                           unsigned int :1
// CHECK-NEXT:   10:71  tab              -w-   m v:in.b                           unsigned int :1
// CHECK-NEXT:   10:74  tab              -w-   m v.p                              char const *
// CHECK-NOT: {{.}}
