// Bit-field widths: zero for an unnamed member is fine, zero or negative for
// a named one is an error, a signed one-bit field is dubious, and a
// floating type cannot be a bit-field.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct bits {
	int : 0;
	int zero : 0;
	int negative : -1;
	int one : 1;
	float real : 3;
	unsigned ok : 1;
} b;
// CHECK:{{.*}}struct-bitfields.c:7:20: error: bitfield 'zero' has invalid width (0)
// CHECK-NEXT:{{.*}}struct-bitfields.c:8:24: error: bitfield 'negative' has invalid width (-1)
// CHECK-NEXT:{{.*}}struct-bitfields.c:9:19: error: dubious one-bit signed bitfield
// CHECK-NEXT:{{.*}}struct-bitfields.c:10:20: error: invalid bitfield specifier for type float.
// CHECK-NEXT:struct bits [addressable] [toplevel] b;
// CHECK-NEXT:exit status 2
