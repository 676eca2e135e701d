// Redefining a macro with the same body is silent, whatever the white
// space; a different body (or a renamed parameter) warns and points at
// the original definition; #undef then #define is silent.
// RUN: cd %S && %token-listing -nostdinc macro-redefinition.c 2>&1 | FileCheck --match-full-lines %s
#define same(a) (a  +  1)
#define same(a) (a + 1)
#define changed 1
// CHECK:macro-redefinition.c:[[@LINE+2]]:9: warning: preprocessor token changed redefined
// CHECK-NEXT:macro-redefinition.c:[[@LINE-2]]:9: this was the original definition
#define changed 2
#define renamed(a) a
// CHECK-NEXT:macro-redefinition.c:[[@LINE+2]]:9: warning: preprocessor token renamed redefined
// CHECK-NEXT:macro-redefinition.c:[[@LINE-2]]:9: this was the original definition
#define renamed(b) b
#undef changed
#define changed 3
same(0) changed renamed(4)
// CHECK:(0 + 1) 3 4
