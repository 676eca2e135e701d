// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Only an object has an address; the failed operand of sizeof is not
// reported again.
_Static_assert(sizeof(&1), "");
// CHECK:     cast-not-addressable.c:4:23: error: not addressable
// CHECK-NOT: error
