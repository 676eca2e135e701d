// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// A conditional expression joins its two values in a phi; with the middle
// operand left out the condition is evaluated once and is both the test
// and the true value. A path that ends in a noreturn call gives no phi
// source, so the other path's value is used as it is. Cheap operands
// make a select instead of branches.

extern int f(int);

int both(int a)
{
	return a ? f(1) : f(2);
}
// CHECK-LABEL: both:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: setne.1     %r2 <- %r1, $0
// CHECK-NEXT: cbr         %r2, .L2, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: call.32     %r3 <- f, $1
// CHECK-NEXT: phisrc.32   %phi1 <- %r3
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: call.32     %r4 <- f, $2
// CHECK-NEXT: phisrc.32   %phi2 <- %r4
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: phi.32      %r5 <- %phi1, %phi2
// CHECK-NEXT: phisrc.32   %phi3(return) <- %r5
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r6 <- %phi3(return)
// CHECK-NEXT: ret.32      %r6

int elvis(int a)
{
	return f(a) ?: f(3);
}
// CHECK-LABEL: elvis:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r7 <- 0[a]
// CHECK-NEXT: call.32     %r8 <- f, %r7
// CHECK-NEXT: phisrc.32   %phi4 <- %r8
// CHECK-NEXT: cbr         %r8, .L8, .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: call.32     %r9 <- f, $3
// CHECK-NEXT: phisrc.32   %phi5 <- %r9
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phi.32      %r10 <- %phi4, %phi5
// CHECK-NEXT: phisrc.32   %phi6(return) <- %r10
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: phi.32      %r11 <- %phi6(return)
// CHECK-NEXT: ret.32      %r11

int one_path(int a)
{
	return a ? f(1) : (__builtin_unreachable(), 0);
}
// CHECK-LABEL: one_path:
// CHECK-NEXT: .L9:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r12 <- 0[a]
// CHECK-NEXT: setne.1     %r13 <- %r12, $0
// CHECK-NEXT: cbr         %r13, .L11, .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: call.32     %r14 <- f, $1
// CHECK-NEXT: phisrc.32   %phi7 <- %r14
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L12:
// CHECK-NEXT: unreachable
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: phisrc.32   %phi8(return) <- %r14
// CHECK-NEXT: br          .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phi.32      %r15 <- %phi8(return)
// CHECK-NEXT: ret.32      %r15

int select(int a, int b)
{
	return a ? b : 3;
}
// CHECK-LABEL: select:
// CHECK-NEXT: .L14:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: store.32    %arg2 -> 0[b]
// CHECK-NEXT: load.32     %r16 <- 0[b]
// CHECK-NEXT: load.32     %r17 <- 0[a]
// CHECK-NEXT: select.32   %r18 <- %r17, %r16, $3
// CHECK-NEXT: phisrc.32   %phi9(return) <- %r18
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: phi.32      %r19 <- %phi9(return)
// CHECK-NEXT: ret.32      %r19
