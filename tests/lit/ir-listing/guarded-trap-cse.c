// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Common-subexpression elimination moves two equal computations of sibling
// blocks into their parent only when the computation cannot trap: moved
// there, it would also run on the parent's other paths, and before what
// precedes it in its own block.

int g, h;

// The default path divides by nothing: the divisions stay in their cases.
int switch_cases(int x, int a, int b)
{
	switch (x) {
	case 1: return a / b;
	case 2: return a / b + 1;
	default: return 0;
	}
}
// CHECK-LABEL: switch_cases:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: switch.32   %arg1, 1 -> .L2, 2 -> .L3, default -> .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: divs.32     %r4 <- %arg2, %arg3
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r4
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: divs.32     %r8 <- %arg2, %arg3
// CHECK-NEXT: add.32      %r9 <- %r8, $1
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r9
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: phisrc.32   %phi3(return) <- $0
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.32      %r5 <- %phi1(return), %phi2(return), %phi3(return)
// CHECK-NEXT: ret.32      %r5

// Both arms of an if divide alike; each keeps its division.
int both_arms(int c, int a, int b) { int r; if (c) r = a % b + 1; else r = (a % b) * 3; return r; }
// CHECK-LABEL: both_arms:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L7, .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: mods.32     %r14 <- %arg2, %arg3
// CHECK-NEXT: add.32      %r15 <- %r14, $1
// CHECK-NEXT: phisrc.32   %phi6(r) <- %r15
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: mods.32     %r18 <- %arg2, %arg3
// CHECK-NEXT: mul.32      %r19 <- %r18, $3
// CHECK-NEXT: phisrc.32   %phi7(r) <- %r19
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phi.32      %r22(r) <- %phi6(r), %phi7(r)
// CHECK-NEXT: ret.32      %r22(r)

// A division by a constant other than 0 and -1 moves up like a product.
void safe_divisor(int x, int a)
{
	switch (x) {
	case 1: g = a / 10; break;
	case 2: h = a / 10; break;
	}
}
// CHECK-LABEL: safe_divisor:
// CHECK-NEXT: .L11:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: divs.32     %r25 <- %arg2, $10
// CHECK-NEXT: switch.32   %arg1, 1 -> .L13, 2 -> .L14, default -> .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: store.32    %r25 -> 0[g]
// CHECK-NEXT: br          .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: store.32    %r25 -> 0[h]
// CHECK-NEXT: br          .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L12:
// CHECK-NEXT: ret
