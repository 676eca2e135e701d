// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An integer division by zero warns and stays unfolded.
char f[1 / 0 + 1];
// CHECK: fold-division-by-zero.c:3:10: warning: division by zero
// CHECK: fold-division-by-zero.c:3:14: error: bad constant expression
// CHECK: char [addressable] [toplevel] f[0];
