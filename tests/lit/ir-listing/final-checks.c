// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl %s 2>&1 >/dev/null | FileCheck %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -Wno-shift-count-negative %s 2>&1 >/dev/null | FileCheck --check-prefix=NONEG %s
// RUN: %ir-listing --arch=x86_64 -nostdinc -Wno-decl -Wno-shift-count-negative -Wno-shift-count-overflow %s 2>&1 >/dev/null | FileCheck --check-prefix=NONE %s
// After the optimizer, a shift by a constant at least as wide as its type
// is reported, as negative when the count's top bit within the type's
// width is set; a division of a value by the constant 0 is reported; a
// load outside the object it reads from is reported once.

int too_far(int x)
{
	return x << 40;
// CHECK: final-checks.c:[[@LINE-1]]:21: warning: shift too big (40) for type int
// NONEG: final-checks.c:[[@LINE-2]]:21: warning: shift too big (40) for type int
}

int negative(int x)
{
	return x >> -1;
// CHECK: final-checks.c:[[@LINE-1]]:21: warning: shift count is negative (-1)
// NONEG: final-checks.c:[[@LINE-2]]:21: warning: shift too big (4294967295) for type int
}

long shifted;

void assigned(long x)
{
	x <<= 64;
// CHECK: final-checks.c:[[@LINE-1]]:15: warning: shift too big (64) for type long
// NONEG: final-checks.c:[[@LINE-2]]:15: warning: shift too big (64) for type long
	shifted = x;
}

// Two constants divided by 0 are reported when they fail to fold, before
// the function is linearized.
// CHECK: final-checks.c:[[@LINE+5]]:26: warning: division by zero
int divide(int x, unsigned y)
{
	y %= 0;
// CHECK: final-checks.c:[[@LINE-1]]:14: warning: divide by zero
	return x / 0 + 1 / 0 + y;
// CHECK: final-checks.c:[[@LINE-1]]:20: warning: divide by zero
}

// The arrays are handed to a function, so their loads stay loads.
void fill(int *a);

int outside(void)
{
	int a[4];
	fill(a);
	return a[4] + a[-1] + a[3];
// CHECK: final-checks.c:[[@LINE-1]]:17: warning: invalid access past the end of 'a' (16 16)
// CHECK: final-checks.c:[[@LINE-2]]:24: warning: invalid access below 'a' (-4 16)
}

// The whole offset counts: 2^32 bytes past the start does not wrap back to
// the start.
int far(void)
{
	int a[4];
	fill(a);
	return a[1L << 30];
// CHECK: final-checks.c:[[@LINE-1]]:17: warning: invalid access past the end of 'a' (4294967296 16)
}
// CHECK-NOT: warning
// NONEG-NOT: shift count is negative
// NONE-NOT: shift
