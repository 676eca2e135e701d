// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int (*f)(int);
int (*f)(long);
int (*g)(int);
int (*g)(int, int);
int (*h)(int, ...);
int (*h)(int);
int (*k)(int, int (*)(char));
int (*k)(int, int (*)(short));
// CHECK: compare-arguments.c:3:5: error: symbol 'f' redeclared with different type (incompatible argument 1 (different type sizes)):
// CHECK: compare-arguments.c:5:5: error: symbol 'g' redeclared with different type (different argument counts):
// CHECK: compare-arguments.c:7:5: error: symbol 'h' redeclared with different type (incompatible variadic arguments):
// CHECK: compare-arguments.c:9:5: error: symbol 'k' redeclared with different type (incompatible argument 2 (incompatible argument 1 (different type sizes))):
