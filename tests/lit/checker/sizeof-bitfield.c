// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A bit-field has no size in bytes; the sizeof still yields a size_t, so
// nothing else is reported.
struct s { int b : 3; } g;
_Static_assert(sizeof(g.b), "");
_Static_assert(_Alignof(g.b), "");
// CHECK:     sizeof-bitfield.c:5:16: error: trying to examine bitfield type
// CHECK-NEXT: sizeof-bitfield.c:6:16: error: trying to examine bitfield type
// CHECK-NOT: error
