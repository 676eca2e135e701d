// The size of a variably modified type is computed once, where its
// declaration is reached; sizeof and pointer arithmetic over the type use
// that saved size, whatever the size's variables hold later.

// VALUES: int local_size(int): 1; 5; 17
int local_size(int n)
{
	int a[n++];
	n *= 10;
	return n + (int)sizeof a;
}

// VALUES: int typedef_size(int): 1; 3; 9
int typedef_size(int n)
{
	typedef short T[n++];
	T t;
	n = 100;
	return n + (int)sizeof(T) * 1000 + (int)sizeof t;
}

// VALUES: int rows(int, int, int, int): 3 4 2 3; 5 2 4 1; 2 7 1 6
int rows(int a, int b, int i, int j)
{
	int m[a][b];
	for (int r = 0; r < a; r++)
		for (int c = 0; c < b; c++)
			m[r][c] = r * 10 + c;
	b = 1;
	a = 1;
	return m[i][j] * 1000 + (int)sizeof m * 10 + (int)sizeof m[0];
}

// VALUES: int row_steps(int, int): 3 2; 5 4; 2 1
int row_steps(int n, int k)
{
	int m[6][n];
	int (*p)[n] = m;
	n = 1000;
	p += k;
	p++;
	--p;
	return (int)(p - m) * 100 + (int)((char *)p - (char *)m);
}

// VALUES: int in_loop(int): 1; 4
int in_loop(int n)
{
	int total = 0;
	for (int i = 0; i < 3; i++) {
		char a[n + i];
		total = total * 100 + (int)sizeof a;
	}
	return total;
}

// VALUES: int in_one_declaration(int): 2; 6
int in_one_declaration(int n)
{
	char a[n++], b[n++];
	int after = n;
	return (int)sizeof a * 10000 + (int)sizeof b * 100 + after;
}

// The pointer parameter is passed as a null pointer (a long 0 here).

// VALUES: int pointer_parameter(int, long): 2 0; 10 0
int pointer_parameter(int n, int (*p)[n++])
{
	return n * 100 + (int)sizeof *p;
}

// VALUES: int type_name(int): 3; 8
int type_name(int n)
{
	int size = (int)sizeof(int[n++]);
	return size * 100 + n;
}

// VALUES: int constant_sizes(int): 0; 7
int constant_sizes(int n)
{
	char buf[sizeof(int) * 2];
	int m[2 + 1][n + 1];
	buf[0] = (char)n;
	return buf[0] + (int)sizeof buf * 10 + (int)sizeof m * 100;
}

// An operand of variable size is evaluated.
// VALUES: int sizeof_operand(int, int): 2 0; 5 2
int sizeof_operand(int n, int i)
{
	int m[3][n];
	int s = (int)sizeof(m[i++]);
	return s * 100 + i;
}
