// Function pointers: a table of them in an initialized global (the object
// file's relocations point at the functions), pointers passed as
// arguments and kept in structs, and a call through a pointer loaded from
// memory.
#include <stdio.h>

typedef int (*binary)(int, int);

static int add(int a, int b) { return a + b; }
static int sub(int a, int b) { return a - b; }
static int mul(int a, int b) { return a * b; }
int keep_left(int a, int b) { (void) b; return a; }

binary table[] = { add, sub, mul, keep_left };

struct op { const char *name; binary fn; };
static const struct op ops[] = { { "add", add }, { "mul", mul }, { "left", keep_left } };

static int fold(const int *v, int n, binary fn, int start)
{
	for (int i = 0; i < n; i++)
		start = fn(start, v[i]);
	return start;
}

static void sort(int *v, int n, int (*less)(int, int))
{
	for (int i = 1; i < n; i++)
		for (int j = i; j > 0 && less(v[j], v[j - 1]); j--) {
			int t = v[j];
			v[j] = v[j - 1];
			v[j - 1] = t;
		}
}

static int less_than(int a, int b) { return a < b; }
static int more_than(int a, int b) { return a > b; }

int main(void)
{
	int v[6] = { 5, -2, 9, 0, 3, 3 };
	for (unsigned i = 0; i < sizeof table / sizeof table[0]; i++)
		printf("table[%u] %d\n", i, fold(v, 6, table[i], 1));
	for (unsigned i = 0; i < 3; i++)
		printf("%s %d\n", ops[i].name, ops[i].fn(6, 7));
	sort(v, 6, less_than);
	printf("%d %d %d %d %d %d\n", v[0], v[1], v[2], v[3], v[4], v[5]);
	sort(v, 6, more_than);
	printf("%d %d %d %d %d %d\n", v[0], v[1], v[2], v[3], v[4], v[5]);
	binary chosen = v[0] > 5 ? mul : add;
	return chosen(2, 3) + (table[1] == sub) + (ops[0].fn == add);
}
