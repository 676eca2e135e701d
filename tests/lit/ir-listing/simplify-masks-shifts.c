// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Shifts by constants combine or cancel, masks move across shifts, and an
// or is narrowed to the bits that a later mask, shift or truncation keeps.

unsigned u, v;

unsigned shift_of_shift(void) { return (u >> 3) >> 4; }
// CHECK-LABEL: shift_of_shift:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[u]
// CHECK-NEXT: lsr.32      %r3 <- %r1, $7
// CHECK-NEXT: ret.32      %r3

unsigned shifted_out(void) { return (u >> 20) >> 20; }
// CHECK-LABEL: shifted_out:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $0

unsigned shift_back(void) { return (u << 8) >> 8; }
// CHECK-LABEL: shift_back:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r9 <- 0[u]
// CHECK-NEXT: and.32      %r11 <- %r9, $0xffffff
// CHECK-NEXT: ret.32      %r11

unsigned shift_up(void) { return (u >> 8) << 8; }
// CHECK-LABEL: shift_up:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r13 <- 0[u]
// CHECK-NEXT: and.32      %r15 <- %r13, $0xffffff00
// CHECK-NEXT: ret.32      %r15

unsigned masked_then_shifted(void) { return (u & 0xff00) >> 8; }
// CHECK-LABEL: masked_then_shifted:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r17 <- 0[u]
// CHECK-NEXT: lsr.32      %r18 <- %r17, $8
// CHECK-NEXT: and.32      %r19 <- %r18, $255
// CHECK-NEXT: ret.32      %r19

unsigned masked_away(void) { return (u & 0xff) >> 8; }
// CHECK-LABEL: masked_away:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $0

unsigned mask_of_or(void) { return (u | 0x100) & 0xff; }
// CHECK-LABEL: mask_of_or:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r25 <- 0[u]
// CHECK-NEXT: and.32      %r27 <- %r25, $255
// CHECK-NEXT: ret.32      %r27

unsigned mask_covered_by_or(void) { return (u | 0xff) & 0x0f; }
// CHECK-LABEL: mask_covered_by_or:
// CHECK-NEXT: .L14:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $15

unsigned or_constant_narrowed(void) { return (u | 0x1f0) & 0xff; }
// CHECK-LABEL: or_constant_narrowed:
// CHECK-NEXT: .L16:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r33 <- 0[u]
// CHECK-NEXT: or.32       %r34 <- %r33, $240
// CHECK-NEXT: and.32      %r35 <- %r34, $255
// CHECK-NEXT: ret.32      %r35

unsigned and_under_or(void) { return ((u & 0xf00) | v) & 0xff; }
// CHECK-LABEL: and_under_or:
// CHECK-NEXT: .L18:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r39 <- 0[v]
// CHECK-NEXT: and.32      %r41 <- %r39, $255
// CHECK-NEXT: ret.32      %r41

unsigned shifted_or(void) { return (u | 0xff) >> 8; }
// CHECK-LABEL: shifted_or:
// CHECK-NEXT: .L20:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r43 <- 0[u]
// CHECK-NEXT: lsr.32      %r45 <- %r43, $8
// CHECK-NEXT: ret.32      %r45

unsigned char truncated_or(void) { return u | 0x100; }
// CHECK-LABEL: truncated_or:
// CHECK-NEXT: .L22:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r47 <- 0[u]
// CHECK-NEXT: trunc.8     %r49 <- (32) %r47
// CHECK-NEXT: ret.8       %r49

int asr_of_zext(unsigned char c) { return (int)c >> 3; }
// CHECK-LABEL: asr_of_zext:
// CHECK-NEXT: .L24:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: zext.32     %r52 <- (8) %arg1
// CHECK-NEXT: lsr.32      %r53 <- %r52, $3
// CHECK-NEXT: ret.32      %r53
