// Tokens that meet without white space (a macro's expansion and the text
// around it) get a blank when printing them side by side would make another
// token; tokens that cannot merge stay glued.
// RUN: %token-listing -nostdinc %s 2>/dev/null | FileCheck --match-full-lines --strict-whitespace %s
#define PLUS +
#define GT >
#define SLASH /
#define ID(x) x
#define EXP 1e
#define ONE 1
#define DOT .
+PLUS
-GT
/SLASH
ID(x)ID(y)
EXP+2
ONE.5
DOT.
L"w" ID(L)"s"
f(ID(z));
// CHECK:+ +
// CHECK-NEXT:- >
// CHECK-NEXT:/ /
// CHECK-NEXT:x y
// CHECK-NEXT:1e +2
// CHECK-NEXT:1 .5
// CHECK-NEXT:. .
// CHECK-NEXT:L"w" L "s"
// CHECK-NEXT:f(z);
