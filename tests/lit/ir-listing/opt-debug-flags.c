// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vdead %s | FileCheck --match-full-lines --check-prefix=DEAD %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vpostorder %s | FileCheck --match-full-lines --check-prefix=POST %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -vdomtree %s | FileCheck --match-full-lines --check-prefix=DOM %s
// The debug outputs of the optimizer. -vdead puts a "dead" note before the
// instruction that reads a register or argument for the last time, when
// no successor needs it. -vpostorder prints the reverse postorder each
// time it is computed (once as linearized, once more for the dominator
// tree once the first cleanup has merged blocks), with each block's
// postorder number; -vdomtree prints each block's immediate dominator
// whenever the tree is built. Both come before the function's listing.

// One block: the argument dies at the return. Its postorder number is 0,
// and the dominator tree has nothing to print but its heading.
int one_block(int a) { return a; }
// DEAD-LABEL: one_block:
// DEAD-NEXT: .L0:
// DEAD-NEXT: <entry-point>
// DEAD-NEXT: dead        %arg1
// DEAD-NEXT: ret.32      %arg1
// POST-LABEL: one_block's reverse postorder:
// POST-NEXT: .L0: 1
// POST-NEXT: .L1: 0
// POST-NEXT: one_block's reverse postorder:
// POST-NEXT: .L0: 0
// POST-NEXT: one_block:
// DOM-LABEL: one_block's idoms:
// DOM-NEXT: one_block:

// Both arguments die at the multiplication, noted in the reverse of the
// order they are read; the product, read twice by the addition, gets one
// note.
int twice(int a, int b) { int s = a * b; return s + s; }
// DEAD-LABEL: twice:
// DEAD-NEXT: .L2:
// DEAD-NEXT: <entry-point>
// DEAD-NEXT: dead        %arg2
// DEAD-NEXT: dead        %arg1
// DEAD-NEXT: mul.32      %r5 <- %arg1, %arg2
// DEAD-NEXT: dead        %r5
// DEAD-NEXT: add.32      %r8 <- %r5, %r5
// DEAD-NEXT: dead        %r8
// DEAD-NEXT: ret.32      %r8

// a is read after the join, so it lives through both arms and dies only
// there; b and the first sum die in the arm that reads them last; both
// arms hang from the entry block.
int diamond(int a, int b) { int s = a + a; if (b) s = s * b; return s + a; }
// DEAD-LABEL: diamond:
// DEAD-NEXT: .L4:
// DEAD-NEXT: <entry-point>
// DEAD-NEXT: add.32      %r12 <- %arg1, %arg1
// DEAD-NEXT: phisrc.32   %phi4(s) <- %r12
// DEAD-NEXT: cbr         %arg2, .L5, .L6
// DEAD-EMPTY:
// DEAD-NEXT: .L5:
// DEAD-NEXT: dead        %arg2
// DEAD-NEXT: dead        %r12
// DEAD-NEXT: mul.32      %r17 <- %r12, %arg2
// DEAD-NEXT: dead        %r17
// DEAD-NEXT: phisrc.32   %phi5(s) <- %r17
// DEAD-NEXT: br          .L6
// DEAD-EMPTY:
// DEAD-NEXT: .L6:
// DEAD-NEXT: phi.32      %r22(s) <- %phi4(s), %phi5(s)
// DEAD-NEXT: dead        %arg1
// DEAD-NEXT: dead        %r22(s)
// DEAD-NEXT: add.32      %r20 <- %r22(s), %arg1
// DEAD-NEXT: dead        %r20
// DEAD-NEXT: ret.32      %r20
// POST-LABEL: diamond's reverse postorder:
// POST-NEXT: .L4: 3
// POST-NEXT: .L5: 2
// POST-NEXT: .L6: 1
// POST-NEXT: .L7: 0
// POST-NEXT: diamond's reverse postorder:
// POST-NEXT: .L4: 2
// POST-NEXT: .L5: 1
// POST-NEXT: .L6: 0
// POST-NEXT: diamond:
// DOM-LABEL: diamond's idoms:
// DOM-NEXT: .L5 <- .L4
// DOM-NEXT: .L6 <- .L4
// DOM-NEXT: diamond:

