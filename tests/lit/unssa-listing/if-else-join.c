// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// A value that meets another at a join is written into one pseudo on
// each way in: a value computed for the join alone is computed straight
// into it (the result of a call too); a constant, an argument, or a
// value used elsewhere too is copied into it.

int both_computed(int a, int b)
{
	int x;
	if (a > b)
		x = a - b;
	else
		x = b - a;
	return x;
}
// CHECK-LABEL: both_computed:
// CHECK-NEXT: .L0
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setgt.32    %r3 <- %arg1, %arg2
// CHECK-NEXT: cbr         %r3, .L1, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L1
// CHECK-NEXT: sub.32      %r13(x) <- %arg1, %arg2
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2
// CHECK-NEXT: sub.32      %r13(x) <- %arg2, %arg1
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3
// CHECK-NEXT: ret.32      %r13(x)

int h(int);

int constant_argument_call(int a, int b)
{
	int x;
	if (b > 0)
		x = 5;
	else if (b < 0)
		x = a;
	else
		x = h(a);
	return x;
}
// CHECK-LABEL: constant_argument_call:
// CHECK-NEXT: .L5
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: setgt.32    %r15 <- %arg2, $0
// CHECK-NEXT: cbr         %r15, .L6, .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L6
// CHECK-NEXT: copy.32     %r24(x) <- $5
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L7
// CHECK-NEXT: setlt.32    %r17 <- %arg2, $0
// CHECK-NEXT: cbr         %r17, .L9, .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L9
// CHECK-NEXT: copy.32     %r24(x) <- %arg1
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L10
// CHECK-NEXT: call.32     %r24(x) <- h, %arg1
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L8
// CHECK-NEXT: ret.32      %r24(x)

int value_used_twice(int a, int b, int *p)
{
	int x = a * 3;
	if (b) {
		*p = x;
		x = b + 1;
	}
	return x;
}
// CHECK-LABEL: value_used_twice:
// CHECK-NEXT: .L13
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: mul.32      %r26 <- %arg1, $3
// CHECK-NEXT: copy.32     %r36(x) <- %r26
// CHECK-NEXT: cbr         %arg2, .L14, .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L14
// CHECK-NEXT: store.32    %r26 -> 0[%arg3]
// CHECK-NEXT: add.32      %r36(x) <- %arg2, $1
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15
// CHECK-NEXT: ret.32      %r36(x)
