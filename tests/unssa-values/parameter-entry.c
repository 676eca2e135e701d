// What a function does on entry to its parameters: an old-style parameter
// narrower than int arrives as an int and is converted to its declared
// type once; the size expressions of variably modified parameters are
// evaluated in parameter order, outermost first.

// VALUES: int narrow(int): 511; -1; 255; 256
int narrow(c) unsigned char c;
{
	return c;
}

// VALUES: int signed_narrow(int, int): 70000 300; -32769 128; 5 -3
int signed_narrow(s, t) short s; signed char t;
{
	return s * 1000 + t;
}

// VALUES: int changed_in_body(int, int): 100 3; -100 1; 0 0
int changed_in_body(c, n) char c; int n;
{
	while (n-- > 0)
		c += 100;
	return c;
}

// The array parameters are passed as a null pointer (a long 0 here).

// VALUES: int size_side_effect(int, long): 10 0; -1 0
int size_side_effect(int i, int a[i++])
{
	return i;
}

// VALUES: int size_order(int, int, long, long, long): 1 2 0 0 0; 10 -4 0 0 0
int size_order(int i, int j, int (*p)[i++], int q[j *= 2][i += 3], int r[i *= j])
{
	return i * 100 + j;
}
