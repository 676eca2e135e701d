// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Integer folding wraps in the width of the type, silently.
char a[(2147483647 + 1) == -2147483647 - 1];
char b[0xffffffffu + 3];
char c[65536 * 65536 + 4];
char d[(-2147483647L - 1) / -1 == 2147483648L];
_Static_assert(0xffffffffu + 1 == 0, "unsigned wrap");
_Static_assert(-0x7fffffffffffffffL - 1 < 0, "long minimum");
// CHECK-NOT: warning
// CHECK-NOT: error
// CHECK:      char [addressable] [toplevel] a[1];
// CHECK-NEXT: char [addressable] [toplevel] b[2];
// CHECK-NEXT: char [addressable] [toplevel] c[4];
// CHECK-NEXT: char [addressable] [toplevel] d[1];
