// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Code without phis is listed as it is, block by block.

int straight(int a, int b)
{
	int c = a * b;
	return c - a;
}
// CHECK-LABEL: straight:
// CHECK-NEXT: .L0
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: mul.32      %r3 <- %arg1, %arg2
// CHECK-NEXT: sub.32      %r6 <- %r3, %arg1
// CHECK-NEXT: ret.32      %r6

int branch_without_value(int a, int *p)
{
	if (a)
		*p = 1;
	return 2;
}
// CHECK-LABEL: branch_without_value:
// CHECK-NEXT: .L2
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L3, .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L3
// CHECK-NEXT: store.32    $1 -> 0[%arg2]
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4
// CHECK-NEXT: ret.32      $2
