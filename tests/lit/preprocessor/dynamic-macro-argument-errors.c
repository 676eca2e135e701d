// A __has_... macro needs an identifier: anything else is an error at the
// argument and the name stays; without parentheses the name stays quietly.
// RUN: cd %S && %token-listing -nostdinc dynamic-macro-argument-errors.c 2>&1 | FileCheck --match-full-lines %s
// CHECK:dynamic-macro-argument-errors.c:[[@LINE+1]]:3: error: identifier expected
a __has_attribute(1) b
// An empty argument is reported at the end of the input: the line after
// the last one, column 0.
// CHECK-NEXT:dynamic-macro-argument-errors.c:14:0: error: identifier expected
c __has_feature() d
e __has_builtin f
// CHECK:a __has_attribute b
// CHECK-NEXT:c __has_feature d
// CHECK-NEXT:e __has_builtin f
