// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// The end of the input (after the last line, column 0) ends the body.
int f(void) { return 0;
// CHECK:      function-body-unclosed.c:6:0: error: Expected } at end of function
// CHECK-NEXT: function-body-unclosed.c:6:0: error: got end-of-input
