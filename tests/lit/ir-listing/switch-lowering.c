// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// A switch becomes one instruction whose jump list is sorted by value with
// the default last. Case values are values of the switch's type: negative
// cases of a signed switch stay negative (also across a range), a range
// written downwards is stored upwards, -1 in an unsigned switch is its
// largest value, and an unsigned 64-bit range across 2^63 becomes two
// entries. Without a default the break block takes its place; with two
// defaults the second one counts.

extern int f(int);

int cases(int x)
{
	switch (x) {
	case 9 ... 7:
		return f(1);
	case -5 ... 5:
		return f(2);
	case -10:
		break;
	default:
		return 0;
	}
	return f(3);
}
// CHECK-LABEL: cases:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r1 <- 0[x]
// CHECK-NEXT: switch.32   %r1, -10 -> .L4, -5 ... 5 -> .L3, 7 ... 9 -> .L2, default -> .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: call.32     %r2 <- f, $1
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r2
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: call.32     %r4 <- f, $2
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r4
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phisrc.32   %phi3(return) <- $0
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: call.32     %r5 <- f, $3
// CHECK-NEXT: phisrc.32   %phi4(return) <- %r5
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: phi.32      %r3 <- %phi1(return), %phi2(return), %phi3(return), %phi4(return)
// CHECK-NEXT: ret.32      %r3

int unsigned_cases(unsigned x)
{
	switch (x) {
	case -1:
		return f(1);
	case 3:
		return f(2);
	}
	return 0;
}
// CHECK-LABEL: unsigned_cases:
// CHECK-NEXT: .L7:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r6 <- 0[x]
// CHECK-NEXT: switch.32   %r6, 3 -> .L10, 4294967295 -> .L9, default -> .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: call.32     %r7 <- f, $1
// CHECK-NEXT: phisrc.32   %phi5(return) <- %r7
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: call.32     %r9 <- f, $2
// CHECK-NEXT: phisrc.32   %phi6(return) <- %r9
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phisrc.32   %phi7(return) <- $0
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: phi.32      %r8 <- %phi5(return), %phi6(return), %phi7(return)
// CHECK-NEXT: ret.32      %r8

int wide(long x, unsigned long y)
{
	switch (x) {
	case -1:
		f(0);
	case 0x7fffffff:
		f(1);
	}
	switch (y) {
	case 0x7ffffffffffffff0 ... 0x8000000000000010:
		f(2);
	}
	return 0;
}
// CHECK-LABEL: wide:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[x]
// CHECK-NEXT: store.64    %arg2 -> 0[y]
// CHECK-NEXT: load.64     %r10 <- 0[x]
// CHECK-NEXT: switch.64   %r10, -1 -> .L14, 2147483647 -> .L15, default -> .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: call.32     %r11 <- f, $0
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: call.32     %r12 <- f, $1
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: load.64     %r13 <- 0[y]
// CHECK-NEXT: switch.64   %r13, -9223372036854775808 ... -9223372036854775792 -> .L17, 9223372036854775792 ... 9223372036854775807 -> .L17, default -> .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L17:
// CHECK-NEXT: call.32     %r14 <- f, $2
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L16:
// CHECK-NEXT: phisrc.32   %phi8(return) <- $0
// CHECK-NEXT: br          .L18
// CHECK-EMPTY:
// CHECK-NEXT: .L18:
// CHECK-NEXT: phi.32      %r15 <- %phi8(return)
// CHECK-NEXT: ret.32      %r15

void empty_switch(int x)
{
	switch (x) {
	}
}
// CHECK-LABEL: empty_switch:
// CHECK-NEXT: .L19:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r16 <- 0[x]
// CHECK-NEXT: switch.32   %r16, default -> .L20
// CHECK-EMPTY:
// CHECK-NEXT: .L20:
// CHECK-NEXT: ret

int two_defaults(int x)
{
	switch (x) {
	default:
		return 1;
	case 1:
	default:
		return 2;
	}
}
// CHECK-LABEL: two_defaults:
// CHECK-NEXT: .L21:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r17 <- 0[x]
// CHECK-NEXT: switch.32   %r17, 1 -> .L24, default -> .L25
// CHECK-EMPTY:
// CHECK-NEXT: .L23:
// CHECK-NEXT: phisrc.32   %phi9(return) <- $1
// CHECK-NEXT: br          .L26
// CHECK-EMPTY:
// CHECK-NEXT: .L24:
// CHECK-NEXT: br          .L25
// CHECK-EMPTY:
// CHECK-NEXT: .L25:
// CHECK-NEXT: phisrc.32   %phi10(return) <- $2
// CHECK-NEXT: br          .L26
// CHECK-EMPTY:
// CHECK-NEXT: .L22:
// CHECK-NEXT: phisrc.32   %phi11(return) <- UNDEF
// CHECK-NEXT: br          .L26
// CHECK-EMPTY:
// CHECK-NEXT: .L26:
// CHECK-NEXT: phi.32      %r18 <- %phi9(return), %phi10(return), %phi11(return)
// CHECK-NEXT: ret.32      %r18
