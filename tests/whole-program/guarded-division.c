// Divisions and remainders behind the conditions that keep them from
// trapping: in conditional expressions, behind && and ||, in some cases of
// a switch, in both arms of an if. Every guard is taken with a zero
// divisor, so a division made unconditional traps.
// Expected: exit status 0; prints "0: 116", "1: 4294967693", "2: 4", "3: 24",
// "4: 14", "5: 3" and "6: 33", one a line.
int printf(const char *format, ...);

static int quotient_or_self(int a, int b) { return b == 0 ? a : a / b; }
static unsigned remainder_or_zero(unsigned a, unsigned b) { return b ? a % b : 0u; }
static int quotient_above_one(int a, int b) { return b != 0 && a / b > 1; }
static int zero_or_even_quotient(int a, int b) { return b == 0 || (a / b) % 2 == 0; }
static long long wide_quotient(long long a, long long b) { return b ? a / b : -1; }

static int by_case(int x, int a, int b)
{
	switch (x) {
	case 1: return a / b;
	case 2: return a / b + 1;
	case 3: return a % b;
	default: return -1;
	}
}

static int both_arms(int c, int a, int b)
{
	int r;
	if (b == 0)
		return 0;
	if (c)
		r = a / b + 1;
	else
		r = (a / b) * 3;
	return r;
}

int main(void)
{
	static const int values[] = { 0, 1, -1, 3, -7, 100 };
	const int count = sizeof values / sizeof values[0];
	long long sums[7] = { 0 };
	for (int i = 0; i < count; i++) {
		for (int j = 0; j < count; j++) {
			int a = values[i], b = values[j];
			sums[0] += quotient_or_self(a, b);
			sums[1] += remainder_or_zero((unsigned)a, (unsigned)b);
			sums[2] += quotient_above_one(a, b);
			sums[3] += zero_or_even_quotient(a, b);
			sums[4] += wide_quotient(a, b);
			sums[5] += by_case(b ? 1 + (i + j) % 3 : 4 + i, a, b);
			sums[6] += both_arms(i & 1, a, b);
		}
	}
	for (int k = 0; k < 7; k++)
		printf("%d: %lld\n", k, sums[k]);
	return 0;
}
