// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -fno-optim %s | FileCheck --match-full-lines %s
// The parameters of an old-style definition are passed promoted: char,
// short and _Bool ones as int, float ones as double. Inside the body each
// has its declared type, so the passed value is converted on entry, once,
// and a call of the definition passes the promoted type.

int narrow(c) unsigned char c;
{
	return c;
}

int signed_narrow(s, t) short s; signed char t;
{
	return s + t;
}

double single(x) float x;
{
	return x;
}

long wide(a, b) int a; long b;
{
	return a + b;
}

int changed(c, n) char c; int n;
{
	while (n-- > 0)
		c += 100;
	return c;
}

double caller(float f)
{
	return narrow(511) + single(f);
}
// CHECK-LABEL: caller:
// CHECK-NEXT: .L14:
// CHECK-NEXT: <entry-point>
// CHECK-NEXT: call.32     %r40 <- narrow, $511
// CHECK-NEXT: scvtf.64    %r41 <- (32) %r40
// CHECK-NEXT: fcvtf.64    %r43 <- (32) %arg1
// CHECK-NEXT: call.64     %r44 <- single, %r43
// CHECK-NEXT: fadd.64     %r45 <- %r41, %r44
// CHECK-NEXT: ret.64      %r45
