// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Constant folding, identities and the reassociation of constants: each
// function's arithmetic settles into one instruction or none. Values come
// from globals, each read once.

int a, b;
unsigned u;

int association(void) { return (a + 3) + 4; }
// CHECK-LABEL: association:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: add.32      %r3 <- %r1, $7
// CHECK-NEXT: ret.32      %r3

int sub_constant(void) { return a - 5; }
// CHECK-LABEL: sub_constant:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r5 <- 0[a]
// CHECK-NEXT: add.32      %r6 <- %r5, $0xfffffffb
// CHECK-NEXT: ret.32      %r6

int constant_left(void) { return 7 - (5 - a); }
// CHECK-LABEL: constant_left:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r8 <- 0[a]
// CHECK-NEXT: add.32      %r10 <- %r8, $2
// CHECK-NEXT: ret.32      %r10

// (7 - a) + 5 settles into 12 - a, and the sweeps end there.
int reversed_sum(void) { return (7 - a) + 5; }
// CHECK-LABEL: reversed_sum:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r12 <- 0[a]
// CHECK-NEXT: sub.32      %r14 <- $12, %r12
// CHECK-NEXT: ret.32      %r14

int identities(void) { return a * 1 + b * 0; }
// CHECK-LABEL: identities:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r16 <- 0[a]
// CHECK-NEXT: ret.32      %r16

int times_minus_one(void) { return a * -1; }
// CHECK-LABEL: times_minus_one:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r22 <- 0[a]
// CHECK-NEXT: neg.32      %r23 <- %r22
// CHECK-NEXT: ret.32      %r23

unsigned divide_by_one(void) { return u / 1; }
// CHECK-LABEL: divide_by_one:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r25 <- 0[u]
// CHECK-NEXT: ret.32      %r25

int not_not(void) { return ~~a; }
// CHECK-LABEL: not_not:
// CHECK-NEXT: .L14:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r28 <- 0[a]
// CHECK-NEXT: ret.32      %r28

int negated_sum(void) { return -(a + 5); }
// CHECK-LABEL: negated_sum:
// CHECK-NEXT: .L16:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r32 <- 0[a]
// CHECK-NEXT: sub.32      %r34 <- $0xfffffffb, %r32
// CHECK-NEXT: ret.32      %r34

unsigned folded_constants(void) { return ((u & 0) + 6) * 7 - 2; }
// CHECK-LABEL: folded_constants:
// CHECK-NEXT: .L18:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $40
