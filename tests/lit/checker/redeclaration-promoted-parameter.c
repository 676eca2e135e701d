// RUN: not %type-listing -nostdinc -Wno-decl %s 2>&1 | FileCheck %s
// Against a declaration without a prototype, a prototype must not take a
// parameter that a call without prototype would promote, nor a variable
// part; the return types are compared as always.
int narrow();
int narrow(char c) { return c; }
int single();
int single(int i, float f) { return i; }
int variadic();
int variadic(int i, ...) { return i; }
int result();
long result(int i) { return i; }
// CHECK: redeclaration-promoted-parameter.c:6:5: error: symbol 'narrow' redeclared with different type (incompatible argument 1 (different type sizes)):
// CHECK: redeclaration-promoted-parameter.c:8:5: error: symbol 'single' redeclared with different type (incompatible argument 2 (different type sizes)):
// CHECK: redeclaration-promoted-parameter.c:10:5: error: symbol 'variadic' redeclared with different type (incompatible variadic arguments):
// CHECK: redeclaration-promoted-parameter.c:12:6: error: symbol 'result' redeclared with different type (different type sizes):
