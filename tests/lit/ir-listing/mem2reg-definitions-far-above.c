// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=mem2reg %s | FileCheck --match-full-lines %s
// A read takes the value of the nearest definition above it in the
// dominator tree, however many blocks lie between: in the switch, x comes
// from the phi two ifs up and y from the phi just before; y + 1 reads the
// phi of the if before it.

int far(int c, int d, int e)
{
	int x = 1, y = 2;
	if (c)
		x = 3;
	if (d)
		y = 5;
	if (e)
		y = y + 1;
	switch (e) {
	case 1:
		x = 4;
		break;
	case 2:
		return x - y;
	}
	return x + y;
}

// CHECK-LABEL: far:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setne.1     %r2 <- %arg1, $0
// CHECK-NEXT: phisrc.32   %phi3(x) <- $1
// CHECK-NEXT: cbr         %r2, .L1, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phisrc.32   %phi4(x) <- $3
// CHECK-NEXT: br          .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: phi.32      %r19(x) <- %phi3(x), %phi4(x)
// CHECK-NEXT: setne.1     %r4 <- %arg2, $0
// CHECK-NEXT: phisrc.32   %phi5(y) <- $2
// CHECK-NEXT: cbr         %r4, .L3, .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phisrc.32   %phi6(y) <- $5
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: phi.32      %r21(y) <- %phi5(y), %phi6(y)
// CHECK-NEXT: setne.1     %r6 <- %arg3, $0
// CHECK-NEXT: phisrc.32   %phi7(y) <- %r21(y)
// CHECK-NEXT: cbr         %r6, .L5, .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: add.32      %r8 <- %r21(y), $1
// CHECK-NEXT: phisrc.32   %phi8(y) <- %r8
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: phi.32      %r20(y) <- %phi7(y), %phi8(y)
// CHECK-NEXT: phisrc.32   %phi10(x) <- %r19(x)
// CHECK-NEXT: switch.32   %arg3, 1 -> .L8, 2 -> .L9, default -> .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phisrc.32   %phi9(x) <- $4
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: sub.32      %r12 <- %r19(x), %r20(y)
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r12
// CHECK-NEXT: br          .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.32      %r17(x) <- %phi9(x), %phi10(x)
// CHECK-NEXT: add.32      %r16 <- %r17(x), %r20(y)
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r16
// CHECK-NEXT: br          .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phi.32      %r13 <- %phi1(return), %phi2(return)
// CHECK-NEXT: phi.32      %r18(x)
// CHECK-NEXT: ret.32      %r13
// CHECK-EMPTY:
