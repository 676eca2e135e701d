// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// ++ and -- load, add or subtract the step and store: the new value is
// the prefix form's value, the old one the postfix form's. A pointer steps
// by its target's size, a floating value by a floating constant, and a
// bit-field counts in its container's type, the postfix value being the
// old field value converted to the container.

struct bits { int pad:3, c:4; };

int *pointer(int *p)
{
	++p;
	return p--;
}
// CHECK-LABEL: pointer:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[p]
// CHECK-NEXT: load.64     %r1 <- 0[p]
// CHECK-NEXT: add.64      %r2 <- %r1, $4
// CHECK-NEXT: store.64    %r2 -> 0[p]
// CHECK-NEXT: load.64     %r3 <- 0[p]
// CHECK-NEXT: sub.64      %r4 <- %r3, $4
// CHECK-NEXT: store.64    %r4 -> 0[p]
// CHECK-NEXT: ptrcast.64  %r5 <- (64) %r3
// CHECK-NEXT: phisrc.64   %phi1(return) <- %r5
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.64      %r6 <- %phi1(return)
// CHECK-NEXT: ret.64      %r6

float floating(float f)
{
	return f++;
}
// CHECK-LABEL: floating:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[f]
// CHECK-NEXT: load.32     %r7 <- 0[f]
// CHECK-NEXT: setfval.32  %r8 <- 1.000000e+00
// CHECK-NEXT: fadd.32     %r9 <- %r7, %r8
// CHECK-NEXT: store.32    %r9 -> 0[f]
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r7
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r10 <- %phi2(return)
// CHECK-NEXT: ret.32      %r10

int bitfield(struct bits *s)
{
	return s->c++;
}
// CHECK-LABEL: bitfield:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[s]
// CHECK-NEXT: load.64     %r11 <- 0[s]
// CHECK-NEXT: load.32     %r12 <- 0[%r11]
// CHECK-NEXT: lsr.32      %r13 <- %r12, $3
// CHECK-NEXT: trunc.4     %r14 <- (32) %r13
// CHECK-NEXT: sext.32     %r15 <- (4) %r14
// CHECK-NEXT: add.32      %r16 <- %r15, $1
// CHECK-NEXT: trunc.4     %r17 <- (32) %r16
// CHECK-NEXT: load.32     %r18 <- 0[%r11]
// CHECK-NEXT: zext.32     %r19 <- (4) %r17
// CHECK-NEXT: shl.32      %r20 <- %r19, $3
// CHECK-NEXT: and.32      %r21 <- %r18, $0xffffff87
// CHECK-NEXT: or.32       %r22 <- %r21, %r20
// CHECK-NEXT: store.32    %r22 -> 0[%r11]
// CHECK-NEXT: sext.32     %r23 <- (4) %r15
// CHECK-NEXT: phisrc.32   %phi3(return) <- %r23
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.32      %r24 <- %phi3(return)
// CHECK-NEXT: ret.32      %r24
