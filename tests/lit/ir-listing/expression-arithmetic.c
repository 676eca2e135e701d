// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// Binary and unary operators by operator and type: signed division,
// remainder and right shift differ from the unsigned ones, floating
// operations are the floating twins, a floating remainder has none; each
// comparison takes its floating twin from the right operand's type and
// keeps the signedness that the checker put into the operator.

int ints(int a, int b)
{
	return (a / b) + (a % b) - (a >> b) * (a << 3) ^ (a & b) | ~a;
}
// CHECK-LABEL: ints:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: store.32    %arg2 -> 0[b]
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: load.32     %r2 <- 0[b]
// CHECK-NEXT: divs.32     %r3 <- %r1, %r2
// CHECK-NEXT: load.32     %r4 <- 0[a]
// CHECK-NEXT: load.32     %r5 <- 0[b]
// CHECK-NEXT: mods.32     %r6 <- %r4, %r5
// CHECK-NEXT: add.32      %r7 <- %r3, %r6
// CHECK-NEXT: load.32     %r8 <- 0[a]
// CHECK-NEXT: load.32     %r9 <- 0[b]
// CHECK-NEXT: asr.32      %r10 <- %r8, %r9
// CHECK-NEXT: load.32     %r11 <- 0[a]
// CHECK-NEXT: shl.32      %r12 <- %r11, $3
// CHECK-NEXT: mul.32      %r13 <- %r10, %r12
// CHECK-NEXT: sub.32      %r14 <- %r7, %r13
// CHECK-NEXT: load.32     %r15 <- 0[a]
// CHECK-NEXT: load.32     %r16 <- 0[b]
// CHECK-NEXT: and.32      %r17 <- %r15, %r16
// CHECK-NEXT: xor.32      %r18 <- %r14, %r17
// CHECK-NEXT: load.32     %r19 <- 0[a]
// CHECK-NEXT: not.32      %r20 <- %r19
// CHECK-NEXT: or.32       %r21 <- %r18, %r20
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r21
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r22 <- %phi1(return)
// CHECK-NEXT: ret.32      %r22

unsigned uints(unsigned a, unsigned b)
{
	return (a / b) + (a % b) + (a >> b) + -a;
}
// CHECK-LABEL: uints:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: store.32    %arg2 -> 0[b]
// CHECK-NEXT: load.32     %r23 <- 0[a]
// CHECK-NEXT: load.32     %r24 <- 0[b]
// CHECK-NEXT: divu.32     %r25 <- %r23, %r24
// CHECK-NEXT: load.32     %r26 <- 0[a]
// CHECK-NEXT: load.32     %r27 <- 0[b]
// CHECK-NEXT: modu.32     %r28 <- %r26, %r27
// CHECK-NEXT: add.32      %r29 <- %r25, %r28
// CHECK-NEXT: load.32     %r30 <- 0[a]
// CHECK-NEXT: load.32     %r31 <- 0[b]
// CHECK-NEXT: lsr.32      %r32 <- %r30, %r31
// CHECK-NEXT: add.32      %r33 <- %r29, %r32
// CHECK-NEXT: load.32     %r34 <- 0[a]
// CHECK-NEXT: neg.32      %r35 <- %r34
// CHECK-NEXT: add.32      %r36 <- %r33, %r35
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r36
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r37 <- %phi2(return)
// CHECK-NEXT: ret.32      %r37

double floats(double a, double b)
{
	return -(a / b) * (a - b);
}
// CHECK-LABEL: floats:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[a]
// CHECK-NEXT: store.64    %arg2 -> 0[b]
// CHECK-NEXT: load.64     %r38 <- 0[a]
// CHECK-NEXT: load.64     %r39 <- 0[b]
// CHECK-NEXT: fdiv.64     %r40 <- %r38, %r39
// CHECK-NEXT: fneg.64     %r41 <- %r40
// CHECK-NEXT: load.64     %r42 <- 0[a]
// CHECK-NEXT: load.64     %r43 <- 0[b]
// CHECK-NEXT: fsub.64     %r44 <- %r42, %r43
// CHECK-NEXT: fmul.64     %r45 <- %r41, %r44
// CHECK-NEXT: phisrc.64   %phi3(return) <- %r45
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.64      %r46 <- %phi3(return)
// CHECK-NEXT: ret.64      %r46

int compare(int a, unsigned b, double d)
{
	return (a < 3) + (b <= 4) + (d >= 1.5) + (a != 2);
}
// CHECK-LABEL: compare:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: store.32    %arg2 -> 0[b]
// CHECK-NEXT: store.64    %arg3 -> 0[d]
// CHECK-NEXT: load.32     %r47 <- 0[a]
// CHECK-NEXT: setlt.32    %r48 <- %r47, $3
// CHECK-NEXT: load.32     %r49 <- 0[b]
// CHECK-NEXT: setbe.32    %r50 <- %r49, $4
// CHECK-NEXT: add.32      %r51 <- %r48, %r50
// CHECK-NEXT: load.64     %r52 <- 0[d]
// CHECK-NEXT: setfval.64  %r53 <- 1.500000e+00
// CHECK-NEXT: fcmpoge.32  %r54 <- %r52, %r53
// CHECK-NEXT: add.32      %r55 <- %r51, %r54
// CHECK-NEXT: load.32     %r56 <- 0[a]
// CHECK-NEXT: setne.32    %r57 <- %r56, $2
// CHECK-NEXT: add.32      %r58 <- %r55, %r57
// CHECK-NEXT: phisrc.32   %phi4(return) <- %r58
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.32      %r59 <- %phi4(return)
// CHECK-NEXT: ret.32      %r59

int not_value(int a)
{
	return !a + +a;
}
// CHECK-LABEL: not_value:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r60 <- 0[a]
// CHECK-NEXT: seteq.32    %r61 <- %r60, $0
// CHECK-NEXT: load.32     %r62 <- 0[a]
// CHECK-NEXT: add.32      %r63 <- %r61, %r62
// CHECK-NEXT: phisrc.32   %phi5(return) <- %r63
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phi.32      %r64 <- %phi5(return)
// CHECK-NEXT: ret.32      %r64

int sequence(int a)
{
	return a++, a;
}
// CHECK-LABEL: sequence:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r65 <- 0[a]
// CHECK-NEXT: add.32      %r66 <- %r65, $1
// CHECK-NEXT: store.32    %r66 -> 0[a]
// CHECK-NEXT: load.32     %r67 <- 0[a]
// CHECK-NEXT: phisrc.32   %phi6(return) <- %r67
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: phi.32      %r68 <- %phi6(return)
// CHECK-NEXT: ret.32      %r68
