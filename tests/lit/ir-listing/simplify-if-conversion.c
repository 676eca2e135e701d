// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// A phi of two values chosen by one conditional branch becomes a select
// before that branch; not when a value is computed on one of the paths.

int a, b;

int diamond(void) { if (a == 0) return 1; return 2; }
// CHECK-LABEL: diamond:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: select.32   %r3 <- %r1, $2, $1
// CHECK-NEXT: ret.32      %r3

// The triangle: the false path comes straight from the branching block.
int triangle(void) { return a && (b = 1); }
// CHECK-LABEL: triangle:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r5 <- 0[a]
// CHECK-NEXT: setne.32    %r4 <- %r5, $0
// CHECK-NEXT: cbr         %r5, .L6, .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: store.32    $1 -> 0[b]
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: ret.32      %r4

int computed_on_a_path(void) { if (a) return b + 1; return 2; }
// CHECK-LABEL: computed_on_a_path:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r9 <- 0[a]
// CHECK-NEXT: cbr         %r9, .L9, .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: load.32     %r11 <- 0[b]
// CHECK-NEXT: add.32      %r12 <- %r11, $1
// CHECK-NEXT: phisrc.32   %phi6(return) <- %r12
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phisrc.32   %phi7(return) <- $2
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: phi.32      %r13 <- %phi6(return), %phi7(return)
// CHECK-NEXT: ret.32      %r13
