// Pointers whose targets differ only in qualifiers compare, subtract and
// meet in a conditional without complaint; different targets do not.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s

typedef unsigned char u8;

int same(u8 *buffer)
{
	const u8 *a = buffer;
	u8 *b = buffer;
	volatile u8 *c = buffer;
	const u8 *p = a < b ? a : b;
	return (a == b) + (int)(b - a) + (c != b) + (p == a);
}

int different(int *i, double *d)
{
	return i == d;
}

// The file is checked before anything is listed; the only error is the
// comparison of unrelated pointers.
// CHECK-NOT: {{.*}}error{{.*}}
// CHECK: {{.*}}pointer-target-qualifiers.c:18:18: error: incompatible types in comparison expression (different base types):
// CHECK-NEXT: {{.*}}pointer-target-qualifiers.c:18:18:    int *i
// CHECK-NEXT: {{.*}}pointer-target-qualifiers.c:18:18:    double *d
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] same( ... );
// CHECK-NEXT: int extern [addressable] [signed] [toplevel] different( ... );
// CHECK-NOT: {{.}}
