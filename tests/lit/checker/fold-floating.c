// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Floating folding rounds to each type's precision; conversions fold.
char l[1.0f / 3.0f != 1.0 / 3.0];
char m[(int)(0.1 + 0.2 > 0.3) + 1];
char n[(int)2.9];
char o[(double)18446744073709551615UL > 0];
char s[(int)-2.9 + 5];
char t[(float)0.1 + (float)0.2 == (float)0.3 ? 7 : 8];
// A constant is its type's value from the start: in float the sum is 0.3f,
// in double it is not 0.3.
char u[0.1f + 0.2f == 0.3f ? 7 : 8];
char v[0.1 + 0.2 == 0.3 ? 7 : 8];
// CHECK-NOT: warning
// CHECK:      char [addressable] [toplevel] l[1];
// CHECK-NEXT: char [addressable] [toplevel] m[2];
// CHECK-NEXT: char [addressable] [toplevel] n[2];
// CHECK-NEXT: char [addressable] [toplevel] o[1];
// CHECK-NEXT: char [addressable] [toplevel] s[3];
// CHECK-NEXT: char [addressable] [toplevel] t[7];
// CHECK-NEXT: char [addressable] [toplevel] u[7];
// CHECK-NEXT: char [addressable] [toplevel] v[8];
