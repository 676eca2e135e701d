// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Joins inside joins: each phi has its own pseudo, written on every way
// into its block, and a phi that feeds another is copied into the outer
// one's pseudo.

int h(int);

int nested(int a, int b)
{
	int x;
	if (a) {
		if (b > 1)
			x = h(1);
		else
			x = h(2);
		x = x + b;
	} else {
		x = h(a + b);
	}
	return x;
}
// CHECK-LABEL: nested:
// CHECK-NEXT: .L0
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L1, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L1
// CHECK-NEXT: setgt.32    %r4 <- %arg2, $1
// CHECK-NEXT: cbr         %r4, .L3, .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L3
// CHECK-NEXT: call.32     %r18(x) <- h, $1
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L4
// CHECK-NEXT: call.32     %r18(x) <- h, $2
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5
// CHECK-NEXT: add.32      %r19(x) <- %r18(x), %arg2
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L2
// CHECK-NEXT: add.32      %r12 <- %arg1, %arg2
// CHECK-NEXT: call.32     %r19(x) <- h, %r12
// CHECK-NEXT: br          .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6
// CHECK-NEXT: ret.32      %r19(x)

int conditional_in_conditional(int a, int b, int c)
{
	return h(a ? (b ? h(b) : h(c)) : h(a));
}
// CHECK-LABEL: conditional_in_conditional:
// CHECK-NEXT: .L8
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L10, .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10
// CHECK-NEXT: cbr         %arg2, .L13, .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L13
// CHECK-NEXT: call.32     %r34 <- h, %arg2
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L14
// CHECK-NEXT: call.32     %r34 <- h, %arg3
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15
// CHECK-NEXT: copy.32     %r35 <- %r34
// CHECK-NEXT: br          .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L11
// CHECK-NEXT: call.32     %r35 <- h, %arg1
// CHECK-NEXT: br          .L12
// CHECK-EMPTY:
// CHECK-NEXT: .L12
// CHECK-NEXT: call.32     %r32 <- h, %r35
// CHECK-NEXT: ret.32      %r32
