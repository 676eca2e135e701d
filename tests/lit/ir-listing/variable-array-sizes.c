// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -Wno-vla %s | FileCheck --match-full-lines %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -Wno-vla -fdump-ir=linearize %s | FileCheck --match-full-lines --check-prefix=LINEAR %s
// The size of a variably modified type is computed once, where the
// declaration is reached, into a hidden count (named after the declared
// symbol and the array's place in its type); sizeof and pointer arithmetic
// over the type read the count, whatever the size's variables hold later.

// The count is stored at the declaration and read by sizeof.
int local(int n)
{
	int a[n++];
	n *= 10;
	return n + sizeof a;
}
// CHECK-LABEL: local:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: add.32      %r2 <- %arg1, $1
// CHECK-NEXT: sext.64     %r3 <- (32) %arg1
// CHECK-NEXT: mul.32      %r5 <- %r2, $10
// CHECK-NEXT: sext.64     %r7 <- (32) %r5
// CHECK-NEXT: mul.64      %r9 <- %r3, $4
// CHECK-NEXT: add.64      %r10 <- %r7, %r9
// CHECK-NEXT: trunc.32    %r11 <- (64) %r10
// CHECK-NEXT: ret.32      %r11
// LINEAR-LABEL: local:
// LINEAR-NEXT: .L0:
// LINEAR-NEXT: <entry-point>
// LINEAR-NEXT: store.32    %arg1 -> 0[n]
// LINEAR-NEXT: load.32     %r1 <- 0[n]
// LINEAR-NEXT: add.32      %r2 <- %r1, $1
// LINEAR-NEXT: store.32    %r2 -> 0[n]
// LINEAR-NEXT: sext.64     %r3 <- (32) %r1
// LINEAR-NEXT: store.64    %r3 -> 0[a.dim1]
// LINEAR-NEXT: load.32     %r4 <- 0[n]
// LINEAR-NEXT: mul.32      %r5 <- %r4, $10
// LINEAR-NEXT: store.32    %r5 -> 0[n]
// LINEAR-NEXT: load.32     %r6 <- 0[n]
// LINEAR-NEXT: sext.64     %r7 <- (32) %r6
// LINEAR-NEXT: load.64     %r8 <- 0[a.dim1]
// LINEAR-NEXT: mul.64      %r9 <- %r8, $4
// LINEAR-NEXT: add.64      %r10 <- %r7, %r9
// LINEAR-NEXT: trunc.32    %r11 <- (64) %r10
// LINEAR-NEXT: phisrc.32   %phi1(return) <- %r11
// LINEAR-NEXT: br          .L1

// A parameter's sizes are counted on entry, once.
int pointer_parameter(int n, int (*p)[n++])
{
	return sizeof *p;
}
// CHECK-LABEL: pointer_parameter:
// CHECK-NEXT: .L2:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r15 <- (32) %arg1
// CHECK-NEXT: mul.64      %r18 <- %r15, $4
// CHECK-NEXT: trunc.32    %r19 <- (64) %r18
// CHECK-NEXT: ret.32      %r19
// LINEAR-LABEL: pointer_parameter:
// LINEAR-NEXT: .L2:
// LINEAR-NEXT: <entry-point>
// LINEAR-NEXT: store.32    %arg1 -> 0[n]
// LINEAR-NEXT: store.64    %arg2 -> 0[p]
// LINEAR-NEXT: load.32     %r13 <- 0[n]
// LINEAR-NEXT: add.32      %r14 <- %r13, $1
// LINEAR-NEXT: store.32    %r14 -> 0[n]
// LINEAR-NEXT: sext.64     %r15 <- (32) %r13
// LINEAR-NEXT: store.64    %r15 -> 0[p.dim1]
// LINEAR-NEXT: load.64     %r16 <- 0[p]
// LINEAR-NEXT: load.64     %r17 <- 0[p.dim1]
// LINEAR-NEXT: mul.64      %r18 <- %r17, $4
// LINEAR-NEXT: trunc.32    %r19 <- (64) %r18
// LINEAR-NEXT: phisrc.32   %phi2(return) <- %r19
// LINEAR-NEXT: br          .L3

// A typedef's sizes are counted at the typedef.
int typedef_size(int n)
{
	typedef int T[n++];
	n = 100;
	return sizeof(T);
}
// CHECK-LABEL: typedef_size:
// CHECK-NEXT: .L4:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r23 <- (32) %arg1
// CHECK-NEXT: mul.64      %r25 <- %r23, $4
// CHECK-NEXT: trunc.32    %r26 <- (64) %r25
// CHECK-NEXT: ret.32      %r26
// LINEAR-LABEL: typedef_size:
// LINEAR-NEXT: .L4:
// LINEAR-NEXT: <entry-point>
// LINEAR-NEXT: store.32    %arg1 -> 0[n]
// LINEAR-NEXT: load.32     %r21 <- 0[n]
// LINEAR-NEXT: add.32      %r22 <- %r21, $1
// LINEAR-NEXT: store.32    %r22 -> 0[n]
// LINEAR-NEXT: sext.64     %r23 <- (32) %r21
// LINEAR-NEXT: store.64    %r23 -> 0[T.dim1]
// LINEAR-NEXT: store.32    $100 -> 0[n]
// LINEAR-NEXT: load.64     %r24 <- 0[T.dim1]
// LINEAR-NEXT: mul.64      %r25 <- %r24, $4
// LINEAR-NEXT: trunc.32    %r26 <- (64) %r25
// LINEAR-NEXT: phisrc.32   %phi3(return) <- %r26
// LINEAR-NEXT: br          .L5

