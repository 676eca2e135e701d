// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// A short-circuit operator used as a value makes a phi whose sources are
// the short-circuit constant, one per edge that skips the right operand,
// each placed before that edge's branch, and the right operand's truth
// value. Used as a condition it makes branches and no phi. A logical
// operator whose right operand is cheap is evaluated without branches.

extern int f(int);

int and_value(int a)
{
	return a && f(a);
}
// CHECK-LABEL: and_value:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r2 <- 0[a]
// CHECK-NEXT: setne.1     %r3 <- %r2, $0
// CHECK-NEXT: phisrc.32   %phi1 <- $0
// CHECK-NEXT: cbr         %r3, .L2, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: load.32     %r4 <- 0[a]
// CHECK-NEXT: call.32     %r5 <- f, %r4
// CHECK-NEXT: setne.1     %r6 <- %r5, $0
// CHECK-NEXT: zext.32     %r7 <- (1) %r6
// CHECK-NEXT: phisrc.32   %phi2 <- %r7
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r1 <- %phi1, %phi2
// CHECK-NEXT: phisrc.32   %phi3(return) <- %r1
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r8 <- %phi3(return)
// CHECK-NEXT: ret.32      %r8

int or_value(int a)
{
	return (f(a) || f(1)) || f(2);
}
// CHECK-LABEL: or_value:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r10 <- 0[a]
// CHECK-NEXT: call.32     %r11 <- f, %r10
// CHECK-NEXT: setne.1     %r12 <- %r11, $0
// CHECK-NEXT: phisrc.32   %phi4 <- $1
// CHECK-NEXT: cbr         %r12, .L7, .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: call.32     %r13 <- f, $1
// CHECK-NEXT: setne.1     %r14 <- %r13, $0
// CHECK-NEXT: phisrc.32   %phi5 <- $1
// CHECK-NEXT: cbr         %r14, .L7, .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: call.32     %r15 <- f, $2
// CHECK-NEXT: setne.1     %r16 <- %r15, $0
// CHECK-NEXT: zext.32     %r17 <- (1) %r16
// CHECK-NEXT: phisrc.32   %phi6 <- %r17
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.32      %r9 <- %phi4, %phi5, %phi6
// CHECK-NEXT: phisrc.32   %phi7(return) <- %r9
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.32      %r18 <- %phi7(return)
// CHECK-NEXT: ret.32      %r18

int or_condition(int a)
{
	if (f(a) || f(2))
		return 1;
	return 0;
}
// CHECK-LABEL: or_condition:
// CHECK-NEXT: .L9:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r19 <- 0[a]
// CHECK-NEXT: call.32     %r20 <- f, %r19
// CHECK-NEXT: setne.1     %r21 <- %r20, $0
// CHECK-NEXT: cbr         %r21, .L10, .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L12:
// CHECK-NEXT: call.32     %r22 <- f, $2
// CHECK-NEXT: setne.1     %r23 <- %r22, $0
// CHECK-NEXT: cbr         %r23, .L10, .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phisrc.32   %phi8(return) <- $1
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: phisrc.32   %phi9(return) <- $0
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: phi.32      %r24 <- %phi8(return), %phi9(return)
// CHECK-NEXT: ret.32      %r24

int cheap(int a, int b)
{
	return a && b;
}
// CHECK-LABEL: cheap:
// CHECK-NEXT: .L14:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: store.32    %arg2 -> 0[b]
// CHECK-NEXT: load.32     %r25 <- 0[a]
// CHECK-NEXT: setne.1     %r26 <- %r25, $0
// CHECK-NEXT: load.32     %r27 <- 0[b]
// CHECK-NEXT: setne.1     %r28 <- %r27, $0
// CHECK-NEXT: and.1       %r29 <- %r26, %r28
// CHECK-NEXT: zext.32     %r30 <- (1) %r29
// CHECK-NEXT: phisrc.32   %phi10(return) <- %r30
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: phi.32      %r31 <- %phi10(return)
// CHECK-NEXT: ret.32      %r31
