// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A value returned from a void function is an error at the value.
void f(void) { return 1; }
// CHECK: return-void-function-value.c:3:23: error: return expression in void function
// CHECK-NOT: returning void-valued
