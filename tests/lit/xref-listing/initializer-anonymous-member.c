// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// The members of an unnamed struct or union member are the outer
// struct's: positional entries go through them, and after a designator
// that names one of them the entries go on inside the unnamed member,
// then after it.
struct s { int a; struct { int b, c; }; int d; } x = { 1, 2, 3, 4 }, y = { .c = 5, 6 };
struct t { int a; union { struct { short lo, hi; }; int w; }; int e; } v = { .hi = 1, 2, .a = 3, 4 };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    6:8                    def   s s
// CHECK-NEXT:    6:16                   def   m s.a                              int
// CHECK-NEXT:    6:32                   def   m s.b                              int
// CHECK-NEXT:    6:35                   def   m s.c                              int
// CHECK-NEXT:    6:45                   def   m s.d                              int
// CHECK-NEXT:    6:50                   def   v x                                struct s
// CHECK-NEXT:    6:50                   -w-   v x                                struct s
// CHECK-NEXT:    6:56  x                -w-   m s.a                              int
// CHECK-NEXT:    6:59  x                -w-   m s.b                              int
// CHECK-NEXT:    6:62  x                -w-   m s.c                              int
// CHECK-NEXT:    6:65  x                -w-   m s.d                              int
// CHECK-NEXT:    6:70                   def   v y                                struct s
// CHECK-NEXT:    6:70                   -w-   v y                                struct s
// CHECK-NEXT:    6:76  y                -w-   m s.c                              int
// CHECK-NEXT:    6:84  y                -w-   m s.d                              int
// CHECK-NEXT:    7:8                    def   s t
// CHECK-NEXT:    7:16                   def   m t.a                              int
// CHECK-NEXT:    7:42                   def   m t.lo                             short
// CHECK-NEXT:    7:46                   def   m t.hi                             short
// CHECK-NEXT:    7:57                   def   m t.w                              int
// CHECK-NEXT:    7:67                   def   m t.e                              int
// CHECK-NEXT:    7:72                   def   v v                                struct t
// CHECK-NEXT:    7:72                   -w-   v v                                struct t
// CHECK-NEXT:    7:78  v                -w-   m t.hi                             short
// CHECK-NEXT:    7:87  v                -w-   m t.e                              int
// CHECK-NEXT:    7:90  v                -w-   m t.a                              int
// CHECK-NEXT:    7:98  v                -w-   m t.lo                             short
// CHECK-NOT: {{.}}
