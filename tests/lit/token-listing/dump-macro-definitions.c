// -dD prints the macros and then the tokens.
// RUN: %token-listing -nostdinc -dD %s 2>/dev/null | FileCheck --match-full-lines %s
#define TWICE(x) ((x) * 2)
int v = TWICE(3);
// CHECK:#define TWICE(x) ((x) * 2)
// CHECK-NEXT:int v = ((3) * 2);
