// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// The folded cast of a constant that loses bits.
char a[(unsigned char)300];
// CHECK: cast-truncate.c:3:23: warning: cast truncates bits from constant value (12c becomes 2c)
// CHECK: char [addressable] [toplevel] a[44];
