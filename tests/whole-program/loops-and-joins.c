// Loops whose variables swap and carry across iterations, break and
// continue, loops inside switches and switches inside loops with
// fall-through, goto out of nested loops, and joins of several paths.
#include <stdio.h>

static unsigned collatz(unsigned n)
{
	unsigned steps = 0;
	while (n != 1) {
		n = n % 2 ? 3 * n + 1 : n / 2;
		steps++;
	}
	return steps;
}

static int swaps(int a, int b, int n)
{
	for (int i = 0; i < n; i++) {
		int t = a;
		a = b + i;
		b = t;
		if (a > 100)
			break;
		if (b % 3 == 0)
			continue;
		a -= 1;
	}
	return a * 1000 + b;
}

static int machine(const char *s)
{
	int state = 0, count = 0;
	for (; *s; s++) {
		switch (state) {
		case 0:
			if (*s == 'a')
				state = 1;
			break;
		case 1:
			if (*s == 'b') {
				state = 2;
				break;
			}
			/* fall through */
		case 2:
			count += *s == 'c';
			state = *s == 'a';
			break;
		default:
			return -1;
		}
	}
	return count * 10 + state;
}

static int find(int grid[4][4], int want)
{
	int r, c;
	for (r = 0; r < 4; r++)
		for (c = 0; c < 4; c++)
			if (grid[r][c] == want)
				goto found;
	return -1;
found:
	return r * 4 + c;
}

int main(void)
{
	int grid[4][4];
	for (int i = 0; i < 16; i++)
		grid[i / 4][i % 4] = i * 7 % 16;
	printf("%u %u\n", collatz(27), collatz(97));
	printf("%d %d %d\n", swaps(1, 2, 10), swaps(5, 9, 3), swaps(0, 0, 0));
	printf("%d %d %d\n", machine("abcac"), machine("aacbc"), machine("xabcabcc"));
	printf("%d %d\n", find(grid, 9), find(grid, 99));
	int sum = 0, i = 0;
	do {
		sum += i;
		i += 3;
	} while (i < 30);
	return sum;
}
