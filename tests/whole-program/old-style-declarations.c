/* Old-style definitions after a declaration without a prototype, called
 * before and after the definition, and old-style declarations whose
 * array sizes use the parameters declared before them. Prints each result
 * and exits with 0 when all are right. */
#include <stdio.h>

static int wrong;

static void expect(const char *what, long got, long want)
{
	printf("%s = %ld\n", what, got);
	if (got != want)
		wrong++;
}

static int forward();
static long scale();

static int early(void)
{
	return forward(300) + (int)scale(3, 2.5f);
}

static int forward(c)
	char c;
{
	return c * 2;
}

static long scale(n, f)
	int n;
	float f;
{
	return (long)(n * f * 10);
}

/* Sums column c of a table of n rows of m. */
static int column(n, m, t, c)
	int n, m;
	int (*t)[m];
	int c;
{
	int sum = 0;
	for (int i = 0; i < n; i++)
		sum += t[i][c];
	return sum;
}

/* The row size is the converted char, read before the body runs. */
static int row_bytes(k, p)
	unsigned char k;
	short (*p)[k];
{
	k = 1;
	return (int)sizeof *p + k;
}

int main(void)
{
	int table[3][4];
	short rows[2][4];
	for (int i = 0; i < 3; i++)
		for (int j = 0; j < 4; j++)
			table[i][j] = i * 10 + j;

	expect("early()", early(), 88 + 75);
	expect("forward(65)", forward(65), 130);
	expect("column(3, 4, table, 2)", column(3, 4, table, 2), 36);
	expect("row_bytes(260, rows)", row_bytes(260, rows), 9);
	return wrong;
}
