// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Signed right shifts copy the sign bit; unsigned ones shift in zeros.
char a[-1 >> 1 == -1 ? 3 : 1];
char b[0xffffffffu >> 28];
char c[(1L << 63 >> 63) + 5];
char d[(1 << 31 >> 31) + 7];
// CHECK-NOT: warning
// CHECK:      char [addressable] [toplevel] a[3];
// CHECK-NEXT: char [addressable] [toplevel] b[15];
// CHECK-NEXT: char [addressable] [toplevel] c[4];
// CHECK-NEXT: char [addressable] [toplevel] d[6];
