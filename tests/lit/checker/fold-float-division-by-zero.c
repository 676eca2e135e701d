// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A floating division by zero warns and stays unfolded.
char p[1.0 / 0.0 > 0];
// CHECK: fold-float-division-by-zero.c:3:12: warning: division by zero
// CHECK: fold-float-division-by-zero.c:3:18: error: bad constant expression
