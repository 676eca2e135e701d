// Integer arithmetic at every width: wrap-around of unsigned types,
// signed and unsigned division and remainder of negative operands, shifts,
// conversions that truncate and extend, and comparisons of mixed
// signedness after the usual conversions.
#include <stdio.h>

static signed char sc(int v) { return (signed char) v; }
static unsigned short us(int v) { return (unsigned short) v; }

long long mix(int a, unsigned b, long c, unsigned long long d)
{
	return a / 3 + (long long) (b % 7u) - c % 5 + (long long) (d >> 61);
}

int main(void)
{
	static const int values[] = { 0, 1, -1, 7, -7, 127, -128, 255, 32767, -32768, 65535,
	                              2147483647, -2147483647 - 1 };
	unsigned n = sizeof values / sizeof values[0];
	unsigned long long sum = 0;
	for (unsigned i = 0; i < n; i++) {
		int v = values[i];
		signed char c = sc(v);
		unsigned char uc = (unsigned char) v;
		short s = (short) v;
		unsigned short u = us(v);
		long long l = (long long) v * 3000000000LL;
		unsigned long long ul = (unsigned long long) (unsigned) v << 7;
		printf("%d: %d %u %d %u %lld %llu\n", v, c, uc, s, u, l, ul);
		printf("  div %d %d %d %d\n", v / 7, v % 7, v / -3, v % -3);
		printf("  udiv %u %u\n", (unsigned) v / 7u, (unsigned) v % 7u);
		printf("  shift %d %u %d %lld\n", v >> 3, (unsigned) v >> 3, c << 2, (long long) v << 33);
		printf("  cmp %d %d %d %d\n", v < 0u, c < uc, s == u, (long) v > -1L);
		sum = sum * 31 + (unsigned long long) v + uc + u;
	}
	unsigned char wrap = 250;
	wrap += 10;
	unsigned short wrap16 = 65530;
	wrap16 += 10;
	printf("wrap %u %u %llu\n", wrap, wrap16, sum);
	printf("mix %lld %lld\n", mix(-100, 4000000000u, -12, ~0ull), mix(99, 3, 12, 1ull << 62));
	return (int) (sum & 63);
}
