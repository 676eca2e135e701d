// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fno-optim %s | FileCheck --match-full-lines --check-prefix=RAW %s
// The controlling expression of a switch is promoted and every case value
// is converted to the promoted type, not to the type of the expression:
// on a signed char, case 255 never matches and case -1 matches the value
// -1; on an unsigned char, case -1 never matches; on a short, case 0x10000
// never matches (it is not 0). A constant controlling value is looked up
// as a value of the switch's type, so folding it picks the entry that the
// unfolded switch takes.

int signed_char(int i)
{
	switch ((signed char)i) {
	case 255:
		return 1;
	case -1:
		return 2;
	default:
		return 0;
	}
}
// CHECK-LABEL: signed_char:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: trunc.8     %r2 <- (32) %arg1
// CHECK-NEXT: sext.32     %r3 <- (8) %r2
// CHECK-NEXT: switch.32   %r3, -1 -> .L3, 255 -> .L2, default -> .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: phisrc.32   %phi1(return) <- $1
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phisrc.32   %phi2(return) <- $2
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: phisrc.32   %phi3(return) <- $0
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.32      %r4 <- %phi1(return), %phi2(return), %phi3(return)
// CHECK-NEXT: ret.32      %r4

int unsigned_char(unsigned char c)
{
	switch (c) {
	case -1:
		return 1;
	case 250 ... 260:
		return 2;
	default:
		return 0;
	}
}
// CHECK-LABEL: unsigned_char:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: zext.32     %r6 <- (8) %arg1
// CHECK-NEXT: switch.32   %r6, -1 -> .L8, 250 ... 260 -> .L9, default -> .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phisrc.32   %phi5(return) <- $1
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phisrc.32   %phi6(return) <- $2
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phisrc.32   %phi7(return) <- $0
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: phi.32      %r7 <- %phi5(return), %phi6(return), %phi7(return)
// CHECK-NEXT: ret.32      %r7

int short_value(int i)
{
	switch ((short)i) {
	case 0x10000:
		return 1;
	default:
		return 0;
	}
}
// CHECK-LABEL: short_value:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: trunc.16    %r9 <- (32) %arg1
// CHECK-NEXT: sext.32     %r10 <- (16) %r9
// CHECK-NEXT: switch.32   %r10, 65536 -> .L14, default -> .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: phisrc.32   %phi9(return) <- $1
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: phisrc.32   %phi10(return) <- $0
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L16:
// CHECK-NEXT: phi.32      %r11 <- %phi9(return), %phi10(return)
// CHECK-NEXT: ret.32      %r11

int constant_signed(void)
{
	switch ((signed char)-1) {
	case 255:
		return 1;
	case -1:
		return 2;
	default:
		return 0;
	}
}
// RAW-LABEL: constant_signed:
// RAW-NEXT: .L17:
// RAW-NEXT: <entry-point>
// RAW-NEXT: switch.32   $0xffffffff, -1 -> .L20, 255 -> .L19, default -> .L21
// RAW-EMPTY:
// RAW-NEXT: .L19:
// RAW-NEXT: phisrc.32   %phi12(return) <- $1
// RAW-NEXT: br          .L22
// RAW-EMPTY:
// RAW-NEXT: .L20:
// RAW-NEXT: phisrc.32   %phi13(return) <- $2
// RAW-NEXT: br          .L22
// RAW-EMPTY:
// RAW-NEXT: .L21:
// RAW-NEXT: phisrc.32   %phi14(return) <- $0
// RAW-NEXT: br          .L22
// RAW-EMPTY:
// RAW-NEXT: .L22:
// RAW-NEXT: phi.32      %r12 <- %phi12(return), %phi13(return), %phi14(return)
// RAW-NEXT: ret.32      %r12
// CHECK-LABEL: constant_signed:
// CHECK-NEXT: .L17:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $2

int constant_int(void)
{
	switch (-2) {
	case -3 ... -1:
		return 1;
	default:
		return 0;
	}
}
// CHECK-LABEL: constant_int:
// CHECK-NEXT: .L23:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $1
