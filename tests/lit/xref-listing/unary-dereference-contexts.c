// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A dereference moves the use up to the pointer letters: unused, read and
// written through, through two levels (only the first level shows), and
// cancelled by an address-of.
int x, y, *p, **pp;
void g(int i) { *p; (*p)++; **pp = 1; *&x = 1; y = -*p; }
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    6:8   g                def . v i                                int
// CHECK-NEXT:    6:18  g                ---   v p                                int *
// CHECK-NEXT:    6:23  g                --m   v p                                int *
// CHECK-NEXT:    6:31  g                --r   v pp                               int **
// CHECK-NEXT:    6:41  g                -w-   v x                                int
// CHECK-NEXT:    6:48  g                -w-   v y                                int
// CHECK-NEXT:    6:54  g                --r   v p                                int *
// CHECK-NOT: {{.}}
