// Logical operators and conditional expressions with side effects: only
// the operands that C evaluates may run, in order.
#include <stdio.h>

static int calls;
static int trace(int v) { calls = calls * 10 + v; return v; }

int main(void)
{
	int a = trace(1) && trace(0) && trace(2);
	int b = trace(0) || trace(3) || trace(4);
	int c = trace(5) ? trace(6) : trace(7);
	int d = (trace(0), trace(8)) ? 1 : trace(9);
	printf("%d %d %d %d %d\n", a, b, c, d, calls);
	int v[5] = { 1, 0, 2, 0, 3 };
	int n = 0;
	for (int i = 0; i < 5; i++)
		n += v[i] && v[i] % 2 ? v[i] : !v[i] ? -1 : 0;
	unsigned u = 5;
	long l = u > -1 ? 1 : 2;          // -1 converts to unsigned
	int m = (n > 0) ? (u < 10 ? 'y' : 'n') : '?';
	printf("%d %ld %c\n", n, l, m);
	return a + b * 2 + c * 4 + d * 8;
}
