// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Truncations and extensions of constants, of masks, of other conversions
// and of comparisons.

int a;
unsigned u;
unsigned char uc;

unsigned char truncated_and(void) { return a & 0x13f; }
// CHECK-LABEL: truncated_and:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: trunc.8     %r2 <- (32) %r1
// CHECK-NEXT: and.8       %r3 <- %r2, $63
// CHECK-NEXT: ret.8       %r3

int zext_of_trunc(void) { return (unsigned char)a; }
// CHECK-LABEL: zext_of_trunc:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r5 <- 0[a]
// CHECK-NEXT: and.32      %r7 <- %r5, $255
// CHECK-NEXT: ret.32      %r7

int sext_of_shifted(void) { return (signed char)(u >> 24); }
// CHECK-LABEL: sext_of_shifted:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r9 <- 0[u]
// CHECK-NEXT: asr.32      %r12 <- %r9, $24
// CHECK-NEXT: ret.32      %r12

long widened_twice(void) { return (unsigned short)uc; }
// CHECK-LABEL: widened_twice:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.8      %r14 <- 0[uc]
// CHECK-NEXT: zext.64     %r16 <- (8) %r14
// CHECK-NEXT: ret.64      %r16

int narrowed_comparison(void) { return (unsigned char)(a < 3); }
// CHECK-LABEL: narrowed_comparison:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r18 <- 0[a]
// CHECK-NEXT: setle.32    %r21 <- %r18, $2
// CHECK-NEXT: ret.32      %r21

int truncated_constant(void) { return (signed char)((u & 0) + 0x1ff); }
// CHECK-LABEL: truncated_constant:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $0xffffffff
