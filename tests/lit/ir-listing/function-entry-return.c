// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// Arguments are stored into their own storage at entry; every return
// feeds the return phi from its block, and falling off the end of a body
// that returns a value feeds it UNDEF, last. Register and block numbers
// run on from one function to the next.

int identity(int a)
{
	return a;
}
// CHECK-LABEL: identity:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r1
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r2 <- %phi1(return)
// CHECK-NEXT: ret.32      %r2

int no_return(int a)
{
	if (a)
		return 1;
}
// CHECK-LABEL: no_return:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r3 <- 0[a]
// CHECK-NEXT: setne.1     %r4 <- %r3, $0
// CHECK-NEXT: cbr         %r4, .L3, .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phisrc.32   %phi2(return) <- $1
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: phisrc.32   %phi3(return) <- UNDEF
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.32      %r5 <- %phi2(return), %phi3(return)
// CHECK-NEXT: ret.32      %r5

void nothing(int a, char *p)
{
	if (a)
		return;
	*p = 0;
}
// CHECK-LABEL: nothing:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: store.64    %arg2 -> 0[p]
// CHECK-NEXT: load.32     %r6 <- 0[a]
// CHECK-NEXT: setne.1     %r7 <- %r6, $0
// CHECK-NEXT: cbr         %r7, .L7, .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: load.64     %r8 <- 0[p]
// CHECK-NEXT: store.8     $0 -> 0[%r8]
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: ret

int empty(void)
{
}
// CHECK-LABEL: empty:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: phisrc.32   %phi4(return) <- UNDEF
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: phi.32      %r9 <- %phi4(return)
// CHECK-NEXT: ret.32      %r9
