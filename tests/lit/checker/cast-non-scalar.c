// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
struct s { int i; } g;
_Static_assert(sizeof((struct s)1) == 4, "");
_Static_assert(sizeof((int)g) == 4, "");
// CHECK:      cast-non-scalar.c:3:24: warning: cast to non-scalar
// CHECK-NEXT: cast-non-scalar.c:4:24: warning: cast from non-scalar
// CHECK-NOT:  {{warning|error}}
