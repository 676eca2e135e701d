// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// A goto branches to the block of its label; a label that is never used
// makes no block. A goto through a label's address is a plain branch; a
// computed goto lists every label whose address is taken.

extern int f(int);

int forward(int a)
{
	if (a)
		goto out;
	a = f(a);
out:
	return a;
unused:
	return 0;
}
// CHECK-LABEL: forward:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[a]
// CHECK-NEXT: load.32     %r1 <- 0[a]
// CHECK-NEXT: setne.1     %r2 <- %r1, $0
// CHECK-NEXT: cbr         %r2, .L1, .L2
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: load.32     %r3 <- 0[a]
// CHECK-NEXT: call.32     %r4 <- f, %r3
// CHECK-NEXT: store.32    %r4 -> 0[a]
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: load.32     %r5 <- 0[a]
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r5
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4:
// CHECK-NEXT: phi.32      %r6 <- %phi1(return)
// CHECK-NEXT: ret.32      %r6

int computed(int i)
{
	void *targets[2] = { &&one, &&two };
	goto *targets[i];
one:
	return 1;
two:
	return 2;
}
// CHECK-LABEL: computed:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.32    %arg1 -> 0[i]
// CHECK-NEXT: store.128   $0 -> 0[targets]
// CHECK-NEXT: set.64      %r8 <- .L6
// CHECK-NEXT: store.64    %r8 -> 0[targets]
// CHECK-NEXT: set.64      %r9 <- .L7
// CHECK-NEXT: store.64    %r9 -> 8[targets]
// CHECK-NEXT: symaddr.64  %r10 <- targets
// CHECK-NEXT: load.32     %r11 <- 0[i]
// CHECK-NEXT: sext.64     %r12 <- (32) %r11
// CHECK-NEXT: mul.64      %r13 <- %r12, $8
// CHECK-NEXT: add.64      %r14 <- %r10, %r13
// CHECK-NEXT: load.64     %r15 <- 0[%r14]
// CHECK-NEXT: jmp *       %r15, .L6, .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: phisrc.32   %phi4(return) <- $1
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phisrc.32   %phi5(return) <- $2
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phi.32      %r16 <- %phi4(return), %phi5(return)
// CHECK-NEXT: ret.32      %r16

int direct(void)
{
	goto *&&there;
there:
	return 3;
}
// CHECK-LABEL: direct:
// CHECK-NEXT: .L9:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: br          .L10
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phisrc.32   %phi6(return) <- $3
// CHECK-NEXT: br          .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: phi.32      %r17 <- %phi6(return)
// CHECK-NEXT: ret.32      %r17
