// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// The rules of additions and bit operations that look at how both operands
// were computed: negations, common factors, common masks and equal shifts.

int a, b;

int negated_operand(void) { return -a + b; }
// CHECK-LABEL: negated_operand:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: load.32     %r3 <- 0[b]
// CHECK-NEXT: sub.32      %r4 <- %r3, %r1
// CHECK-NEXT: ret.32      %r4

int minus_negated(void) { return a - -b; }
// CHECK-LABEL: minus_negated:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r6 <- 0[a]
// CHECK-NEXT: load.32     %r7 <- 0[b]
// CHECK-NEXT: add.32      %r9 <- %r6, %r7
// CHECK-NEXT: ret.32      %r9

int common_factor(void) { return a * 4 + b * 4; }
// CHECK-LABEL: common_factor:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r11 <- 0[a]
// CHECK-NEXT: load.32     %r13 <- 0[b]
// CHECK-NEXT: add.32      %r14 <- %r11, %r13
// CHECK-NEXT: mul.32      %r15 <- %r14, $4
// CHECK-NEXT: ret.32      %r15

int different_factors(void) { return a * 4 + b * 5; }
// CHECK-LABEL: different_factors:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r17 <- 0[a]
// CHECK-NEXT: mul.32      %r18 <- %r17, $4
// CHECK-NEXT: load.32     %r19 <- 0[b]
// CHECK-NEXT: mul.32      %r20 <- %r19, $5
// CHECK-NEXT: add.32      %r21 <- %r18, %r20
// CHECK-NEXT: ret.32      %r21

int common_shift(void) { return (a << 3) & (b << 3); }
// CHECK-LABEL: common_shift:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r23 <- 0[a]
// CHECK-NEXT: load.32     %r25 <- 0[b]
// CHECK-NEXT: and.32      %r26 <- %r23, %r25
// CHECK-NEXT: shl.32      %r27 <- %r26, $3
// CHECK-NEXT: ret.32      %r27

int different_shifts(void) { return (a << 3) | (b << 4); }
// CHECK-LABEL: different_shifts:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r29 <- 0[a]
// CHECK-NEXT: shl.32      %r30 <- %r29, $3
// CHECK-NEXT: load.32     %r31 <- 0[b]
// CHECK-NEXT: shl.32      %r32 <- %r31, $4
// CHECK-NEXT: or.32       %r33 <- %r30, %r32
// CHECK-NEXT: ret.32      %r33

int common_mask(void) { return (a & 7) | (b & 7); }
// CHECK-LABEL: common_mask:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r35 <- 0[a]
// CHECK-NEXT: load.32     %r37 <- 0[b]
// CHECK-NEXT: or.32       %r38 <- %r35, %r37
// CHECK-NEXT: and.32      %r39 <- %r38, $7
// CHECK-NEXT: ret.32      %r39

int common_mask_xor(void) { return (a & 7) ^ (b & 7); }
// CHECK-LABEL: common_mask_xor:
// CHECK-NEXT: .L14:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r41 <- 0[a]
// CHECK-NEXT: load.32     %r43 <- 0[b]
// CHECK-NEXT: xor.32      %r44 <- %r41, %r43
// CHECK-NEXT: and.32      %r45 <- %r44, $7
// CHECK-NEXT: ret.32      %r45
