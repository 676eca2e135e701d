// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A negative value that only loses copies of its sign does not warn, nor
// does a value that fits.
char i[(signed char)-1 + 2];
char q[(unsigned char)255];
char r[(short)-32768 == -32768];
// CHECK-NOT: warning
// CHECK:      char [addressable] [toplevel] i[1];
// CHECK-NEXT: char [addressable] [toplevel] q[255];
// CHECK-NEXT: char [addressable] [toplevel] r[1];
