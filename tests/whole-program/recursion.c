// Recursion: a function calling itself, two calling each other, and a
// chain deep enough that the interpreter must not keep it on its own stack.
#include <stdio.h>

static int fib(int n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

static int is_odd(unsigned n);
static int is_even(unsigned n) { return n == 0 ? 1 : is_odd(n - 1); }
static int is_odd(unsigned n) { return n == 0 ? 0 : is_even(n - 1); }

static unsigned ackermann(unsigned m, unsigned n)
{
	if (m == 0)
		return n + 1;
	if (n == 0)
		return ackermann(m - 1, 1);
	return ackermann(m - 1, ackermann(m, n - 1));
}

// Each level keeps an array in memory, so every frame has locals of its own.
static long deep(int n, long carry)
{
	int local[4] = { n, n * 2, n * 3, n * 4 };
	if (n == 0)
		return carry;
	return deep(n - 1, carry + local[n % 4]) + local[0] % 3;
}

int main(void)
{
	printf("fib %d %d\n", fib(10), fib(20));
	printf("parity %d %d %d\n", is_even(10), is_odd(7), is_even(1001));
	printf("ackermann %u %u\n", ackermann(2, 3), ackermann(3, 3));
	printf("deep %ld\n", deep(20000, 0));
	return fib(7);
}
