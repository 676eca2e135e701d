// A directive line inside a macro's argument list is executed, with a
// warning at its "#"; the argument sees its effect.
// RUN: cd %S && %token-listing -nostdinc directive-in-macro-arguments.c 2>&1 | FileCheck --match-full-lines %s
#define id(x) x
id(1
// CHECK:directive-in-macro-arguments.c:[[@LINE+1]]:1: warning: directive in macro's argument list
#define LATE 2
LATE)
// CHECK:1 2
