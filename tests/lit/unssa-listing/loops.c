// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// The value a variable carries round a loop. A phi whose source from the
// back edge lies in its own block keeps its register, set at the head of
// the block from the pseudo that the copies write. So does a phi whose
// value is still read after one of its copies: on the way out of the loop,
// or later in the block of the copy. A value computed only for the next
// iteration is computed straight into the pseudo unless that pseudo is
// read between the computation and the copy.

int header_loop(int a, int n)
{
	do {
		a = a * 3 + 1;
	} while (--n > 0);
	return a;
}
// CHECK-LABEL: header_loop:
// CHECK-NEXT: .L0
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: copy.32     %r11(a) <- %arg1
// CHECK-NEXT: copy.32     %r12(n) <- %arg2
// CHECK-NEXT: br          .L1
// CHECK-EMPTY:
// CHECK-NEXT: .L1
// CHECK-NEXT: copy.32     %r9(a) <- %r11(a)
// CHECK-NEXT: copy.32     %r10(n) <- %r12(n)
// CHECK-NEXT: mul.32      %r2 <- %r9(a), $3
// CHECK-NEXT: add.32      %r3 <- %r2, $1
// CHECK-NEXT: add.32      %r5 <- %r10(n), $0xffffffff
// CHECK-NEXT: setgt.32    %r6 <- %r5, $0
// CHECK-NEXT: copy.32     %r11(a) <- %r3
// CHECK-NEXT: copy.32     %r12(n) <- %r5
// CHECK-NEXT: cbr         %r6, .L1, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L3
// CHECK-NEXT: ret.32      %r3

int sum_post_increment(int i, int n)
{
	int s = 0;
	while (i < n)
		s += i++;
	return s;
}
// CHECK-LABEL: sum_post_increment:
// CHECK-NEXT: .L5
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: copy.32     %r24(i) <- %arg1
// CHECK-NEXT: copy.32     %r25(s) <- $0
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9
// CHECK-NEXT: setlt.32    %r15 <- %r24(i), %arg2
// CHECK-NEXT: cbr         %r15, .L6, .L8
// CHECK-EMPTY:
// CHECK-NEXT: .L6
// CHECK-NEXT: add.32      %r17 <- %r24(i), $1
// CHECK-NEXT: add.32      %r25(s) <- %r24(i), %r25(s)
// CHECK-NEXT: copy.32     %r24(i) <- %r17
// CHECK-NEXT: br          .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L8
// CHECK-NEXT: ret.32      %r25(s)

int step_down(int n)
{
	while (n > 7)
		n -= 2;
	return n;
}
// CHECK-LABEL: step_down:
// CHECK-NEXT: .L11
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: copy.32     %r33(n) <- %arg1
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15
// CHECK-NEXT: setgt.32    %r27 <- %r33(n), $7
// CHECK-NEXT: cbr         %r27, .L12, .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L12
// CHECK-NEXT: add.32      %r33(n) <- %r33(n), $0xfffffffe
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L14
// CHECK-NEXT: ret.32      %r33(n)

int old_value_after_loop(int i, int n)
{
	int old;
	do {
		old = i;
		if (i & 1)
			i = i * 3;
		else
			i = i / 2;
	} while (i > n);
	return old;
}
// CHECK-LABEL: old_value_after_loop:
// CHECK-NEXT: .L17
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: copy.32     %r50(i) <- %arg1
// CHECK-NEXT: br          .L18
// CHECK-EMPTY:
// CHECK-NEXT: .L18
// CHECK-NEXT: copy.32     %r48(i) <- %r50(i)
// CHECK-NEXT: and.32      %r36 <- %r48(i), $1
// CHECK-NEXT: cbr         %r36, .L21, .L22
// CHECK-EMPTY:
// CHECK-NEXT: .L21
// CHECK-NEXT: mul.32      %r51(i) <- %r48(i), $3
// CHECK-NEXT: br          .L19
// CHECK-EMPTY:
// CHECK-NEXT: .L22
// CHECK-NEXT: divs.32     %r51(i) <- %r48(i), $2
// CHECK-NEXT: br          .L19
// CHECK-EMPTY:
// CHECK-NEXT: .L19
// CHECK-NEXT: setgt.32    %r44 <- %r51(i), %arg2
// CHECK-NEXT: copy.32     %r50(i) <- %r51(i)
// CHECK-NEXT: cbr         %r44, .L18, .L20
// CHECK-EMPTY:
// CHECK-NEXT: .L20
// CHECK-NEXT: ret.32      %r48(i)

int count_down_in_condition(int a, int n)
{
	while (n-- > 0)
		a += n;
	return a;
}
// CHECK-LABEL: count_down_in_condition:
// CHECK-NEXT: .L25
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: copy.32     %r62(a) <- %arg1
// CHECK-NEXT: copy.32     %r63(n) <- %arg2
// CHECK-NEXT: br          .L29
// CHECK-EMPTY:
// CHECK-NEXT: .L29
// CHECK-NEXT: add.32      %r53 <- %r63(n), $0xffffffff
// CHECK-NEXT: setgt.32    %r54 <- %r63(n), $0
// CHECK-NEXT: cbr         %r54, .L26, .L28
// CHECK-EMPTY:
// CHECK-NEXT: .L26
// CHECK-NEXT: add.32      %r62(a) <- %r53, %r62(a)
// CHECK-NEXT: copy.32     %r63(n) <- %r53
// CHECK-NEXT: br          .L29
// CHECK-EMPTY:
// CHECK-NEXT: .L28
// CHECK-NEXT: ret.32      %r62(a)
