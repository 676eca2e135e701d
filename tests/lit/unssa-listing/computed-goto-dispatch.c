// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// A threaded interpreter out of SSA form. The jump that ends each handler
// sets the pseudos of every handler's phis first; a phi whose handler can
// jump to itself keeps its register, set from its pseudo where the phi was.

int run(const unsigned char *pc)
{
	int acc = 0;
	static void *table[] = { &&add, &&sub, &&out };
	goto *table[*pc++];
add:
	acc += 2;
	goto *table[*pc++];
sub:
	acc -= 1;
	goto *table[*pc++];
out:
	return acc;
}
// CHECK-LABEL: run:
// CHECK-NEXT: .L0
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: add.64      %r3 <- %arg1, $1
// CHECK-NEXT: load.8      %r4 <- 0[%arg1]
// CHECK-NEXT: zext.64     %r5 <- (8) %r4
// CHECK-NEXT: mul.64      %r6 <- %r5, $8
// CHECK-NEXT: add.64      %r7 <- %r6, table
// CHECK-NEXT: load.64     %r8 <- 0[%r7]
// CHECK-NEXT: copy.64     %r37(pc) <- %r3
// CHECK-NEXT: copy.32     %r38(acc) <- $0
// CHECK-NEXT: copy.64     %r39(pc) <- %r3
// CHECK-NEXT: copy.32     %r40(acc) <- $0
// CHECK-NEXT: copy.32     %r41(acc) <- $0
// CHECK-NEXT: jmp *       %r8, .L1, .L2, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2
// CHECK-NEXT: copy.64     %r32(pc) <- %r37(pc)
// CHECK-NEXT: copy.32     %r35(acc) <- %r38(acc)
// CHECK-NEXT: add.32      %r20 <- %r35(acc), $0xffffffff
// CHECK-NEXT: add.64      %r23 <- %r32(pc), $1
// CHECK-NEXT: load.8      %r24 <- 0[%r32(pc)]
// CHECK-NEXT: zext.64     %r25 <- (8) %r24
// CHECK-NEXT: mul.64      %r26 <- %r25, $8
// CHECK-NEXT: add.64      %r27 <- %r26, table
// CHECK-NEXT: load.64     %r28 <- 0[%r27]
// CHECK-NEXT: copy.64     %r37(pc) <- %r23
// CHECK-NEXT: copy.32     %r38(acc) <- %r20
// CHECK-NEXT: copy.64     %r39(pc) <- %r23
// CHECK-NEXT: copy.32     %r40(acc) <- %r20
// CHECK-NEXT: copy.32     %r41(acc) <- %r20
// CHECK-NEXT: jmp *       %r28, .L1, .L2, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L1
// CHECK-NEXT: copy.64     %r31(pc) <- %r39(pc)
// CHECK-NEXT: copy.32     %r34(acc) <- %r40(acc)
// CHECK-NEXT: add.32      %r10 <- %r34(acc), $2
// CHECK-NEXT: add.64      %r13 <- %r31(pc), $1
// CHECK-NEXT: load.8      %r14 <- 0[%r31(pc)]
// CHECK-NEXT: zext.64     %r15 <- (8) %r14
// CHECK-NEXT: mul.64      %r16 <- %r15, $8
// CHECK-NEXT: add.64      %r17 <- %r16, table
// CHECK-NEXT: load.64     %r18 <- 0[%r17]
// CHECK-NEXT: copy.64     %r37(pc) <- %r13
// CHECK-NEXT: copy.32     %r38(acc) <- %r10
// CHECK-NEXT: copy.64     %r39(pc) <- %r13
// CHECK-NEXT: copy.32     %r40(acc) <- %r10
// CHECK-NEXT: copy.32     %r41(acc) <- %r10
// CHECK-NEXT: jmp *       %r18, .L1, .L2, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3
// CHECK-NEXT: ret.32      %r41(acc)
