// Structs as values: assignment, arguments and results of every size
// (from two ints to a large array member), and copies into arrays.
#include <stdio.h>

struct pair { int x, y; };
struct mixed { char c; double d; short s; };
struct big { int v[25]; long tail; };

static struct pair swap(struct pair p) { struct pair r = { p.y, p.x }; return r; }
static struct mixed bump(struct mixed m) { m.c++; m.d *= 2; m.s -= 3; return m; }
static struct big fill(int seed)
{
	struct big b;
	for (int i = 0; i < 25; i++)
		b.v[i] = seed * i;
	b.tail = seed * 1000L;
	return b;
}
static long sum(struct big b)
{
	long s = b.tail;
	for (int i = 0; i < 25; i++)
		s += b.v[i];
	return s;
}

struct big global_big;
struct pair pairs[4] = { { 1, 2 }, { 3, 4 } };

int main(void)
{
	struct pair p = swap(pairs[1]);
	pairs[2] = p;
	pairs[3] = pairs[0];
	struct mixed m = { 'a', 1.5, 10 };
	m = bump(bump(m));
	global_big = fill(3);
	struct big local = global_big;
	local.v[24] = 0;
	printf("%d %d %d %d\n", pairs[2].x, pairs[2].y, pairs[3].x, pairs[3].y);
	printf("%c %g %d\n", m.c, m.d, m.s);
	printf("%ld %ld %ld\n", sum(global_big), sum(local), sum(fill(-2)));
	return (int) (sum(local) % 200);
}
