/* The size expressions of variably modified parameters run on entry, in
 * parameter order and outermost first; the sizes in the parameters of a
 * function type do not run. Prints each result and exits with 0 when all
 * are right. */
#include <stdio.h>

static int sub(int i, int a[i++])
{
	return i + a[0];
}

static int ordered(int i, int j, int (*p)[i++], int q[j *= 2][i += 3], int r[i *= j])
{
	return i * 100 + j + (p != 0) + (q != 0) + (r != 0);
}

static int counter;

static int next(void)
{
	return ++counter;
}

static int calls(int n, int a[next()][n + next()])
{
	return counter * 10 + n;
}

static int not_evaluated(int i, int (*f)(int b[i++]))
{
	return i + (f != 0);
}

int main(void)
{
	int one[1] = { 5 };
	int wrong = 0;
	int got;

	got = sub(10, one);
	printf("sub(10, one) = %d\n", got);
	wrong += got != 16;
	got = ordered(1, 2, 0, 0, 0);
	printf("ordered(1, 2, 0, 0, 0) = %d\n", got);
	wrong += got != 2004;
	got = calls(3, 0);
	printf("calls(3, 0) = %d\n", got);
	wrong += got != 23;
	got = not_evaluated(7, 0);
	printf("not_evaluated(7, 0) = %d\n", got);
	wrong += got != 7;
	return wrong;
}
