// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A shift count not below the width of the type is not folded.
char h[1 << 32];
// CHECK: fold-shift-count-too-big.c:3:10: error: bad constant expression
// CHECK: char [addressable] [toplevel] h[0];
