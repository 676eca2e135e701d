// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(a, b) int a; { return a + b; }
// CHECK: old-style-undeclared-parameter.c:2:10: warning: missing type declaration for parameter 'b'
