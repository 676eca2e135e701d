// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fdump-ir=linearize %s | FileCheck --match-full-lines %s
// Constant displacements added to an address become the offset of the
// load or store; a constant on the left of the addition is not folded.
// Locals and arguments are reached through their symbols at offset 0, the
// address of an object is taken by symaddr, and a member of a value that
// is not an lvalue is a slice of it.

struct pair { int x, y; };
extern struct pair make(void);
extern int table[8];

int element(int *a)
{
	return a[3] + 3[a];
}
// CHECK-LABEL: element:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[a]
// CHECK-NEXT: load.64     %r1 <- 0[a]
// CHECK-NEXT: load.32     %r2 <- 12[%r1]
// CHECK-NEXT: load.64     %r3 <- 0[a]
// CHECK-NEXT: load.32     %r4 <- 12[%r3]
// CHECK-NEXT: add.32      %r5 <- %r2, %r4
// CHECK-NEXT: phisrc.32   %phi1(return) <- %r5
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.32      %r6 <- %phi1(return)
// CHECK-NEXT: ret.32      %r6

int member(struct pair *p)
{
	return p->y;
}
// CHECK-LABEL: member:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: store.64    %arg1 -> 0[p]
// CHECK-NEXT: load.64     %r7 <- 0[p]
// CHECK-NEXT: load.32     %r8 <- 4[%r7]
// CHECK-NEXT: phisrc.32   %phi2(return) <- %r8
// CHECK-NEXT: br          .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r9 <- %phi2(return)
// CHECK-NEXT: ret.32      %r9

int *address(void)
{
	return &table[2];
}
// CHECK-LABEL: address:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: symaddr.64  %r10 <- table
// CHECK-NEXT: add.64      %r11 <- %r10, $8
// CHECK-NEXT: ptrcast.64  %r12 <- (64) %r11
// CHECK-NEXT: phisrc.64   %phi3(return) <- %r12
// CHECK-NEXT: br          .L5
// CHECK-EMPTY:
// CHECK-NEXT: .L5:
// CHECK-NEXT: phi.64      %r13 <- %phi3(return)
// CHECK-NEXT: ret.64      %r13

int slice(void)
{
	return make().y;
}
// CHECK-LABEL: slice:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call.64     %r14 <- make
// CHECK-NEXT: slice.32    %r15 <- (64) %r14, 32
// CHECK-NEXT: phisrc.32   %phi4(return) <- %r15
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: phi.32      %r16 <- %phi4(return)
// CHECK-NEXT: ret.32      %r16
