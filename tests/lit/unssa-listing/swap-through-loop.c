// RUN: %unssa-listing --arch=x86_64 -nostdinc -Wno-decl %s | FileCheck --match-full-lines %s
// Variables that exchange their values through a loop: the copies that
// carry them round read each other's old values, so a copy must not
// overwrite a value that a later copy still reads. The variable whose old
// value is read after its own copy keeps its register, and that register
// is what the later copy reads.

int swap(int a, int b, int n)
{
	while (n-- > 0) {
		int t = a;
		a = b;
		b = t;
	}
	return a * 10 + b;
}
// CHECK-LABEL: swap:
// CHECK-NEXT: .L0
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: copy.32     %r15(a) <- %arg1
// CHECK-NEXT: copy.32     %r16(b) <- %arg2
// CHECK-NEXT: copy.32     %r17(n) <- %arg3
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L4
// CHECK-NEXT: copy.32     %r12(a) <- %r15(a)
// CHECK-NEXT: add.32      %r2 <- %r17(n), $0xffffffff
// CHECK-NEXT: setgt.32    %r3 <- %r17(n), $0
// CHECK-NEXT: cbr         %r3, .L1, .L3
// CHECK-EMPTY:
// CHECK-NEXT: .L1
// CHECK-NEXT: copy.32     %r15(a) <- %r16(b)
// CHECK-NEXT: copy.32     %r16(b) <- %r12(a)
// CHECK-NEXT: copy.32     %r17(n) <- %r2
// CHECK-NEXT: br          .L4
// CHECK-EMPTY:
// CHECK-NEXT: .L3
// CHECK-NEXT: mul.32      %r8 <- %r12(a), $10
// CHECK-NEXT: add.32      %r10 <- %r8, %r16(b)
// CHECK-NEXT: ret.32      %r10

int swap_in_one_block(int a, int b, int n)
{
	do {
		int t = a;
		a = b;
		b = t;
	} while (--n > 0);
	return a * 10 + b;
}
// CHECK-LABEL: swap_in_one_block:
// CHECK-NEXT: .L6
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: copy.32     %r32(a) <- %arg1
// CHECK-NEXT: copy.32     %r33(b) <- %arg2
// CHECK-NEXT: copy.32     %r34(n) <- %arg3
// CHECK-NEXT: br          .L7
// CHECK-EMPTY:
// CHECK-NEXT: .L7
// CHECK-NEXT: copy.32     %r29(a) <- %r32(a)
// CHECK-NEXT: copy.32     %r30(b) <- %r33(b)
// CHECK-NEXT: copy.32     %r31(n) <- %r34(n)
// CHECK-NEXT: add.32      %r22 <- %r31(n), $0xffffffff
// CHECK-NEXT: setgt.32    %r23 <- %r22, $0
// CHECK-NEXT: copy.32     %r32(a) <- %r30(b)
// CHECK-NEXT: copy.32     %r33(b) <- %r29(a)
// CHECK-NEXT: copy.32     %r34(n) <- %r22
// CHECK-NEXT: cbr         %r23, .L7, .L9
// CHECK-EMPTY:
// CHECK-NEXT: .L9
// CHECK-NEXT: mul.32      %r25 <- %r30(b), $10
// CHECK-NEXT: add.32      %r27 <- %r25, %r29(a)
// CHECK-NEXT: ret.32      %r27

int rotate_three(int a, int b, int c, int n)
{
	for (int i = 0; i < n; i++) {
		int t = a;
		a = b;
		b = c;
		c = t;
	}
	return a * 100 + b * 10 + c;
}
// CHECK-LABEL: rotate_three:
// CHECK-NEXT: .L11
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: copy.32     %r56(a) <- %arg1
// CHECK-NEXT: copy.32     %r57(b) <- %arg2
// CHECK-NEXT: copy.32     %r58(c) <- %arg3
// CHECK-NEXT: copy.32     %r59(i) <- $0
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L15
// CHECK-NEXT: copy.32     %r52(a) <- %r56(a)
// CHECK-NEXT: setlt.32    %r37 <- %r59(i), %arg4
// CHECK-NEXT: cbr         %r37, .L12, .L14
// CHECK-EMPTY:
// CHECK-NEXT: .L12
// CHECK-NEXT: add.32      %r59(i) <- %r59(i), $1
// CHECK-NEXT: copy.32     %r56(a) <- %r57(b)
// CHECK-NEXT: copy.32     %r57(b) <- %r58(c)
// CHECK-NEXT: copy.32     %r58(c) <- %r52(a)
// CHECK-NEXT: br          .L15
// CHECK-EMPTY:
// CHECK-NEXT: .L14
// CHECK-NEXT: mul.32      %r45 <- %r52(a), $100
// CHECK-NEXT: mul.32      %r47 <- %r57(b), $10
// CHECK-NEXT: add.32      %r48 <- %r45, %r47
// CHECK-NEXT: add.32      %r50 <- %r48, %r58(c)
// CHECK-NEXT: ret.32      %r50
