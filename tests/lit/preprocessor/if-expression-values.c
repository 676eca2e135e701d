// Values of #if expressions, one row each: defined in its three forms,
// names that are no macro (0), arithmetic with C's precedence and usual
// conversions, the conditional operator, character constants, and macros
// that expand to parts of the expression. Each row prints its number and
// the group taken.
// RUN: %token-listing -nostdinc %s 2>/dev/null | FileCheck --match-full-lines %s
#define X
#define DEFINED_X defined X
#define TWO_PLUS_ONE 2 + 1
#define SUCC(n) ((n) + 1)
#if defined X
row 1 true
#else
row 1 false
#endif
#if defined(X)
row 2 true
#else
row 2 false
#endif
#if defined ( X )
row 3 true
#else
row 3 false
#endif
#if defined NOT_DEFINED
row 4 true
#else
row 4 false
#endif
#if NOT_DEFINED
row 5 true
#else
row 5 false
#endif
#if !NOT_DEFINED
row 6 true
#else
row 6 false
#endif
#if NOT_DEFINED + 2 == 2
row 7 true
#else
row 7 false
#endif
#if defined X + 1 == 2
row 8 true
#else
row 8 false
#endif
#if DEFINED_X
row 9 true
#else
row 9 false
#endif
#if 1 + 2 * 3 == 7
row 10 true
#else
row 10 false
#endif
#if (1 + 2) * 3 == 7
row 11 true
#else
row 11 false
#endif
#if 10 / 3 == 3 && 10 % 3 == 1
row 12 true
#else
row 12 false
#endif
#if 1 << 4 == 16 && (256 >> 4) == 16
row 13 true
#else
row 13 false
#endif
#if 0x10 == 16 && 010 == 8
row 14 true
#else
row 14 false
#endif
#if -1 < 0
row 15 true
#else
row 15 false
#endif
#if -1 < 0u
row 16 true
#else
row 16 false
#endif
#if 0 ? 1 : 0
row 17 true
#else
row 17 false
#endif
#if 1 ? 2 : 0
row 18 true
#else
row 18 false
#endif
#if 0 ? 0 : 1 ? 1 : 0
row 19 true
#else
row 19 false
#endif
#if 'a' == 97
row 20 true
#else
row 20 false
#endif
#if '\n' == 10
row 21 true
#else
row 21 false
#endif
#if '\0'
row 22 true
#else
row 22 false
#endif
#if TWO_PLUS_ONE == 3
row 23 true
#else
row 23 false
#endif
#if TWO_PLUS_ONE * 2 == 4
row 24 true
#else
row 24 false
#endif
#if SUCC(2) == 3
row 25 true
#else
row 25 false
#endif
#if SUCC
row 26 true
#else
row 26 false
#endif
#if (3 & 5) == 1 && (3 | 5) == 7 && (3 ^ 5) == 6 && ~0 == -1
row 27 true
#else
row 27 false
#endif
#if 0 || 0
row 28 true
#else
row 28 false
#endif
#if 1 && 0
row 29 true
#else
row 29 false
#endif
// CHECK:row 1 true
// CHECK-NEXT:row 2 true
// CHECK-NEXT:row 3 true
// CHECK-NEXT:row 4 false
// CHECK-NEXT:row 5 false
// CHECK-NEXT:row 6 true
// CHECK-NEXT:row 7 true
// CHECK-NEXT:row 8 true
// CHECK-NEXT:row 9 true
// CHECK-NEXT:row 10 true
// CHECK-NEXT:row 11 false
// CHECK-NEXT:row 12 true
// CHECK-NEXT:row 13 true
// CHECK-NEXT:row 14 true
// CHECK-NEXT:row 15 true
// CHECK-NEXT:row 16 false
// CHECK-NEXT:row 17 false
// CHECK-NEXT:row 18 true
// CHECK-NEXT:row 19 true
// CHECK-NEXT:row 20 true
// CHECK-NEXT:row 21 true
// CHECK-NEXT:row 22 false
// CHECK-NEXT:row 23 true
// CHECK-NEXT:row 24 true
// CHECK-NEXT:row 25 true
// CHECK-NEXT:row 26 false
// CHECK-NEXT:row 27 true
// CHECK-NEXT:row 28 false
// CHECK-NEXT:row 29 false
// CHECK-NOT:{{.}}
