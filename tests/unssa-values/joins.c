// Values that meet at joins: if/else, nested conditions, conditional
// expressions, logical operators, switches and several returns.

// VALUES: int if_else(int): -3; 0; 4
int if_else(int a)
{
	int x;
	if (a > 0)
		x = a * 2;
	else
		x = 7 - a;
	return x + 1;
}

// VALUES: int nested_joins(int, int): 0 0; 0 5; 3 0; 3 5; -2 -2
int nested_joins(int a, int b)
{
	int x, y = b;
	if (a) {
		if (b > 1)
			x = 1, y = a;
		else
			x = 2;
	} else {
		x = a + b;
		if (b)
			y = x * 3;
	}
	return x * 100 + y;
}

// VALUES: int conditional_expressions(int, int): 0 0; 1 0; 0 1; 5 -5
int conditional_expressions(int a, int b)
{
	int m = a > b ? a : b;
	int n = (a && b) || a + b == 0 ? 11 : 13;
	return (a ? m : n) * 100 + (b ? n : m);
}

// VALUES: unsigned several_returns(unsigned): 0; 1; 2; 3; 99
unsigned several_returns(unsigned k)
{
	switch (k) {
	case 0: return 10;
	case 1:
	case 2: return k * 7;
	}
	if (k > 50)
		return k - 50;
	return 3;
}

// VALUES: int switch_ranges(int): -5; 0; 3; 7; 12; 40
int switch_ranges(int v)
{
	int r = 0;
	switch (v) {
	case -10 ... -1: r = 1; break;
	case 0: r = 2; break;
	case 1 ... 5: r = v * v; break;
	case 6: case 7: r = 9;
	case 8: r += 100; break;
	default: r = -1;
	}
	return r;
}

// VALUES: long mixed_widths(short, unsigned char, long): -3 200 5; 1000 7 -9; 0 255 0
long mixed_widths(short s, unsigned char c, long l)
{
	long r = s < c ? (long)s * c : l - c;
	if ((unsigned short)s > 1000u)
		r = -r;
	return r + (l > 0 ? l : -l);
}
