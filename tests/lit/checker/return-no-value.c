// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A function with a return type must return a value.
int g(void) { return; }
// CHECK: return-no-value.c:3:15: error: return with no return value
