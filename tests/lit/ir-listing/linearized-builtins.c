// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// fma, isdigit and unreachable are emitted as instructions, never called:
// one fmadd of the size of the call's type (its register numbered after
// the code of the arguments), a subtraction and an unsigned comparison,
// and an unreachable that ends the path. Builtins that share isdigit's
// kind of checking, such as popcount, stay calls.

double fma(double a, double b, double c)
{
	return __builtin_fma(a, b, c);
}
// CHECK-LABEL: fma:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[a]
// CHECK-NEXT: store.64    %arg2 -> 0[b]
// CHECK-NEXT: store.64    %arg3 -> 0[c]
// CHECK-NEXT: load.64     %r1 <- 0[a]
// CHECK-NEXT: load.64     %r2 <- 0[b]
// CHECK-NEXT: load.64     %r3 <- 0[c]
// CHECK-NEXT: fmadd.64    %r4 <- %r1, %r2, %r3
// CHECK-NEXT: phisrc.64   %phi1(return) <- %r4
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.64      %r5 <- %phi1(return)
// CHECK-NEXT: ret.64      %r5

float fmaf(float a, float b, float c)
{
	return __builtin_fmaf(a, b, c);
}
// CHECK-LABEL: fmaf:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: store.32    %arg2 -> 0[b]
// CHECK-NEXT: store.32    %arg3 -> 0[c]
// CHECK-NEXT: load.32     %r6 <- 0[a]
// CHECK-NEXT: load.32     %r7 <- 0[b]
// CHECK-NEXT: load.32     %r8 <- 0[c]
// CHECK-NEXT: fmadd.32    %r9 <- %r6, %r7, %r8
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r9
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r10 <- %phi2(return)
// CHECK-NEXT: ret.32      %r10

long double fmal(long double a, long double b, long double c)
{
	return __builtin_fmal(a, b, c);
}
// CHECK-LABEL: fmal:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.128   %arg1 -> 0[a]
// CHECK-NEXT: store.128   %arg2 -> 0[b]
// CHECK-NEXT: store.128   %arg3 -> 0[c]
// CHECK-NEXT: load.128    %r11 <- 0[a]
// CHECK-NEXT: load.128    %r12 <- 0[b]
// CHECK-NEXT: load.128    %r13 <- 0[c]
// CHECK-NEXT: fmadd.128   %r14 <- %r11, %r12, %r13
// CHECK-NEXT: phisrc.128  %phi3(return) <- %r14
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.128     %r15 <- %phi3(return)
// CHECK-NEXT: ret.128     %r15

int isdigit(int c)
{
	return __builtin_isdigit(c);
}
// CHECK-LABEL: isdigit:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[c]
// CHECK-NEXT: load.32     %r16 <- 0[c]
// CHECK-NEXT: sub.32      %r17 <- %r16, $48
// CHECK-NEXT: setbe.32    %r18 <- %r17, $9
// CHECK-NEXT: phisrc.32   %phi4(return) <- %r18
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.32      %r19 <- %phi4(return)
// CHECK-NEXT: ret.32      %r19

int popcount(unsigned x)
{
	return __builtin_popcount(x) + __builtin_clz(x) + __builtin_parity(x);
}
// CHECK-LABEL: popcount:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r20 <- 0[x]
// CHECK-NEXT: call.32     %r21 <- __builtin_popcount, %r20
// CHECK-NEXT: load.32     %r22 <- 0[x]
// CHECK-NEXT: call.32     %r23 <- __builtin_clz, %r22
// CHECK-NEXT: add.32      %r24 <- %r21, %r23
// CHECK-NEXT: load.32     %r25 <- 0[x]
// CHECK-NEXT: call.32     %r26 <- __builtin_parity, %r25
// CHECK-NEXT: add.32      %r27 <- %r24, %r26
// CHECK-NEXT: phisrc.32   %phi5(return) <- %r27
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phi.32      %r28 <- %phi5(return)
// CHECK-NEXT: ret.32      %r28

int unreachable(int x)
{
	if (x)
		__builtin_unreachable();
	return x;
}
// CHECK-LABEL: unreachable:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: load.32     %r29 <- 0[x]
// CHECK-NEXT: setne.1     %r30 <- %r29, $0
// CHECK-NEXT: cbr         %r30, .L11, .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: unreachable
// CHECK-EMPTY:
// CHECK-NEXT: .L12:
// CHECK-NEXT: load.32     %r31 <- 0[x]
// CHECK-NEXT: phisrc.32   %phi6(return) <- %r31
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: phi.32      %r32 <- %phi6(return)
// CHECK-NEXT: ret.32      %r32
