// Stores through pointers that alias locals, globals and array elements:
// a load after such a store must see it, however the optimizer forwards
// and removes memory operations.
#include <stdio.h>

int global;
int table[4];

static void set(int *p, int v) { *p = v; }

static int through(int *a, int *b)
{
	*a = 1;
	*b = 2;
	return *a;              // 2 when a == b
}

static int shadow(int i, int j)
{
	int local[3] = { 10, 20, 30 };
	int *p = &local[i];
	int before = local[j];
	*p += 5;
	return before * 100 + local[j];
}

struct pair { int a, b; };

static int fields(struct pair *p, int *q)
{
	p->a = 7;
	*q = 9;                 // may be p->a or p->b
	return p->a * 10 + p->b;
}

int main(void)
{
	int x = 0;
	set(&x, 4);
	int *g = &global;
	*g = 3;
	set(&global, global + x);
	table[1] = 5;
	int *t = table + 1;
	*t *= 3;
	struct pair pr = { 0, 0 };
	// Calls with side effects run one at a time: the order in which a
	// call's arguments are evaluated is not fixed.
	printf("%d %d %d\n", x, global, table[1]);
	int same = through(&x, &x);
	int other = through(&x, &global);
	printf("%d %d %d %d %d\n", same, other, x, shadow(1, 1), shadow(0, 2));
	int first = fields(&pr, &pr.a);
	int second = fields(&pr, &pr.b);
	printf("%d %d\n", first, second);
	char bytes[8] = { 0 };
	int *as_int = (int *) (void *) bytes;
	*as_int = 0x01020304;
	printf("%d %d %d\n", bytes[0], bytes[3], bytes[4]);
	return x + global;
}