// A row of m steps by the saved b * sizeof(int).
int element(int a, int b, int i, int j)
{
	int m[a][b];
	m[i][j] = 5;
	b = 100;
	return m[i][j];
}
// CHECK-LABEL: element:
// CHECK-NEXT: .L6:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r31 <- (32) %arg2
// CHECK-NEXT: sext.64     %r34 <- (32) %arg3
// CHECK-NEXT: mul.64      %r36 <- %r31, $4
// CHECK-NEXT: mul.64      %r37 <- %r34, %r36
// CHECK-NEXT: add.64      %r38 <- %r37, m
// CHECK-NEXT: sext.64     %r40 <- (32) %arg4
// CHECK-NEXT: mul.64      %r41 <- %r40, $4
// CHECK-NEXT: add.64      %r42 <- %r38, %r41
// CHECK-NEXT: store.32    $5 -> 0[%r42]
// CHECK-NEXT: ret.32      $5

// Increments and differences of pointers to rows step by the row's size.
long row_steps(int n, int (*p)[n], int (*q)[n])
{
	n = 1;
	p++;
	return p - q;
}
// CHECK-LABEL: row_steps:
// CHECK-NEXT: .L8:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r57 <- (32) %arg1
// CHECK-NEXT: mul.64      %r62 <- %r57, $4
// CHECK-NEXT: add.64      %r63 <- %r62, %arg2
// CHECK-NEXT: sub.64      %r66 <- %r63, %arg3
// CHECK-NEXT: divs.64     %r69 <- %r66, %r62
// CHECK-NEXT: ret.64      %r69

// Sizes that are constant, though not plain integers, stay constant: no
// count is stored or read.
int constant_sizes(int i)
{
	typedef char U[sizeof(int) + 1];
	char buf[sizeof(int) * 2];
	int c[3][2 + 1];
	c[i][i] = i;
	return sizeof buf + sizeof c + sizeof(U) + c[i][i];
}
// CHECK-LABEL: constant_sizes:
// CHECK-NEXT: .L10:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r74 <- (32) %arg1
// CHECK-NEXT: mul.64      %r75 <- %r74, $12
// CHECK-NEXT: add.64      %r76 <- %r75, c
// CHECK-NEXT: mul.64      %r79 <- %r74, $4
// CHECK-NEXT: add.64      %r80 <- %r76, %r79
// CHECK-NEXT: store.32    %arg1 -> 0[%r80]
// CHECK-NEXT: add.64      %r92 <- %r74, $49
// CHECK-NEXT: trunc.32    %r93 <- (64) %r92
// CHECK-NEXT: ret.32      %r93
// LINEAR-LABEL: constant_sizes:
// LINEAR-NEXT: .L10:
// LINEAR-NEXT: <entry-point>
// LINEAR-NEXT: store.32    %arg1 -> 0[i]
// LINEAR-NEXT: load.32     %r71 <- 0[i]
// LINEAR-NEXT: symaddr.64  %r72 <- c
// LINEAR-NEXT: load.32     %r73 <- 0[i]
// LINEAR-NEXT: sext.64     %r74 <- (32) %r73
// LINEAR-NEXT: mul.64      %r75 <- %r74, $12
// LINEAR-NEXT: add.64      %r76 <- %r72, %r75
// LINEAR-NEXT: load.32     %r77 <- 0[i]
// LINEAR-NEXT: sext.64     %r78 <- (32) %r77
// LINEAR-NEXT: mul.64      %r79 <- %r78, $4
// LINEAR-NEXT: add.64      %r80 <- %r76, %r79
// LINEAR-NEXT: store.32    %r71 -> 0[%r80]
// LINEAR-NEXT: symaddr.64  %r81 <- c
// LINEAR-NEXT: load.32     %r82 <- 0[i]
// LINEAR-NEXT: sext.64     %r83 <- (32) %r82
// LINEAR-NEXT: mul.64      %r84 <- %r83, $12
// LINEAR-NEXT: add.64      %r85 <- %r81, %r84
// LINEAR-NEXT: load.32     %r86 <- 0[i]
// LINEAR-NEXT: sext.64     %r87 <- (32) %r86
// LINEAR-NEXT: mul.64      %r88 <- %r87, $4
// LINEAR-NEXT: add.64      %r89 <- %r85, %r88
// LINEAR-NEXT: load.32     %r90 <- 0[%r89]
// LINEAR-NEXT: sext.64     %r91 <- (32) %r90
// LINEAR-NEXT: add.64      %r92 <- $49, %r91
// LINEAR-NEXT: trunc.32    %r93 <- (64) %r92
// LINEAR-NEXT: phisrc.32   %phi6(return) <- %r93
// LINEAR-NEXT: br          .L11

