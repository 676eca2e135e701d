// A line holding only "#" is dropped silently; an unknown directive is an
// error quoting its line; a "#" not at the start of a line, or one that
// comes out of a macro, is an ordinary token.
// RUN: cd %S && %token-listing -nostdinc directive-unrecognized.c 2>&1 | FileCheck --match-full-lines %s
#
#define HASH # define X 1
// CHECK:directive-unrecognized.c:[[@LINE+1]]:3: error: unrecognized preprocessor line 'frobnicate a b'
# frobnicate a  b
HASH
a # b
// CHECK:# define X 1
// CHECK-NEXT:a # b
