// RUN: %ir-listing -nostdinc -Wno-decl %s 2>&1 | FileCheck --match-full-lines --strict-whitespace %s
// RUN: %ir-listing -nostdinc -Wno-decl -fmem-report %s 2>/dev/null | FileCheck --match-full-lines --strict-whitespace %s
// RUN: %unssa-listing -nostdinc -Wno-decl %s 2>&1 | FileCheck --match-full-lines --check-prefix=UNSSA %s
// Each function's IR is given back once it has been printed (under
// -fmem-report it is kept, and the listing is the same). The functions after
// the first use the same global, the same constants and an inline function
// with a label, and the first has a label whose address a static keeps: none
// of them may reach the records of a function listed before (a build with
// the address sanitizer gives released memory back to the system).

int counter;

static inline int step(int x)
{
	if (x > 7)
		goto out;
	counter += 7;
out:
	return x + 7;
}

int first(int n)
{
	static void *where = &&done;
	int i;
	for (i = 0; i < n; i++) {
		if (i == 3)
			continue;
		if (counter > 7)
			break;
		counter += step(i);
	}
	goto *where;
done:
	return counter;
}

int second(int n)
{
	switch (n) {
	case 7:
		counter = 7;
		break;
	default:
		counter = step(n);
	}
again:
	if (--n > 7)
		goto again;
	return counter + 7;
}

int third(void)
{
	void *p = &&fin;
	counter = 7;
	goto *p;
fin:
	return step(counter);
}

// CHECK:first:
// CHECK-NEXT:.L0:
// CHECK-NEXT:	<entry-point>
// CHECK-NEXT:	phisrc.32   %phi3(i) <- $0
// CHECK-NEXT:	br          .L4
// CHECK-EMPTY:
// CHECK-NEXT:.L4:
// CHECK-NEXT:	phi.32      %r23(i) <- %phi3(i), %phi4(i)
// CHECK-NEXT:	setlt.32    %r3 <- %r23(i), %arg1
// CHECK-NEXT:	cbr         %r3, .L1, .L3
// CHECK-EMPTY:
// CHECK-NEXT:.L1:
// CHECK-NEXT:	seteq.32    %r5 <- %r23(i), $3
// CHECK-NEXT:	cbr         %r5, .L2, .L6
// CHECK-EMPTY:
// CHECK-NEXT:.L6:
// CHECK-NEXT:	load.32     %r6 <- 0[counter]
// CHECK-NEXT:	setgt.32    %r7 <- %r6, $7
// CHECK-NEXT:	phisrc.32   %phi6 <- %r6
// CHECK-NEXT:	cbr         %r7, .L3, .L8
// CHECK-EMPTY:
// CHECK-NEXT:.L8:
// CHECK-NEXT:	setgt.32    %r10 <- %r23(i), $7
// CHECK-NEXT:	cbr         %r10, .L11, .L10
// CHECK-EMPTY:
// CHECK-NEXT:.L10:
// CHECK-NEXT:	add.32      %r12 <- %r6, $7
// CHECK-NEXT:	phisrc.32   %phi5 <- %r12
// CHECK-NEXT:	br          .L11
// CHECK-EMPTY:
// CHECK-NEXT:.L11:
// CHECK-NEXT:	add.32      %r14 <- %r23(i), $7
// CHECK-NEXT:	# call      %r15 <- step, %r8
// CHECK-NEXT:	phi.32      %r16 <- %phi5, %phi6
// CHECK-NEXT:	add.32      %r17 <- %r14, %r16
// CHECK-NEXT:	store.32    %r17 -> 0[counter]
// CHECK-NEXT:	br          .L2
// CHECK-EMPTY:
// CHECK-NEXT:.L2:
// CHECK-NEXT:	add.32      %r19 <- %r23(i), $1
// CHECK-NEXT:	phisrc.32   %phi4(i) <- %r19
// CHECK-NEXT:	br          .L4
// CHECK-EMPTY:
// CHECK-NEXT:.L3:
// CHECK-NEXT:	load.32     %r21 <- 0[counter]
// CHECK-NEXT:	ret.32      %r21
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:second:
// CHECK-NEXT:.L15:
// CHECK-NEXT:	<entry-point>
// CHECK-NEXT:	switch.32   %arg1, 7 -> .L17, default -> .L18
// CHECK-EMPTY:
// CHECK-NEXT:.L17:
// CHECK-NEXT:	store.32    $7 -> 0[counter]
// CHECK-NEXT:	phisrc.32   %phi10(n) <- %arg1
// CHECK-NEXT:	phisrc.32   %phi13 <- $7
// CHECK-NEXT:	br          .L16
// CHECK-EMPTY:
// CHECK-NEXT:.L18:
// CHECK-NEXT:	add.32      %r33 <- %arg1, $7
// CHECK-NEXT:	# call      %r34 <- step, %r27
// CHECK-NEXT:	store.32    %r33 -> 0[counter]
// CHECK-NEXT:	phisrc.32   %phi11(n) <- %arg1
// CHECK-NEXT:	phisrc.32   %phi14 <- %r33
// CHECK-NEXT:	br          .L16
// CHECK-EMPTY:
// CHECK-NEXT:.L16:
// CHECK-NEXT:	phi.32      %r41(n) <- %phi10(n), %phi11(n), %phi12(n)
// CHECK-NEXT:	add.32      %r36 <- %r41(n), $0xffffffff
// CHECK-NEXT:	setgt.32    %r37 <- %r36, $7
// CHECK-NEXT:	phisrc.32   %phi12(n) <- %r36
// CHECK-NEXT:	cbr         %r37, .L16, .L24
// CHECK-EMPTY:
// CHECK-NEXT:.L24:
// CHECK-NEXT:	phi.32      %r38 <- %phi13, %phi14
// CHECK-NEXT:	add.32      %r39 <- %r38, $7
// CHECK-NEXT:	ret.32      %r39
// CHECK-EMPTY:
// CHECK-EMPTY:
// CHECK-NEXT:third:
// CHECK-NEXT:.L26:
// CHECK-NEXT:	<entry-point>
// CHECK-NEXT:	store.32    $14 -> 0[counter]
// CHECK-NEXT:	# call      %r52 <- step, %r45
// CHECK-NEXT:	ret.32      $14
// CHECK-EMPTY:
// CHECK-EMPTY:

// UNSSA:      .globl first
// UNSSA:      .L2
// UNSSA-NEXT: 	add.32      %r26(i) <- %r26(i), $1
// UNSSA-NEXT: 	br          .L4
// UNSSA:      .globl second
// UNSSA-NEXT: second:
// UNSSA-NEXT: .L15
// UNSSA:      .L16
// UNSSA-NEXT: 	copy.32     %r43(n) <- %r45(n)
// UNSSA-NEXT: 	add.32      %r38 <- %r43(n), $0xffffffff
// UNSSA-NEXT: 	setgt.32    %r39 <- %r38, $7
// UNSSA-NEXT: 	copy.32     %r45(n) <- %r38
// UNSSA-NEXT: 	cbr         %r39, .L16, .L24
// UNSSA:      .globl third
// UNSSA-NEXT: third:
// UNSSA-NEXT: .L26
// UNSSA-NEXT: 	<entry-point>
// UNSSA-NEXT: 	store.32    $14 -> 0[counter]
// UNSSA-NEXT: 	# call      %r56 <- step, %r49
// UNSSA-NEXT: 	ret.32      $14
