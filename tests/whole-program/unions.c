// Unions: the same bytes read as another type, a struct overlaid on an
// array, and a union passed and returned by value.
#include <stdio.h>

union word { unsigned int u; float f; unsigned char bytes[4]; short halves[2]; };
union wide { long long l; double d; struct { int lo, hi; } parts; };

static union word flip(union word w)
{
	unsigned char t = w.bytes[0];
	w.bytes[0] = w.bytes[3];
	w.bytes[3] = t;
	return w;
}

int main(void)
{
	union word w;
	w.f = 1.5f;
	printf("%08x %d %d\n", w.u, w.bytes[3], w.halves[1]);
	w = flip(w);
	printf("%08x %d\n", w.u, w.halves[0]);
	union wide x = { .d = -2.0 };
	printf("%016llx %d %d\n", (unsigned long long) x.l, x.parts.lo, x.parts.hi);
	x.parts.hi ^= (int) 0x80000000;
	printf("%g\n", x.d);
	union word arr[3] = { { 0x11223344 }, { 0x55667788 } };
	printf("%x %d\n", arr[1].bytes[1], arr[2].halves[0]);
	return w.bytes[0];
}
