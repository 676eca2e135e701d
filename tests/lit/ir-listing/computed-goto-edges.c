// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Computed gotos. Each one may reach every label whose address is taken:
// in a threaded interpreter, the jump that ends each handler gives each
// handler's phis a source. A goto through the address of its own label,
// known once the variable that holds it is promoted, becomes a plain
// branch, and its edges to the other labels go with the phi sources it gave
// them: each phi of x keeps the two sources of its if.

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
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: add.64      %r3 <- %arg1, $1
// CHECK-NEXT: load.8      %r4 <- 0[%arg1]
// CHECK-NEXT: zext.64     %r5 <- (8) %r4
// CHECK-NEXT: mul.64      %r6 <- %r5, $8
// CHECK-NEXT: add.64      %r7 <- %r6, table
// CHECK-NEXT: load.64     %r8 <- 0[%r7]
// CHECK-NEXT: phisrc.64   %phi2(pc) <- %r3
// CHECK-NEXT: phisrc.32   %phi5(acc) <- $0
// CHECK-NEXT: phisrc.64   %phi8(pc) <- %r3
// CHECK-NEXT: phisrc.32   %phi11(acc) <- $0
// CHECK-NEXT: phisrc.32   %phi14(acc) <- $0
// CHECK-NEXT: jmp *       %r8, .L1, .L2, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L2:
// CHECK-NEXT: phi.64      %r32(pc) <- %phi2(pc), %phi3(pc), %phi4(pc)
// CHECK-NEXT: phi.32      %r35(acc) <- %phi5(acc), %phi6(acc), %phi7(acc)
// CHECK-NEXT: add.32      %r20 <- %r35(acc), $0xffffffff
// CHECK-NEXT: add.64      %r23 <- %r32(pc), $1
// CHECK-NEXT: load.8      %r24 <- 0[%r32(pc)]
// CHECK-NEXT: zext.64     %r25 <- (8) %r24
// CHECK-NEXT: mul.64      %r26 <- %r25, $8
// CHECK-NEXT: add.64      %r27 <- %r26, table
// CHECK-NEXT: load.64     %r28 <- 0[%r27]
// CHECK-NEXT: phisrc.64   %phi4(pc) <- %r23
// CHECK-NEXT: phisrc.32   %phi7(acc) <- %r20
// CHECK-NEXT: phisrc.64   %phi10(pc) <- %r23
// CHECK-NEXT: phisrc.32   %phi13(acc) <- %r20
// CHECK-NEXT: phisrc.32   %phi16(acc) <- %r20
// CHECK-NEXT: jmp *       %r28, .L1, .L2, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L1:
// CHECK-NEXT: phi.64      %r31(pc) <- %phi8(pc), %phi9(pc), %phi10(pc)
// CHECK-NEXT: phi.32      %r34(acc) <- %phi11(acc), %phi12(acc), %phi13(acc)
// CHECK-NEXT: add.32      %r10 <- %r34(acc), $2
// CHECK-NEXT: add.64      %r13 <- %r31(pc), $1
// CHECK-NEXT: load.8      %r14 <- 0[%r31(pc)]
// CHECK-NEXT: zext.64     %r15 <- (8) %r14
// CHECK-NEXT: mul.64      %r16 <- %r15, $8
// CHECK-NEXT: add.64      %r17 <- %r16, table
// CHECK-NEXT: load.64     %r18 <- 0[%r17]
// CHECK-NEXT: phisrc.64   %phi3(pc) <- %r13
// CHECK-NEXT: phisrc.32   %phi6(acc) <- %r10
// CHECK-NEXT: phisrc.64   %phi9(pc) <- %r13
// CHECK-NEXT: phisrc.32   %phi12(acc) <- %r10
// CHECK-NEXT: phisrc.32   %phi15(acc) <- %r10
// CHECK-NEXT: jmp *       %r18, .L1, .L2, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3:
// CHECK-NEXT: phi.32      %r36(acc) <- %phi14(acc), %phi15(acc), %phi16(acc)
// CHECK-NEXT: ret.32      %r36(acc)

int s;

int known(int a, int x)
{
	{ void *l = &&k0; if (a == 0) goto *l; x *= 3; k0: s += x; }
	{ void *l = &&k1; if (a == 1) goto *l; x *= 5; k1: s += x; }
	return x;
}
// CHECK-LABEL: known:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: cbr         %arg1, .L7, .L6
// CHECK-EMPTY:
// CHECK-NEXT: .L6:
// CHECK-NEXT: phisrc.32   %phi18(x) <- %arg2
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L7:
// CHECK-NEXT: mul.32      %r42 <- %arg2, $3
// CHECK-NEXT: phisrc.32   %phi19(x) <- %r42
// CHECK-NEXT: br          .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L8:
// CHECK-NEXT: phi.32      %r58(x) <- %phi18(x), %phi19(x)
// CHECK-NEXT: load.32     %r44 <- 0[s]
// CHECK-NEXT: add.32      %r45 <- %r44, %r58(x)
// CHECK-NEXT: store.32    %r45 -> 0[s]
// CHECK-NEXT: seteq.32    %r48 <- %arg1, $1
// CHECK-NEXT: cbr         %r48, .L10, .L11
// CHECK-EMPTY:
// CHECK-NEXT: .L10:
// CHECK-NEXT: phisrc.32   %phi22(x) <- %r58(x)
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L11:
// CHECK-NEXT: mul.32      %r51 <- %r58(x), $5
// CHECK-NEXT: phisrc.32   %phi23(x) <- %r51
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9:
// CHECK-NEXT: phi.32      %r57(x) <- %phi22(x), %phi23(x)
// CHECK-NEXT: add.32      %r54 <- %r45, %r57(x)
// CHECK-NEXT: store.32    %r54 -> 0[s]
// CHECK-NEXT: ret.32      %r57(x)
