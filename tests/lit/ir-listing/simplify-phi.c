// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Phis that can give only one value are replaced by it; a phi of three
// values stays.

int a;

int same_value(void) { if (a) return 3; return 3; }
// CHECK-LABEL: same_value:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      $3

int three_ways(void) { switch (a) { case 1: return 1; case 2: return 2; default: return 3; } }
// CHECK-LABEL: three_ways:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r4 <- 0[a]
// CHECK-NEXT: switch.32   %r4, 1 -> .L6, 2 -> .L7, default -> .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: phisrc.32   %phi3(return) <- $1
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phisrc.32   %phi4(return) <- $2
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phisrc.32   %phi5(return) <- $3
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phi.32      %r5 <- %phi3(return), %phi4(return), %phi5(return)
// CHECK-NEXT: ret.32      %r5