// A loop: the header dominates the body and the exit. The body and the
// exit are the header's children, taken last to first, so the exit gets
// the lower postorder numbers and the body comes first in the order; the
// block of the loop's continue goes, merged into the body.
int loop(int n) { int s = 0; while (n--) s += n; return s; }
// DEAD-LABEL: loop:
// DEAD-NEXT: .L8:
// DEAD-NEXT: <entry-point>
// DEAD-NEXT: dead        %arg1
// DEAD-NEXT: phisrc.32   %phi7(n) <- %arg1
// DEAD-NEXT: phisrc.32   %phi9(s) <- $0
// DEAD-NEXT: br          .L12
// DEAD-EMPTY:
// DEAD-NEXT: .L12:
// DEAD-NEXT: phi.32      %r31(n) <- %phi7(n), %phi8(n)
// DEAD-NEXT: phi.32      %r32(s) <- %phi9(s), %phi10(s)
// DEAD-NEXT: add.32      %r24 <- %r31(n), $0xffffffff
// DEAD-NEXT: dead        %r31(n)
// DEAD-NEXT: cbr         %r31(n), .L9, .L11
// DEAD-EMPTY:
// DEAD-NEXT: .L9:
// DEAD-NEXT: add.32      %r28 <- %r24, %r32(s)
// DEAD-NEXT: dead        %r24
// DEAD-NEXT: phisrc.32   %phi8(n) <- %r24
// DEAD-NEXT: dead        %r28
// DEAD-NEXT: phisrc.32   %phi10(s) <- %r28
// DEAD-NEXT: br          .L12
// DEAD-EMPTY:
// DEAD-NEXT: .L11:
// DEAD-NEXT: dead        %r32(s)
// DEAD-NEXT: ret.32      %r32(s)
// POST-LABEL: loop's reverse postorder:
// POST-NEXT: .L8: 5
// POST-NEXT: .L12: 4
// POST-NEXT: .L9: 3
// POST-NEXT: .L10: 2
// POST-NEXT: .L11: 1
// POST-NEXT: .L13: 0
// POST-NEXT: loop's reverse postorder:
// POST-NEXT: .L8: 3
// POST-NEXT: .L12: 2
// POST-NEXT: .L9: 1
// POST-NEXT: .L11: 0
// POST-NEXT: loop:
// DOM-LABEL: loop's idoms:
// DOM-NEXT: .L12 <- .L8
// DOM-NEXT: .L9 <- .L12
// DOM-NEXT: .L11 <- .L12
// DOM-NEXT: loop:

// A fused multiply-add reads its three operands like any instruction: they
// die at it, and its result lives on to the return.
double fused(double a, double b, double c) { return __builtin_fma(a, b, c); }
// DEAD-LABEL: fused:
// DEAD-NEXT: .L14:
// DEAD-NEXT: <entry-point>
// DEAD-NEXT: dead        %arg3
// DEAD-NEXT: dead        %arg2
// DEAD-NEXT: dead        %arg1
// DEAD-NEXT: fmadd.64    %r36 <- %arg1, %arg2, %arg3
// DEAD-NEXT: dead        %r36
// DEAD-NEXT: ret.64      %r36

// A range check reads the value and both bounds: all three die at it.
void range(int a, int lo, int hi) { __range__(a, lo, hi); }
// DEAD-LABEL: range:
// DEAD-NEXT: .L16:
// DEAD-NEXT: <entry-point>
// DEAD-NEXT: dead        %arg3
// DEAD-NEXT: dead        %arg2
// DEAD-NEXT: dead        %arg1
// DEAD-NEXT: range-check %arg1 between %arg2..%arg3
// DEAD-NEXT: ret
