// GNU forms: statement expressions (their last expression is the value, and
// their locals are their own), the conditional with the middle operand left
// out (the condition is evaluated once), and case ranges, negative ones too.
#include <stdio.h>

static int calls;

static int next(void) { return calls++; }

static int classify(int x)
{
	switch (x) {
	case 1 ... 3:
		return 10;
	case 7:
		return 70;
	case -5 ... -1:
		return -1;
	case 'a' ... 'c':
		return 'a';
	default:
		return 0;
	}
}

static long long wide(long long x)
{
	switch (x) {
	case -3000000000LL ... -2000000000LL:
		return 1;
	case 4000000000LL ... 4000000001LL:
		return 2;
	}
	return 0;
}

int main(void)
{
	int grid[4] = { 3, 5, 8, 13 };
	int t = 100;
	int s = ({ int t = grid[2]; t * 2; }) + t;
	int m = ({ int acc = 0; for (int i = 0; i < 4; i++) acc += grid[i]; acc; });
	int first = next() ?: 42;   // 0: the right operand
	int second = next() ?: 42;  // 1: the condition's own value, evaluated once
	printf("%d %d %d %d %d\n", s, m, first, second, calls);
	for (int k = -6; k < 9; k++)
		printf("%d,", classify(k));
	printf(" %d %d\n", classify('b'), classify('d'));
	printf("%lld %lld %lld %lld\n", wide(-2500000000LL), wide(4000000001LL), wide(4000000002LL),
	       wide(-1999999999LL));
	return s & 0x7f;
}
