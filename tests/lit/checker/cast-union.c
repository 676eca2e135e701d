// RUN: %type-listing -nostdinc -m64 -Wunion-cast %s 2>&1 | FileCheck %s
// RUN: %type-listing -nostdinc -m64 %s 2>&1 | FileCheck --check-prefix=QUIET %s
// A cast to a union with a member of the operand's type is a union
// literal; without such a member it is a cast to a non-scalar.
union u { int i; double d; };
_Static_assert(sizeof((union u)1) == 8, "");
_Static_assert(sizeof((union u)1.0) == 8, "");
_Static_assert(sizeof((union u)(char)1) == 8, "");
// CHECK:      cast-union.c:6:24: warning: cast to union type
// CHECK-NEXT: cast-union.c:7:24: warning: cast to union type
// CHECK-NEXT: cast-union.c:8:24: warning: cast to non-scalar
// CHECK-NOT:  {{warning|error}}
// QUIET:      cast-union.c:8:24: warning: cast to non-scalar
// QUIET-NOT:  {{warning|error}}
