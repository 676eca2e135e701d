// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Casts into and out of a restricted type warn; a forced cast and a cast
// of the constant 0 do not.
typedef int __attribute__((bitwise)) be32;
be32 b;
_Static_assert(sizeof((int)b) == 4, "");
_Static_assert(sizeof((__attribute__((force)) int)b) == 4, "");
_Static_assert(sizeof((be32)1) == 4, "");
_Static_assert(sizeof((be32)0) == 4, "");
// CHECK:      cast-restricted.c:6:24: warning: cast from restricted be32
// CHECK-NEXT: cast-restricted.c:8:24: warning: cast to restricted be32
// CHECK-NOT:  {{warning|error}}
