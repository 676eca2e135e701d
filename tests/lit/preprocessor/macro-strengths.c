// Weak, normal and strong macros: a weak one gives way to #define without
// a warning while unused, a #weak_define never replaces a #define, and
// only #strong_define and #strong_undef touch a strong macro.
// RUN: cd %S && %token-listing -nostdinc macro-strengths.c 2>&1 | FileCheck --match-full-lines %s
#weak_define W 1
#define W 2
#define N 1
#weak_define N 2
#strong_define S 1
#define S 2
#undef S
#strong_undef GONE
#define GONE 1
#weak_define U 1
U
// CHECK:macro-strengths.c:[[@LINE+2]]:9: warning: preprocessor token U redefined
// CHECK-NEXT:macro-strengths.c:[[@LINE-3]]:14: this was the original definition
#define U 2
W N S GONE U
// CHECK:1
// CHECK-NEXT:2 1 1 GONE 2
