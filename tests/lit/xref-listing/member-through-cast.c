// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A struct that no declared symbol reaches, used only through a cast, has
// its definition and members reported at its first member use, so the
// use carries its kind letters and draws no consistency warning.
struct q { int m; struct q *next; };
int f(void *p) { return ((struct q *)p)->m; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:        6:5                    def   f f                                int ( ... )
// CHECK-NEXT:   6:7   f                def . v p                                void *
// CHECK-NEXT:   6:38  f                -r- . v p                                void *
// CHECK-NEXT:   5:8                    def   s q                                
// CHECK-NEXT:   5:16                   def   m q.m                              int
// CHECK-NEXT:   5:28                   def   m q.next                           struct q *
// CHECK-NEXT:   6:40  f                -r-   m q.m                              int
// CHECK-NOT: {{.*}}warning{{.*}}
