/* Old-style definitions take char, short and float parameters as the
 * promoted int or double their callers pass, and convert them to the
 * declared type on entry. Prints each result and exits with 0 when all
 * are right. */
#include <stdio.h>

static int narrow(c)
	unsigned char c;
{
	return c;
}

static int signed_narrow(s, t)
	short s;
	signed char t;
{
	return s * 1000 + t;
}

static double single(x)
	float x;
{
	return x * 4;
}

static int changed(c, n)
	char c;
	int n;
{
	while (n-- > 0)
		c += 100;
	return c;
}

static int wrong;

static void expect(const char *what, long got, long want)
{
	printf("%s = %ld\n", what, got);
	if (got != want)
		wrong++;
}

int main(void)
{
	expect("narrow(511)", narrow(511), 255);
	expect("narrow(-1)", narrow(-1), 255);
	expect("signed_narrow(70000, 300)", signed_narrow(70000, 300), 4464044);
	/* 0.1 as a float is 0.100000001490116..., times 4 times 1e9 */
	expect("single(0.1) * 1e9", (long)(single(0.1) * 1e9), 400000005);
	expect("single(1e40) is infinite", single(1e40) > 1e300, 1);
	expect("changed(100, 3)", changed(100, 3), -112);
	return wrong;
}
