// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Conditional branches, switches and computed gotos whose outcome the
// simplifier knows or can state more simply. Blocks no longer reached are
// dropped.

int a;
void f(void);
void g(void);

void branch_on_zero_test(void) { if (a == 0) f(); else g(); }
// CHECK-LABEL: branch_on_zero_test:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: cbr         %r1, .L2, .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: call        f
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: call        g
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: ret

void branch_on_known_value(void) { if ((a & 0) == 0) f(); else g(); }
// CHECK-LABEL: branch_on_known_value:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call        f
// CHECK-NEXT: ret

void branch_on_extension(unsigned char c) { if ((int)c) f(); else g(); }
// CHECK-LABEL: branch_on_extension:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L9, .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: call        f
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: call        g
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: ret

void switch_on_known_value(void)
{
	switch ((a & 0) + 2) {
	case 1: f(); break;
	case 2: g(); break;
	}
}
// CHECK-LABEL: switch_on_known_value:
// CHECK-NEXT: .L12:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call        g
// CHECK-NEXT: ret

// A jump through one label's address is a branch; through a choice of two
// label addresses, a conditional branch.
void computed_goto(void)
{
	goto *&&there;
here:
	f();
there:
	g();
	goto *(a ? &&here : &&there);
}
// CHECK-LABEL: computed_goto:
// CHECK-NEXT: .L16:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: br          .L17
// CHECK-EMPTY:
// CHECK-NEXT: .L17:
// CHECK-NEXT: call        g
// CHECK-NEXT: load.32     %r14 <- 0[a]
// CHECK-NEXT: cbr         %r14, .L18, .L17
// CHECK-EMPTY:
// CHECK-NEXT: .L18:
// CHECK-NEXT: call        f
// CHECK-NEXT: br          .L17
