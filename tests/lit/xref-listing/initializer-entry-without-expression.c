// RUN: %xref-listing -nostdinc %s 2>/dev/null | FileCheck --match-full-lines %s
// RUN: %xref-listing -nostdinc %s 2>&1 >/dev/null | FileCheck --check-prefix=ERR --match-full-lines %s
// An initializer entry whose parentheses hold nothing, after a parse error,
// in a struct with an unnamed member: the entry takes its place like any
// scalar, and the walk goes on. The last one is cut off by the end of the
// file.
// CHECK:   19:49  u                -w-   m s.a                              int
// CHECK-NEXT:   20:10                   def   v v                                struct s
// CHECK-NEXT:   20:10                   -w-   v v                                struct s
// CHECK-NEXT:   20:16  v                -w-   m s.a                              int
// CHECK-NEXT:   20:20  v                -w-   m s.?                              bad type
// CHECK:   21:5                    def   v w                                int [2]
// CHECK:   22:39  t                -w-   m r.a                              int
// ERR: {{.*}}initializer-entry-without-expression.c:19:53: error: an expression is expected before ')'
// ERR: {{.*}}initializer-entry-without-expression.c:20:17: error: an expression is expected before ')'
// ERR: {{.*}}initializer-entry-without-expression.c:21:16: error: an expression is expected before ')'
// ERR: {{.*}}initializer-entry-without-expression.c:23:0: error: an expression is expected before ')'
// ERR-NOT: {{.*}}redefinition{{.*}}
struct s { struct { int a; }; }; struct s u = { ((( };
struct s v = { (), 1 };
int w[2] = { ( };
struct r { struct { int a; }; } t = { (
