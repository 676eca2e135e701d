// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A declared inline function without a body cannot be inlined: every
// expansion of the call reports it at the function's declarator and the
// call stays a call.
static inline int missing(int);
char a[missing(1)];
// CHECK: call-without-definition.c:5:26: error: marked inline, but without a definition
// CHECK: call-without-definition.c:5:26: error: marked inline, but without a definition
// CHECK: call-without-definition.c:6:15: error: bad constant expression
