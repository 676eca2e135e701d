// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// A context statement is a context instruction with its increment; a
// range statement a range check of its three values. An inlined call
// leaves its body in place, followed by a marker that names the function,
// the values of its arguments and the body's value. A statement expression
// is worth its last statement.

static inline int square(int v)
{
	return v * v;
}

void context(int x)
{
	__context__(lock, 1);
	__range__(x, 1, 5);
	__context__(lock, -1);
}
// CHECK-LABEL: context:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[x]
// CHECK-NEXT: context     1
// CHECK-NEXT: load.32     %r1 <- 0[x]
// CHECK-NEXT: range-check %r1 between $1..$5
// CHECK-NEXT: context     -1
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: ret

int inlined(int a)
{
	return square(a + 1);
}
// CHECK-LABEL: inlined:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r2 <- 0[a]
// CHECK-NEXT: add.32      %r3 <- %r2, $1
// CHECK-NEXT: store.32    %r3 -> 0[v]
// CHECK-NEXT: load.32     %r4 <- 0[v]
// CHECK-NEXT: load.32     %r5 <- 0[v]
// CHECK-NEXT: mul.32      %r6 <- %r4, %r5
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r6
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: phi.32      %r7 <- %phi1(return)
// CHECK-NEXT: # call      %r7 <- square, %r3
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r7
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r8 <- %phi2(return)
// CHECK-NEXT: ret.32      %r8

int statement_expression(int a)
{
	return ({ int t = a; t + 1; });
}
// CHECK-LABEL: statement_expression:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r9 <- 0[a]
// CHECK-NEXT: store.32    %r9 -> 0[t]
// CHECK-NEXT: load.32     %r10 <- 0[t]
// CHECK-NEXT: add.32      %r11 <- %r10, $1
// CHECK-NEXT: phisrc.32   %phi3(return) <- %r11
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: phi.32      %r12 <- %phi3(return)
// CHECK-NEXT: ret.32      %r12
