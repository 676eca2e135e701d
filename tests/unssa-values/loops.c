// Loops whose variables are read after their next value is computed, and
// loops that carry several variables at once.

// VALUES: int sum_post_increment(int, int): 0 10; 3 3; -5 7; 9 2; 0 1
int sum_post_increment(int i, int n)
{
	int s = 0;
	while (i < n)
		s += i++;
	return s;
}

// VALUES: int sum_pre_increment(int, int): 0 10; 3 3; -5 7
int sum_pre_increment(int i, int n)
{
	int s = 0;
	while (i < n)
		s += ++i;
	return s;
}

// VALUES: int old_and_new(int): 0; 1; 5; 13
int old_and_new(int n)
{
	int i = 0, acc = 0;
	do {
		int old = i;
		i = i + 3;
		acc = acc * 7 + old - i;
	} while (i < n);
	return acc + i;
}

// VALUES: unsigned countdown(unsigned): 0; 1; 10; 4000000000
unsigned countdown(unsigned n)
{
	unsigned steps = 0, k = n;
	while (k > 3)
		k = k / 2, steps += k;
	return steps * 16 + k;
}

// VALUES: long factorial(int): 0; 1; 5; 20
long factorial(int n)
{
	long f = 1;
	for (int i = 2; i <= n; i++)
		f *= i;
	return f;
}

// VALUES: int collatz(int): 1; 6; 27; 97
int collatz(int n)
{
	int steps = 0;
	while (n != 1) {
		if (n & 1)
			n = 3 * n + 1;
		else
			n = n / 2;
		steps++;
	}
	return steps;
}

// VALUES: int nested_loops(int, int): 0 0; 3 4; 5 1; 7 7
int nested_loops(int rows, int cols)
{
	int total = 0;
	for (int r = 0; r < rows; r++) {
		int line = r;
		for (int c = 0; c < cols; c++)
			line = line * 3 + c - r;
		total ^= line + r;
	}
	return total;
}

// VALUES: int break_and_continue(int): 0; 9; 30; 100
int break_and_continue(int n)
{
	int s = 0, i = 0;
	for (;;) {
		i++;
		if (i % 3 == 0)
			continue;
		if (i > n)
			break;
		s += i * (i & 1 ? 2 : 5);
	}
	return s * 100 + i;
}

// VALUES: int gcd(int, int): 12 18; 17 5; 100 75; 7 0
int gcd(int a, int b)
{
	while (b != 0) {
		int t = a % b;
		a = b;
		b = t;
	}
	return a;
}

// VALUES: long fibonacci(int): 0; 1; 2; 10; 50
long fibonacci(int n)
{
	long a = 0, b = 1;
	while (n-- > 0) {
		long next = a + b;
		a = b;
		b = next;
	}
	return a;
}

// VALUES: int loop_with_switch(int): 0; 4; 11; 25
int loop_with_switch(int n)
{
	int x = 1, y = 0;
	for (int i = 0; i < n; i++) {
		switch (i % 4) {
		case 0: x += y; break;
		case 1: y = x - y; break;
		case 2: x = y * 2; y = x + 1; break;
		default: { int t = x; x = y; y = t; }
		}
	}
	return x * 1000 + y;
}

// VALUES: int old_value_after_loop(int, int): 7 100; 7 5; 12 2; 9 0; -6 -1
int old_value_after_loop(int i, int n)
{
	int old;
	do {
		old = i;
		if (i & 1)
			i = i * 3;
		else
			i = i / 2;
	} while (i > n);
	return old;
}

// VALUES: int step_down(int): 0; 8; 9; 30
int step_down(int n)
{
	while (n > 7)
		n -= 2;
	return n;
}
