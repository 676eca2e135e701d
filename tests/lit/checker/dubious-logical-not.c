// A bitwise and/or with a logically negated operand is probably a typo
// for && or ||; the warning marks which side is negated.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
_Static_assert((1 & !0) == 1, "");
// CHECK: dubious-logical-not.c:[[@LINE-1]]:19: warning: dubious: x & !y
_Static_assert((!0 | 2) == 3, "");
// CHECK-NEXT: dubious-logical-not.c:[[@LINE-1]]:20: warning: dubious: !x | y
_Static_assert((!0 & !1) == 0, "");
// CHECK-NEXT: dubious-logical-not.c:[[@LINE-1]]:20: warning: dubious: !x & !y
_Static_assert((1 && !0) == 1, "");
_Static_assert((1 ^ !0) == 0, "");
// CHECK-NOT: dubious
