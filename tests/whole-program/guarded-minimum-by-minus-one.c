// The signed minimum divided by -1 traps on the machine like a division by
// zero; each such division here sits behind a test of the minimum.
// Expected: exit status 0; prints "-4294967286".
int printf(const char *format, ...);

static int negated(int a) { return a == -2147483647 - 1 ? 0 : a / -1; }
static long remainder_plus_two(long a) { return a == -9223372036854775807L - 1 ? 1 : a % -1 + 2; }
static int divided(int a, int b) { return b == -1 && a == -2147483647 - 1 ? -1 : b ? a / b : 0; }

int main(void)
{
	static const int values[] = { -2147483647 - 1, -1, 0, 1, 2147483647 };
	long long sum = 0;
	for (int i = 0; i < 5; i++) {
		sum += negated(values[i]);
		sum += remainder_plus_two(values[i] == -2147483647 - 1 ? -9223372036854775807L - 1 : values[i]);
		for (int j = 0; j < 5; j++)
			sum += divided(values[i], values[j]);
	}
	printf("%lld\n", sum);
	return 0;
}
