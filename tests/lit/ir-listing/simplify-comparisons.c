// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Comparisons with constants: the edges of the range, extended operands,
// masked and or-ed values, and the test of a comparison against 0.
// (a & 0xf0) == 0x10 cannot be decided: 0x10 lies inside the mask.

int a, b;
unsigned u;
unsigned char uc;
signed char sc;

int below_max(void) { return a < 2147483647; }
// CHECK-LABEL: below_max:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: setne.32    %r2 <- %r1, $0x7fffffff
// CHECK-NEXT: ret.32      %r2

int below_five(void) { return a < 5; }
// CHECK-LABEL: below_five:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r4 <- 0[a]
// CHECK-NEXT: setle.32    %r5 <- %r4, $4
// CHECK-NEXT: ret.32      %r5

int at_most_max(void) { return a <= 2147483647; }
// CHECK-LABEL: at_most_max:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $1

int unsigned_below_one(void) { return u < 1; }
// CHECK-LABEL: unsigned_below_one:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r10 <- 0[u]
// CHECK-NEXT: seteq.32    %r11 <- %r10, $0
// CHECK-NEXT: ret.32      %r11

int unsigned_at_least_one(void) { return u >= 1; }
// CHECK-LABEL: unsigned_at_least_one:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r13 <- 0[u]
// CHECK-NEXT: setne.32    %r14 <- %r13, $0
// CHECK-NEXT: ret.32      %r14

int unsigned_above_max(void) { return u > 2147483647u; }
// CHECK-LABEL: unsigned_above_max:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r16 <- 0[u]
// CHECK-NEXT: setlt.32    %r17 <- %r16, $0
// CHECK-NEXT: ret.32      %r17

int zext_below(void) { return uc < 300; }
// CHECK-LABEL: zext_below:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $1

int zext_equal(void) { return uc == 5; }
// CHECK-LABEL: zext_equal:
// CHECK-NEXT: .L14:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.8      %r23 <- 0[uc]
// CHECK-NEXT: seteq.32    %r25 <- %r23, $5
// CHECK-NEXT: ret.32      %r25

int zext_ordered(void) { return uc < 5; }
// CHECK-LABEL: zext_ordered:
// CHECK-NEXT: .L16:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.8      %r27 <- 0[uc]
// CHECK-NEXT: setbe.32    %r29 <- %r27, $4
// CHECK-NEXT: ret.32      %r29

int sext_equal(void) { return sc == -128; }
// CHECK-LABEL: sext_equal:
// CHECK-NEXT: .L18:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.8      %r31 <- 0[sc]
// CHECK-NEXT: seteq.32    %r33 <- %r31, $128
// CHECK-NEXT: ret.32      %r33

int sext_below(void) { return sc < 200; }
// CHECK-LABEL: sext_below:
// CHECK-NEXT: .L20:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $1

int mask_single_bit(void) { return (a & 8) == 8; }
// CHECK-LABEL: mask_single_bit:
// CHECK-NEXT: .L22:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r39 <- 0[a]
// CHECK-NEXT: and.32      %r40 <- %r39, $8
// CHECK-NEXT: setne.32    %r41 <- %r40, $0
// CHECK-NEXT: ret.32      %r41

int mask_outside(void) { return (a & 0xf0) == 0x0f; }
// CHECK-LABEL: mask_outside:
// CHECK-NEXT: .L24:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $0

int mask_inside(void) { return (a & 0xf0) == 0x10; }
// CHECK-LABEL: mask_inside:
// CHECK-NEXT: .L26:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r47 <- 0[a]
// CHECK-NEXT: and.32      %r48 <- %r47, $240
// CHECK-NEXT: seteq.32    %r49 <- %r48, $16
// CHECK-NEXT: ret.32      %r49

int or_undecided(void) { return (u | 0x10) > 0x10; }
// CHECK-LABEL: or_undecided:
// CHECK-NEXT: .L28:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r51 <- 0[u]
// CHECK-NEXT: or.32       %r52 <- %r51, $16
// CHECK-NEXT: seta.32     %r53 <- %r52, $16
// CHECK-NEXT: ret.32      %r53

int or_decided(void) { return (u | 0x10) >= 5; }
// CHECK-LABEL: or_decided:
// CHECK-NEXT: .L30:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $1

int negated_comparison(void) { return !(a < b); }
// CHECK-LABEL: negated_comparison:
// CHECK-NEXT: .L32:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r59 <- 0[a]
// CHECK-NEXT: load.32     %r60 <- 0[b]
// CHECK-NEXT: setge.32    %r62 <- %r59, %r60
// CHECK-NEXT: ret.32      %r62
