// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -Wno-vla %s | FileCheck --match-full-lines %s
// The size expressions of variably modified parameters are evaluated on
// entry, in the order of the parameters and outermost first, also for an
// array parameter that becomes a pointer and for arrays under pointers.
// Sizes in the parameters of a function type are never evaluated.

int sub(int i, int a[i++])
{
	return i;
}
// CHECK-LABEL: sub:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: add.32      %r2 <- %arg1, $1
// CHECK-NEXT: ret.32      %r2

int ordered(int i, int j, int (*p)[i++], int q[j *= 2][i += 3])
{
	return i * 100 + j;
}
// CHECK-LABEL: ordered:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: mul.32      %r10 <- %arg2, $2
// CHECK-NEXT: add.32      %r13 <- %arg1, $4
// CHECK-NEXT: mul.32      %r16 <- %r13, $100
// CHECK-NEXT: add.32      %r18 <- %r10, %r16
// CHECK-NEXT: ret.32      %r18

int not_evaluated(int i, int (*f)(int b[i++]))
{
	return i;
}
// CHECK-LABEL: not_evaluated:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: ret.32      %arg1

int read_only(int n, int a[n])
{
	return a[0];
}
// CHECK-LABEL: read_only:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: load.32     %r25 <- 0[%arg2]
// CHECK-NEXT: ret.32      %r25
