// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An empty parameter list warns only where it is not a plain declaration.
int f();
int g(), h();
int k() { return 0; }
// CHECK:     non-ansi-declaration.c:5:7: warning: non-ANSI function declaration of function 'k'
// CHECK-NOT: warning
