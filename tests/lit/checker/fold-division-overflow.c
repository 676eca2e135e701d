// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// The signed minimum divided by -1 overflows: a warning and no fold.
char g[(-2147483647 - 1) / -1];
// CHECK: fold-division-overflow.c:3:26: warning: constant integer operation overflow
// CHECK: fold-division-overflow.c:3:26: error: bad constant expression
