// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// The operand of -, ~, ! and + is read when the result is read or gone
// through, and used without access when the result is unused; the walker
// does not check types, so +p may be dereferenced.
int x, y, *p;
void f(int i) { -x; y = ~x; if (!x) ; y = sizeof(-x); *+p = 1; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    6:8   f                def . v i                                int
// CHECK-NEXT:    6:18  f                ---   v x                                int
// CHECK-NEXT:    6:21  f                -w-   v y                                int
// CHECK-NEXT:    6:26  f                -r-   v x                                int
// CHECK-NEXT:    6:34  f                -r-   v x                                int
// CHECK-NEXT:    6:39  f                -w-   v y                                int
// CHECK-NEXT:    6:51  f                ---   v x                                int
// CHECK-NEXT:    6:57  f                -rw   v p                                int *
// CHECK-NOT: {{.}}
