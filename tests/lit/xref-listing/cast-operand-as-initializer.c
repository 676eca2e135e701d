// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A cast walks its operand as an initializer of the cast type, whatever
// the cast's own value is used for: a store through a cast pointer reads p.
void f(void *p, int x, long l) { *(int *)p = 1; l = (long)x; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:24  f                def . v l                                long
// CHECK-NEXT:    4:42  f                -r- . v p                                void *
// CHECK-NEXT:    4:49  f                -w- . v l                                long
// CHECK-NEXT:    4:59  f                -r- . v x                                int
// CHECK-NOT: {{.}}
