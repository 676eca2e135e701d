// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A value that came through a comma folds, but is no integer constant
// expression.
char e[(1, 2)];
_Static_assert((1, 2), "comma");
// CHECK: fold-comma-taint.c:5:20: error: bad integer constant expression
// CHECK: char [addressable] [toplevel] e[2];
