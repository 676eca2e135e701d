// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// Taking an address: unused, compared, cancelled by a dereference, of an
// array element and of a member when stored into a pointer, and in sizeof.
int x, y, *p, a[4];
struct s { int f; } s;
void h(int i) { &x; if (&x == p) ; p = &*p; p = &a[i]; p = &s.f; y = sizeof &x; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    6:8   h                def . v i                                int
// CHECK-NEXT:    6:18  h                ---   v x                                int
// CHECK-NEXT:    6:26  h                r--   v x                                int
// CHECK-NEXT:    6:31  h                -r-   v p                                int *
// CHECK-NEXT:    6:36  h                -w-   v p                                int *
// CHECK-NEXT:    6:42  h                -r-   v p                                int *
// CHECK-NEXT:    6:45  h                -w-   v p                                int *
// CHECK-NEXT:    6:50  h                m--   v a                                int [4]
// CHECK-NEXT:    6:52  h                -r- . v i                                int
// CHECK-NEXT:    6:56  h                -w-   v p                                int *
// CHECK-NEXT:    6:61  h                m--   v s                                struct s
// CHECK-NEXT:    6:62  h                m--   m s.f                              int
// CHECK-NEXT:    6:66  h                -w-   v y                                int
// CHECK-NEXT:    6:78  h                ---   v x                                int
// CHECK-NOT: {{.}}
