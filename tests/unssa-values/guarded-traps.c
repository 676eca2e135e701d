// Operations that trap, each behind the condition that keeps it from
// trapping: a division by zero, the minimum divided by -1, a load through a
// null pointer. The arguments take the guarded paths, so code that computes
// the operation anyway fails.

// VALUES: int divide_unless_zero(int, int): 7 0; 7 2; -9 3; 0 0
int divide_unless_zero(int a, int b)
{
	return b == 0 ? a : a / b;
}

// VALUES: unsigned remainder_if_nonzero(unsigned, unsigned): 7 0; 7 4; 0 0
unsigned remainder_if_nonzero(unsigned a, unsigned b)
{
	return b ? a % b : 0;
}

// VALUES: int quotient_above_one(int, int): 7 0; 7 2; 7 5
int quotient_above_one(int a, int b)
{
	return b != 0 && a / b > 1;
}

// VALUES: int negate_unless_minimum(int): -2147483648; 5; -7
int negate_unless_minimum(int a)
{
	return a == -2147483647 - 1 ? 0 : a / -1;
}

// VALUES: long remainder_unless_minimum(long): -9223372036854775808; 9
long remainder_unless_minimum(long a)
{
	return a == -9223372036854775807L - 1 ? 1 : a % -1 + 2;
}

// Two cases divide alike, the default one does not.
// VALUES: int switch_cases(int, int, int): 1 7 2; 2 7 2; 3 7 0; 1 -7 3
int switch_cases(int x, int a, int b)
{
	switch (x) {
	case 1: return a / b;
	case 2: return a / b + 1;
	default: return 0;
	}
}

// VALUES: int divide_if_nonzero(int, int): 9 0; 9 4; -9 -4
int divide_if_nonzero(int a, int b)
{
	int r;
	if (b)
		r = a / b;
	else
		r = a;
	return r;
}

// VALUES: int load_if_not_null(int, int): 0 5; 1 5
int load_if_not_null(int c, int v)
{
	int x = v;
	int *p = c ? &x : 0;
	return p ? *p : -1;
}

// VALUES: int safe_divisors(int, int): 0 7; 1 7; 1 -2147483648
int safe_divisors(int c, int a)
{
	return (c ? a / 3 : a) + (c ? a % -5 : 0);
}
