// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// Each member step of __builtin_offsetof is a use of the member with no
// access; an index step reads its index.
struct in { int c[4]; };
struct s { int a; struct in b; } v;
int f(int i) { return __builtin_offsetof(struct s, b.c[i]); }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    6:7   f                def . v i                                int
// CHECK-NEXT:    6:52  f                ---   m s.b                              struct in
// CHECK-NEXT:    6:54  f                ---   m in.c                             int [4]
// CHECK-NEXT:    6:56  f                -r- . v i                                int
// CHECK-NOT: {{.}}
