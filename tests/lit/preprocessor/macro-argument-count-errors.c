// Wrong argument counts and an unterminated list are errors at the name;
// the invocation's tokens are dropped and the name stays an identifier.
// After an unterminated list the rest of the input is gone.
// RUN: cd %S && %token-listing -nostdinc macro-argument-count-errors.c 2>&1 | FileCheck --match-full-lines %s
#define one(x) x
#define two(x, y) x y
#define none() n
#define some(x, y, ...) x
// CHECK:macro-argument-count-errors.c:[[@LINE+1]]:3: error: macro "one" passed 2 arguments, but takes just 1
a one(1, 2) b
// CHECK-NEXT:macro-argument-count-errors.c:[[@LINE+1]]:1: error: macro "two" requires 2 arguments, but only 1 given
two(1) c
// CHECK-NEXT:macro-argument-count-errors.c:[[@LINE+1]]:1: error: macro "none" passed 1 arguments, but takes just 0
none(1) none()
// An empty list is one empty argument; only the variadic one may be missing.
// CHECK-NEXT:macro-argument-count-errors.c:[[@LINE+2]]:8: error: macro "some" requires 3 arguments, but only 1 given
// CHECK-NEXT:macro-argument-count-errors.c:[[@LINE+1]]:15: error: macro "some" requires 3 arguments, but only 1 given
d some some() some(1) some(1, 2) e
// CHECK-NEXT:macro-argument-count-errors.c:[[@LINE+1]]:3: error: unterminated argument list invoking macro "one"
f one(never closed
never_seen
// CHECK:a one b
// CHECK-NEXT:two c
// CHECK-NEXT:none n
// CHECK-NEXT:d some some some 1 e
// CHECK-NEXT:f one
// CHECK-NOT:never
