// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Negating the signed minimum overflows: a warning and no fold.
_Static_assert(-(-2147483647 - 1), "negation");
// CHECK:      fold-negation-overflow.c:3:16: warning: constant integer operation overflow
// CHECK-NEXT: fold-negation-overflow.c:3:16: error: bad constant expression
