// Malformed #define lines are refused with an error at the offending
// token and leave no macro behind.
// RUN: cd %S && %token-listing -nostdinc macro-definition-errors.c 2>&1 | FileCheck --match-full-lines %s
// The warning comes first: after an error, warnings are not shown.
// CHECK:macro-definition-errors.c:[[@LINE+1]]:10: warning: no whitespace before object-like macro body
#define i+1
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:2: error: expected identifier to 'define'
#define "name" 1
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:11: error: __VA_ARGS__ can only appear in the expansion of a C99 variadic macro
#define a(__VA_ARGS__) 1
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:13: error: parameter name missing
#define b(x,,y) 1
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:14: error: missing ')' in macro parameter list
#define c(x, y
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:11: error: missing ')' in macro parameter list
#define d(..., x) 1
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:13: error: "+" may not appear in macro parameter list
#define e(x + y) 1
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:11: error: '##' cannot appear at the ends of macro expansion
#define f ## x
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:16: error: '##' cannot appear at the ends of macro expansion
#define g(x) x ##
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:16: error: '#' is not followed by a macro parameter
#define h(x) x #y
// CHECK-NEXT:macro-definition-errors.c:[[@LINE+1]]:2: error: expected identifier to 'undef'
#undef 1
a b c d e f g h i
// CHECK:a b c d e f g h +1
