// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A label address names no symbol, nor does the label; the labelled
// statement is walked; the target of a computed goto is read through.
void f(int x) { void *q = &&l; l: x = 1; goto *q; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:8   f                def . v x                                int
// CHECK-NEXT:    4:22  f                def . v q                                void *
// CHECK-NEXT:    4:22  f                -w- . v q                                void *
// CHECK-NEXT:    4:35  f                -w- . v x                                int
// CHECK-NEXT:    4:48  f                --r . v q                                void *
// CHECK-NOT: {{.}}
