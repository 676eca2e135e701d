// Enumerator values keep their sign and their full width.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
enum mixed { NEGATIVE = -1, BIG = 4294967296 };
_Static_assert(NEGATIVE < 0, "keeps its sign");
_Static_assert(BIG > 0xffffffff, "keeps its width");
enum counted { C0 = 5, C1, C2 };
_Static_assert(C2 == 7, "counts on from the last value");
int n = NEGATIVE;
// CHECK-NOT:error
// CHECK:int [addressable] [toplevel] n;
