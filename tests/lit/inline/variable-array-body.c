// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -Wno-vla %s | FileCheck --match-full-lines %s
// Types are not copied with an inlined body, and a variably modified type
// holds the sizes of the one body it is declared in. An inline function
// with such types is never inlined: its calls stay calls, and its own body
// is listed for them. Sizes that are constant do not keep a function from
// being inlined.

static inline int local_rows(int n, int k)
{
	int m[k][n];
	return sizeof m[0] * 10 + sizeof m;
}

static inline int parameter_rows(int n, int (*p)[n])
{
	return sizeof *p;
}

static inline int type_name(int n)
{
	return sizeof(int[n]);
}

static inline int constant_rows(int k)
{
	char buf[sizeof(int) * 2];
	buf[0] = (char)k;
	return sizeof buf + buf[0];
}

int caller(int x)
{
	return local_rows(x, 2) + local_rows(3, x) + parameter_rows(x, (void *)0) + type_name(x) +
	       constant_rows(x);
}
// CHECK-LABEL: caller:
// CHECK-NEXT: .L0:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call.32     %r2 <- local_rows, %arg1, $2
// CHECK-NEXT: call.32     %r4 <- local_rows, $3, %arg1
// CHECK-NEXT: add.32      %r5 <- %r2, %r4
// CHECK-NEXT: call.32     %r7 <- parameter_rows, %arg1, $0
// CHECK-NEXT: add.32      %r8 <- %r5, %r7
// CHECK-NEXT: call.32     %r10 <- type_name, %arg1
// CHECK-NEXT: add.32      %r11 <- %r8, %r10
// CHECK-NEXT: trunc.8     %r14 <- (32) %arg1
// CHECK-NEXT: sext.64     %r16 <- (8) %r14
// CHECK-NEXT: add.64      %r17 <- %r16, $8
// CHECK-NEXT: trunc.32    %r18 <- (64) %r17
// CHECK-NEXT: # call      %r19 <- constant_rows, %r12
// CHECK-NEXT: add.32      %r20 <- %r11, %r18
// CHECK-NEXT: ret.32      %r20
// CHECK-LABEL: local_rows:
// CHECK-NEXT: .L3:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r23 <- (32) %arg2
// CHECK-NEXT: sext.64     %r25 <- (32) %arg1
// CHECK-NEXT: mul.64      %r33 <- %r25, $40
// CHECK-NEXT: mul.64      %r36 <- %r25, $4
// CHECK-NEXT: mul.64      %r37 <- %r23, %r36
// CHECK-NEXT: add.64      %r38 <- %r33, %r37
// CHECK-NEXT: trunc.32    %r39 <- (64) %r38
// CHECK-NEXT: ret.32      %r39
// CHECK-LABEL: parameter_rows:
// CHECK-NEXT: .L5:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r42 <- (32) %arg1
// CHECK-NEXT: mul.64      %r45 <- %r42, $4
// CHECK-NEXT: trunc.32    %r46 <- (64) %r45
// CHECK-NEXT: ret.32      %r46
// CHECK-LABEL: type_name:
// CHECK-NEXT: .L7:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: sext.64     %r49 <- (32) %arg1
// CHECK-NEXT: mul.64      %r50 <- %r49, $4
// CHECK-NEXT: trunc.32    %r51 <- (64) %r50
// CHECK-NEXT: ret.32      %r51
