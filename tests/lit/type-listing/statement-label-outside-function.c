// Labels belong to function bodies; a statement expression in a file-scope
// initializer has none.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int x = ({ here: 1; });
// CHECK: statement-label-outside-function.c:4:12: error: label outside of function
