// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=mem2reg %s | FileCheck --match-full-lines --check-prefix=EARLY %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Flow cleanup. Before SSA construction (EARLY), blocks no path reaches are
// gone, a block holding only a branch is bypassed by the branches into it,
// and a block is merged into its only predecessor when it is that block's
// only successor; a block reached through a computed goto keeps its place,
// since the jump's list of targets cannot be rewritten. The final listing
// (CHECK) shows the same after the optimizer.

void f(int);

// The loop at a is reached by no path: only the call of f(2) is left.
void unreachable(void) { goto out; a: f(1); goto a; out: f(2); }
// EARLY-LABEL: unreachable:
// EARLY-NEXT: .L0:
// EARLY-NEXT: <entry-point>
// EARLY-NEXT: call        f, $2
// EARLY-NEXT: ret
// CHECK-LABEL: unreachable:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call        f, $2
// CHECK-NEXT: ret

// The jumps to a and b lead on at once: the branch names b's block.
void bypass(int c) { if (c) goto a; f(1); a: goto b; b: f(2); }
// EARLY-LABEL: bypass:
// EARLY-NEXT: .L4:
// EARLY-NEXT: <entry-point>
// EARLY-NEXT: setne.1     %r2 <- %arg1, $0
// EARLY-NEXT: cbr         %r2, .L8, .L6
// EARLY-EMPTY:
// EARLY-NEXT: .L6:
// EARLY-NEXT: call        f, $1
// EARLY-NEXT: br          .L8
// EARLY-EMPTY:
// EARLY-NEXT: .L8:
// EARLY-NEXT: call        f, $2
// EARLY-NEXT: ret
// CHECK-LABEL: bypass:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L8, .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: call        f, $1
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: call        f, $2
// CHECK-NEXT: ret

// Straight-line code split by a label is one block again.
void merge(void) { f(1); goto l; l: f(2); }
// EARLY-LABEL: merge:
// EARLY-NEXT: .L10:
// EARLY-NEXT: <entry-point>
// EARLY-NEXT: call        f, $1
// EARLY-NEXT: call        f, $2
// EARLY-NEXT: ret
// CHECK-LABEL: merge:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call        f, $1
// CHECK-NEXT: call        f, $2
// CHECK-NEXT: ret

// x is a label that only branches on, but the computed goto that reaches
// it keeps it.
void computed(int c) { static void *t[] = { &&x, &&y }; goto *t[c]; x: goto z; y: f(1); z: f(2); }
// EARLY-LABEL: computed:
// EARLY-NEXT: .L13:
// EARLY-NEXT: <entry-point>
// EARLY-NEXT: symaddr.64  %r3 <- t
// EARLY-NEXT: sext.64     %r5 <- (32) %arg1
// EARLY-NEXT: mul.64      %r6 <- %r5, $8
// EARLY-NEXT: add.64      %r7 <- %r3, %r6
// EARLY-NEXT: load.64     %r8 <- 0[%r7]
// EARLY-NEXT: jmp *       %r8, .L14, .L15
// EARLY-EMPTY:
// EARLY-NEXT: .L14:
// EARLY-NEXT: br          .L16
// EARLY-EMPTY:
// EARLY-NEXT: .L15:
// EARLY-NEXT: call        f, $1
// EARLY-NEXT: br          .L16
// EARLY-EMPTY:
// EARLY-NEXT: .L16:
// EARLY-NEXT: call        f, $2
// EARLY-NEXT: ret
// CHECK-LABEL: computed:
// CHECK-NEXT: .L13:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r5 <- (32) %arg1
// CHECK-NEXT: mul.64      %r6 <- %r5, $8
// CHECK-NEXT: add.64      %r7 <- %r6, t
// CHECK-NEXT: load.64     %r8 <- 0[%r7]
// CHECK-NEXT: jmp *       %r8, .L14, .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: call        f, $1
// CHECK-NEXT: br          .L16
// CHECK-EMPTY:
// CHECK-NEXT: .L16:
// CHECK-NEXT: call        f, $2
// CHECK-NEXT: ret

// Both arms of the inner test go to j: the branch becomes a plain branch,
// and of the two phi sources that the block gave x for its two arms one is
// left, so that the phi has one source per predecessor and becomes a
// select of 1 and 2.
int same_targets(int c, int d) { int x; if (d) { x = 1; if (c) goto j; goto j; } x = 2; j: return x; }
// EARLY-LABEL: same_targets:
// EARLY-NEXT: .L18:
// EARLY-NEXT: <entry-point>
// EARLY-NEXT: setne.1     %r10 <- %arg2, $0
// EARLY-NEXT: cbr         %r10, .L19, .L20
// EARLY-EMPTY:
// EARLY-NEXT: .L19:
// EARLY-NEXT: setne.1     %r12 <- %arg1, $0
// EARLY-NEXT: phisrc.32   %phi3(x) <- $1
// EARLY-NEXT: phisrc.32   %phi4(x) <- $1
// EARLY-NEXT: cbr         %r12, .L23, .L23
// EARLY-EMPTY:
// EARLY-NEXT: .L20:
// EARLY-NEXT: phisrc.32   %phi2(x) <- $2
// EARLY-NEXT: br          .L23
// EARLY-EMPTY:
// EARLY-NEXT: .L23:
// EARLY-NEXT: phi.32      %r15(x) <- %phi2(x), %phi3(x), %phi4(x)
// EARLY-NEXT: ret.32      %r15(x)
// CHECK-LABEL: same_targets:
// CHECK-NEXT: .L18:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: select.32   %r15(x) <- %arg2, $1, $2
// CHECK-NEXT: ret.32      %r15(x)
