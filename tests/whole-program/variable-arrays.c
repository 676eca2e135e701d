/* The size of a variably modified type is computed once, where its
 * declaration is reached: local arrays, pointers to arrays, typedefs,
 * parameters, several dimensions. sizeof, indexing and pointer arithmetic
 * over the type use that size, whatever its variables hold later. Prints
 * each result and exits with 0 when all are right. */
#include <stdio.h>
#include <string.h>

static int wrong;

static void expect(const char *what, long got, long want)
{
	printf("%s = %ld\n", what, got);
	if (got != want)
		wrong++;
}

static long local(int n)
{
	int a[n++];
	n *= 10;
	return n + (long)sizeof a;
}

static long typedef_size(int n)
{
	typedef short T[n++];
	T t;
	n = 100;
	return (long)sizeof(T) * 1000 + (long)sizeof t + n;
}

static long parameter(int n, int (*p)[n++])
{
	return n * 100 + (long)sizeof *p;
}

/* Fills a table of a rows of b, reads it back through the rows. */
static long table(int a, int b)
{
	int m[a][b];
	for (int i = 0; i < a; i++)
		for (int j = 0; j < b; j++)
			m[i][j] = i * 10 + j;
	b = 1;
	long sum = 0;
	for (int i = 0; i < a; i++)
		sum += m[i][i % 3] * (i + 1);
	return sum * 1000 + (long)sizeof m + (long)sizeof m[1];
}

/* A row pointer steps by the row's size. */
static long row_steps(int n, int k)
{
	int m[6][n];
	int (*p)[n] = m;
	n = 1000;
	memset(m, 0, sizeof m);
	p += k;
	(*p)[1] = 7;
	p++;
	--p;
	return (p - m) * 100 + m[k][1];
}

/* A parameter row pointer, walked over the caller's table. */
static int column_sum(int rows, int cols, int (*t)[cols], int c)
{
	int sum = 0;
	for (int (*row)[cols] = t; row < t + rows; row++)
		sum += (*row)[c];
	return sum;
}

/* Each pass of the loop declares the array again, with the size of the
 * moment. */
static long in_loop(int n)
{
	long total = 0;
	for (int i = 0; i < 3; i++) {
		char a[n + i];
		total = total * 100 + (long)sizeof a;
	}
	return total;
}

/* An operand of variable size is evaluated. */
static long sizeof_operand(int n, int i)
{
	int m[3][n];
	long s = (long)sizeof(m[i++]);
	return s * 100 + i;
}

static inline int inline_rows(int n, int k)
{
	int m[k][n];
	return (int)(sizeof m[0] * 10 + sizeof m);
}

int main(void)
{
	int grid[4][3];
	int row[3];
	for (int i = 0; i < 4; i++)
		for (int j = 0; j < 3; j++)
			grid[i][j] = i + j * 100;

	expect("local(5)", local(5), 80);
	expect("typedef_size(3)", typedef_size(3), 6106);
	expect("parameter(3, &row)", parameter(3, &row), 412);
	expect("table(4, 5)", table(4, 5), 208100);
	expect("row_steps(3, 2)", row_steps(3, 2), 207);
	expect("column_sum(4, 3, grid, 2)", column_sum(4, 3, grid, 2), 806);
	expect("in_loop(4)", in_loop(4), 40506);
	expect("sizeof_operand(4, 1)", sizeof_operand(4, 1), 1602);
	expect("inline_rows(3, 2) + inline_rows(2, 3)",
	       inline_rows(3, 2) + inline_rows(2, 3), 144 + 104);
	return wrong;
}
