// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// The phi numbers that memory-operation simplification hands out count
// every phi source a load's search stands for, also those of a search that
// makes none: one that fails, its sources taken back (a global after
// stores on some ways in, which the function's entry may have changed),
// and one whose sources all carry the same value, which the load takes
// instead. A local of the function that a nested function reads is a place
// no call reaches: its loads become phis of the values stored on the ways
// in.

int g, h;

// The search from the last load of g finds the stores of g on the first
// way into each join and fails on the second; the other loads of g fail
// too. The phi of x[0] is numbered after the sources they stood for.
int after_failed(int a, int b, int c)
{
	int x[2];
	if (a)
		g++;
	else
		h++;
	if (b)
		g += 2;
	else
		h += 2;
	switch (c) {
	case 1: x[0] = 1; break;
	case 2: x[0] = 2; break;
	default: x[0] = 3;
	}
	return x[0] + g;
}
// CHECK-LABEL: after_failed:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L1, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: load.32     %r3 <- 0[g]
// CHECK-NEXT: add.32      %r4 <- %r3, $1
// CHECK-NEXT: store.32    %r4 -> 0[g]
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: load.32     %r5 <- 0[h]
// CHECK-NEXT: add.32      %r6 <- %r5, $1
// CHECK-NEXT: store.32    %r6 -> 0[h]
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: cbr         %arg2, .L4, .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: load.32     %r9 <- 0[g]
// CHECK-NEXT: add.32      %r10 <- %r9, $2
// CHECK-NEXT: store.32    %r10 -> 0[g]
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: load.32     %r11 <- 0[h]
// CHECK-NEXT: add.32      %r12 <- %r11, $2
// CHECK-NEXT: store.32    %r12 -> 0[h]
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: switch.32   %arg3, 1 -> .L8, 2 -> .L9, default -> .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phisrc.32   %phi4 <- $1
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phisrc.32   %phi5 <- $2
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phisrc.32   %phi6 <- $3
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.32      %r14 <- %phi4, %phi5, %phi6
// CHECK-NEXT: load.32     %r15 <- 0[g]
// CHECK-NEXT: add.32      %r16 <- %r14, %r15
// CHECK-NEXT: ret.32      %r16

// Both ways into the join store 5 to x[1]: the load takes 5, and the phi
// of x[0] is numbered after the two sources it did not need.
int same_value(int a, int c)
{
	int x[2];
	if (a)
		x[1] = 5;
	else
		x[1] = 5;
	switch (c) {
	case 1: x[0] = 1; break;
	case 2: x[0] = 2; break;
	default: x[0] = 3;
	}
	return x[0] + x[1];
}
// CHECK-LABEL: same_value:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L13, .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: store.32    $5 -> 4[x]
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: store.32    $5 -> 4[x]
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: switch.32   %arg2, 1 -> .L17, 2 -> .L18, default -> .L19
// CHECK-EMPTY:
// CHECK-NEXT: .L17:
// CHECK-NEXT: phisrc.32   %phi17 <- $1
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L18:
// CHECK-NEXT: phisrc.32   %phi18 <- $2
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L19:
// CHECK-NEXT: phisrc.32   %phi19 <- $3
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L16:
// CHECK-NEXT: phi.32      %r21 <- %phi17, %phi18, %phi19
// CHECK-NEXT: add.32      %r23 <- %r21, $5
// CHECK-NEXT: ret.32      %r23

// n is not promoted (get reads it), yet no call changes it: the load after
// the switch becomes a phi with a source per way in.
int nested(int a, int c)
{
	int n = 0;
	int get(void) { return n; }
	if (a & 1)
		n++;
	switch (c) {
	case 1: n = 1; break;
	case 2: n += 2; break;
	}
	return n + get();
}
// CHECK-LABEL: nested:
// CHECK-NEXT: .L21:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: and.32      %r26 <- %arg1, $1
// CHECK-NEXT: phisrc.32   %phi25(n) <- %r26
// CHECK-NEXT: switch.32   %arg2, 1 -> .L25, 2 -> .L26, default -> .L24
// CHECK-EMPTY:
// CHECK-NEXT: .L25:
// CHECK-NEXT: phisrc.32   %phi23(n) <- $1
// CHECK-NEXT: br          .L24
// CHECK-EMPTY:
// CHECK-NEXT: .L26:
// CHECK-NEXT: add.32      %r32 <- %r26, $2
// CHECK-NEXT: phisrc.32   %phi24(n) <- %r32
// CHECK-NEXT: br          .L24
// CHECK-EMPTY:
// CHECK-NEXT: .L24:
// CHECK-NEXT: phi.32      %r37(n) <- %phi23(n), %phi24(n), %phi25(n)
// CHECK-NEXT: call.32     %r34 <- get
// CHECK-NEXT: add.32      %r35 <- %r34, %r37(n)
// CHECK-NEXT: ret.32      %r35
