// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// Without braces, a value of the aggregate's own struct or union type
// initializes it whole, and a string a character array; any other value
// starts the aggregate.
struct p { int x, y; };
struct q { struct p a; int z; };
struct m { char s[4]; int x; };
struct n { struct m in; int y; } b = { "ab", 2, 3 };
struct r { const char *name; int k; };
struct w { struct r r; int z; } e = { "ab", 2, 3 };
struct p pv, get(void);
struct q c = { pv, 3 }, f = { get(), 4 }, g = { (struct p){ 5, 6 }, 7 }, h = { *&pv, 8 };
char names[2][4] = { "ab", "cd" };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    8:8                    def   s n
// CHECK-NEXT:    7:8                    def   s m
// CHECK-NEXT:    7:17                   def   m m.s                              char [4]
// CHECK-NEXT:    7:27                   def   m m.x                              int
// CHECK-NEXT:    8:21                   def   m n.in                             struct m
// CHECK-NEXT:    8:29                   def   m n.y                              int
// CHECK-NEXT:    8:34                   def   v b                                struct n
// CHECK-NEXT:    8:34                   -w-   v b                                struct n
// CHECK-NEXT:    8:40  b                -w-   m n.in                             struct m
// CHECK-NEXT:    8:40  b                -w-   m m.s                              char [4]
// CHECK-NEXT:    8:46  b                -w-   m m.x                              int
// CHECK-NEXT:    8:49  b                -w-   m n.y                              int
// CHECK-NEXT:   10:8                    def   s w
// CHECK-NEXT:    9:8                    def   s r
// CHECK-NEXT:    9:23                   def   m r.name                           char const *
// CHECK-NEXT:    9:34                   def   m r.k                              int
// CHECK-NEXT:   10:21                   def   m w.r                              struct r
// CHECK-NEXT:   10:28                   def   m w.z                              int
// CHECK-NEXT:   10:33                   def   v e                                struct w
// CHECK-NEXT:   10:33                   -w-   v e                                struct w
// CHECK-NEXT:   10:39  e                -w-   m w.r                              struct r
// CHECK-NEXT:   10:39  e                -w-   m r.name                           char const *
// CHECK-NEXT:   10:45  e                -w-   m r.k                              int
// CHECK-NEXT:   10:48  e                -w-   m w.z                              int
// CHECK-NEXT:    5:8                    def   s p
// CHECK-NEXT:    5:16                   def   m p.x                              int
// CHECK-NEXT:    5:19                   def   m p.y                              int
// CHECK-NEXT:   11:10                   def   v pv                               struct p
// CHECK-NEXT:    6:8                    def   s q
// CHECK-NEXT:    6:21                   def   m q.a                              struct p
// CHECK-NEXT:    6:28                   def   m q.z                              int
// CHECK-NEXT:   12:10                   def   v c                                struct q
// CHECK-NEXT:   12:10                   -w-   v c                                struct q
// CHECK-NEXT:   12:16  c                -w-   m q.a                              struct p
// CHECK-NEXT:   12:16  c                -w-   m p.*                              struct p
// CHECK-NEXT:   12:16  c                -r-   v pv                               struct p
// CHECK-NEXT:   12:20  c                -w-   m q.z                              int
// CHECK-NEXT:   12:25                   def   v f                                struct q
// CHECK-NEXT:   12:25                   -w-   v f                                struct q
// CHECK-NEXT:   12:34  f                -w-   m q.a                              struct p
// CHECK-NEXT:   12:34  f                -w-   m p.*                              struct p
// CHECK-NEXT:   12:31  f                --r   f get                              struct p ( ... )
// CHECK-NEXT:   12:38  f                -w-   m q.z                              int
// CHECK-NEXT:   12:43                   def   v g                                struct q
// CHECK-NEXT:   12:43                   -w-   v g                                struct q
// CHECK-NEXT:   12:50  g                -w-   m q.a                              struct p
// CHECK-NEXT:   12:50  g                -w-   m p.*                              struct p
// CHECK-NEXT:   12:61  g                -w-   m p.x                              int
// CHECK-NEXT:   12:64  g                -w-   m p.y                              int
// CHECK-NEXT:   12:69  g                -w-   m q.z                              int
// CHECK-NEXT:   12:74                   def   v h                                struct q
// CHECK-NEXT:   12:74                   -w-   v h                                struct q
// CHECK-NEXT:   12:80  h                -w-   m q.a                              struct p
// CHECK-NEXT:   12:80  h                -w-   m p.*                              struct p
// CHECK-NEXT:   12:82  h                -r-   v pv                               struct p
// CHECK-NEXT:   12:86  h                -w-   m q.z                              int
// CHECK-NEXT:   13:6                    def   v names                            char [2][4]
// CHECK-NEXT:   13:6                    -w-   v names                            char [2][4]
// CHECK-NOT: {{.}}
