// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Selects whose result follows from their operands, or that read better
// with their comparison negated.

int a, b;

int truth(void) { return a ? 1 : 0; }
// CHECK-LABEL: truth:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: setne.32    %r2 <- %r1, $0
// CHECK-NEXT: ret.32      %r2

int untruth(void) { return a ? 0 : 1; }
// CHECK-LABEL: untruth:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r4 <- 0[a]
// CHECK-NEXT: seteq.32    %r5 <- %r4, $0
// CHECK-NEXT: ret.32      %r5

int larger(void) { return a < b ? b : a; }
// CHECK-LABEL: larger:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r7 <- 0[b]
// CHECK-NEXT: load.32     %r8 <- 0[a]
// CHECK-NEXT: setgt.32    %r11 <- %r7, %r8
// CHECK-NEXT: select.32   %r12 <- %r11, %r7, %r8
// CHECK-NEXT: ret.32      %r12

int known(void) { return (a & 0) ? a : b; }
// CHECK-LABEL: known:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r15 <- 0[b]
// CHECK-NEXT: ret.32      %r15

int same_both_ways(void) { return a ? 7 : 7; }
// CHECK-LABEL: same_both_ways:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $7
