// The path directives take string operands only: anything else is reported
// (a warning for #add_include, an error for the others) and ends the line's
// operands.
// RUN: cd %S && %token-listing -nostdinc include-path-directive-errors.c 2>&1 | FileCheck --match-full-lines %s
// CHECK:include-path-directive-errors.c:[[@LINE+1]]:22: warning: expected path string
#add_include "good/" 3 "ignored/"
// CHECK-NEXT:include-path-directive-errors.c:[[@LINE+1]]:14: error: expected path string
#add_isystem dir
// CHECK-NEXT:include-path-directive-errors.c:[[@LINE+1]]:13: error: expected path string
#add_system <dir>
// CHECK-NEXT:include-path-directive-errors.c:[[@LINE+1]]:23: error: expected path string
#add_dirafter "good/" (4)
