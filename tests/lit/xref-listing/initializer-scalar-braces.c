// RUN: %xref-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// A scalar's initializer may be braced: its entry initializes the scalar
// itself, no member.
int v;
int x = { 1 };
int *p = { &v };
struct e *pe = { 0 };
// CHECK-NOT: {{.*}}warning{{.*}}
// CHECK:    4:5                    def   v v                                int
// CHECK-NEXT:    5:5                    def   v x                                int
// CHECK-NEXT:    5:5                    -w-   v x                                int
// CHECK-NEXT:    6:5                    def   v p                                int *
// CHECK-NEXT:    6:5                    -w-   v p                                int *
// CHECK-NEXT:    6:13  p                m--   v v                                int
// CHECK-NEXT:    7:10                   def   v pe                               struct e *
// CHECK-NEXT:    7:10                   -w-   v pe                               struct e *
// CHECK-NOT: {{.}}
