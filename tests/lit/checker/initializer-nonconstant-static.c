// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --check-prefix=PLAIN --allow-empty %s
// RUN: %type-listing -nostdinc -Wconstexpr-not-const %s 2>&1 | FileCheck %s
// Objects of static duration should be initialized by constants.
int x;
int y = x;
void f(void) { static int z = 1; int w = x; static int *v = &x; }
// PLAIN-NOT: warning
// CHECK: initializer-nonconstant-static.c:5:9: warning: non-constant initializer for static object
// CHECK-NOT: warning
