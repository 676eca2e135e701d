// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Phi-branch threading: a block that only branches on its own phi lets
// each predecessor that feeds the phi a constant jump straight to the
// target the constant selects; a block that tests the condition its
// predecessor just tested is skipped on that edge, or, when it has side
// effects and no other predecessor, loses its test.

int g, h;
void f(int);

// ok is 1, 0 or g, decided in three different blocks. The blocks that set
// 1 and 0 jump straight to f(1) and f(2); only the way through g still
// tests.
void different_deciders(int a, int b)
{
	int ok;
	if (a) ok = 1;
	else if (b) ok = 0;
	else ok = g;
	if (ok) f(1); else f(2);
}
// CHECK-LABEL: different_deciders:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L7, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: cbr         %arg2, .L8, .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: load.32     %r5 <- 0[g]
// CHECK-NEXT: cbr         %r5, .L7, .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: call        f, $1
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: call        f, $2
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: ret

// A store before the branch on the phi: the block must run on every way,
// so the phi and its test stay.
void side_effect(int a, int b)
{
	int ok;
	if (a) ok = 1;
	else if (b) ok = 0;
	else ok = g;
	h = 5;
	if (ok) f(1); else f(2);
}
// CHECK-LABEL: side_effect:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L11, .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: phisrc.32   %phi4(ok) <- $1
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L12:
// CHECK-NEXT: cbr         %arg2, .L14, .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L14:
// CHECK-NEXT: phisrc.32   %phi5(ok) <- $0
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L15:
// CHECK-NEXT: load.32     %r13 <- 0[g]
// CHECK-NEXT: phisrc.32   %phi6(ok) <- %r13
// CHECK-NEXT: br          .L13
// CHECK-EMPTY:
// CHECK-NEXT: .L13:
// CHECK-NEXT: phi.32      %r16(ok) <- %phi4(ok), %phi5(ok), %phi6(ok)
// CHECK-NEXT: store.32    $5 -> 0[h]
// CHECK-NEXT: cbr         %r16(ok), .L17, .L18
// CHECK-EMPTY:
// CHECK-NEXT: .L17:
// CHECK-NEXT: call        f, $1
// CHECK-NEXT: br          .L19
// CHECK-EMPTY:
// CHECK-NEXT: .L18:
// CHECK-NEXT: call        f, $2
// CHECK-NEXT: br          .L19
// CHECK-EMPTY:
// CHECK-NEXT: .L19:
// CHECK-NEXT: ret

// The inner test repeats the outer one: the outer branch goes straight to
// f(1), and the inner test is gone.
void same_condition(int c) { if (c) { if (c) f(1); else f(2); } }
// CHECK-LABEL: same_condition:
// CHECK-NEXT: .L20:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L23, .L22
// CHECK-EMPTY:
// CHECK-NEXT: .L23:
// CHECK-NEXT: call        f, $1
// CHECK-NEXT: br          .L22
// CHECK-EMPTY:
// CHECK-NEXT: .L22:
// CHECK-NEXT: ret

// The same with a store before the inner test: the block stays on the way,
// but its only predecessor decided the test for it.
void same_condition_store(int c, int d) { if (c) { h = d; if (c) f(1); else f(2); } }
// CHECK-LABEL: same_condition_store:
// CHECK-NEXT: .L26:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L27, .L28
// CHECK-EMPTY:
// CHECK-NEXT: .L27:
// CHECK-NEXT: store.32    %arg2 -> 0[h]
// CHECK-NEXT: call        f, $1
// CHECK-NEXT: br          .L28
// CHECK-EMPTY:
// CHECK-NEXT: .L28:
// CHECK-NEXT: ret
