// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines --implicit-check-not=warning: --implicit-check-not=error: %s
// A typeof in a type name is resolved as a declared symbol's is: its
// expression is walked (a use for its type alone, ---) and its type stands
// in, so the members reached through it are known. Here in a cast, offsetof,
// a nested typeof, a compound literal, sizeof and _Alignof, a member's type
// of a struct reached only through a cast, and an initializer entry whose
// compound literal is the whole member it meets.
struct page { unsigned long flags; };
int g(struct page *page) { return ((typeof(page))page)->flags; }
struct s { int a; int node; };
long f(struct s *p) { return __builtin_offsetof(__typeof__(*p), node); }
long x;
__typeof__((__typeof__(x)) 0) a;
int h(struct s *p) { return ((typeof(*p) *)0)->a + (typeof(*p)){ .node = 1 }.node; }
unsigned long k(struct page *q) { return sizeof(typeof(q->flags)) + _Alignof(typeof(x)); }
struct w { int z; } wv;
struct u { typeof(wv) inner; };
int r(void *v) { return ((struct u *)v)->inner.z; }
struct o { struct s in; int z; };
struct o ov = { (typeof(*(struct s *)0)){ 1, 2 }, 3 };
// CHECK:      FILE: {{.*}}typeof-in-type-names.c
// CHECK-EMPTY:
// CHECK-NEXT:    9:5                    def   f g                                int ( ... )
// CHECK-NEXT:    8:8                    def   s page                             
// CHECK-NEXT:    8:29                   def   m page.flags                       unsigned long
// CHECK-NEXT:    9:7   g                def . v page                             struct page *
// CHECK-NEXT:    9:44  g                --- . v page                             struct page *
// CHECK-NEXT:    9:50  g                -r- . v page                             struct page *
// CHECK-NEXT:    9:55  g                -r-   m page.flags                       unsigned long
// CHECK-NEXT:   11:6                    def   f f                                long ( ... )
// CHECK-NEXT:   10:8                    def   s s                                
// CHECK-NEXT:   10:16                   def   m s.a                              int
// CHECK-NEXT:   10:23                   def   m s.node                           int
// CHECK-NEXT:   11:8   f                def . v p                                struct s *
// CHECK-NEXT:   11:61  f                --- . v p                                struct s *
// CHECK-NEXT:   11:65  f                ---   m s.node                           int
// CHECK-NEXT:   12:6                    def   v x                                long
// CHECK-NEXT:   13:24                   ---   v x                                long
// CHECK-NEXT:   13:31                   def   v a                                long
// CHECK-NEXT:   14:5                    def   f h                                int ( ... )
// CHECK-NEXT:   14:7   h                def . v p                                struct s *
// CHECK-NEXT:   14:39  h                --- . v p                                struct s *
// CHECK-NEXT:   14:46  h                -r-   m s.a                              int
// CHECK-NEXT:   14:61  h                --- . v p                                struct s *
// CHECK-NEXT:   14:66  h                -w-   m s.node                           int
// CHECK-NEXT:   14:77  h                -r-   m s.node                           int
// CHECK-NEXT:   15:15                   def   f k                                unsigned long ( ... )
// CHECK-NEXT:   15:17  k                def . v q                                struct page *
// CHECK-NEXT:   15:56  k                --- . v q                                struct page *
// CHECK-NEXT:   15:57  k                ---   m page.flags                       unsigned long
// CHECK-NEXT:   15:85  k                ---   v x                                long
// CHECK-NEXT:   16:8                    def   s w                                
// CHECK-NEXT:   16:16                   def   m w.z                              int
// CHECK-NEXT:   16:21                   def   v wv                               struct w
// CHECK-NEXT:   18:5                    def   f r                                int ( ... )
// CHECK-NEXT:   18:7   r                def . v v                                void *
// CHECK-NEXT:   18:38  r                -r- . v v                                void *
// CHECK-NEXT:   17:8                    def   s u                                
// CHECK-NEXT:   17:19                   ---   v wv                               struct w
// CHECK-NEXT:   17:23                   def   m u.inner                          struct w
// CHECK-NEXT:   18:40  r                -r-   m u.inner                          struct w
// CHECK-NEXT:   18:47  r                -r-   m w.z                              int
// CHECK-NEXT:   19:8                    def   s o                                
// CHECK-NEXT:   19:21                   def   m o.in                             struct s
// CHECK-NEXT:   19:29                   def   m o.z                              int
// CHECK-NEXT:   20:10                   def   v ov                               struct o
// CHECK-NEXT:   20:10                   -w-   v ov                               struct o
// CHECK-NEXT:   20:18  ov               -w-   m o.in                             struct s
// CHECK-NEXT:   20:18  ov               -w-   m s.*                              struct s
// CHECK-NEXT:   20:43  ov               -w-   m s.a                              int
// CHECK-NEXT:   20:46  ov               -w-   m s.node                           int
// CHECK-NEXT:   20:51  ov               -w-   m o.z                              int
// CHECK-NOT: {{.}}
