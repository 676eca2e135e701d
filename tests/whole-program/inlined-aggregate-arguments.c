// The result of an inline function, a struct initialized with nested
// braced lists, passed on to another inline function: every member gets
// the value its place in the list gives it.
#include <stdio.h>

struct p { int r, c; };
struct s { int a; int b; struct p e; int v[3]; int z; };

static inline struct s make(int x)
{
	struct s v = { x, x + 1, { x * 2, 7 }, { 3, x, 4 }, x - 3 };
	return v;
}

static inline struct s remake(int x)
{
	struct s v = { .e = { 1, 2 }, .e.c = x, .v = { [2] = 9, [0] = x }, .z = 5 };
	return v;
}

static inline int sum(struct s v)
{
	return v.a + 10 * v.b + 100 * v.e.r + 1000 * v.e.c + 10000 * (v.v[0] + v.v[1] + v.v[2]) + 100000 * v.z;
}

static inline struct s twice(struct s v)
{
	v.a *= 2;
	v.e.c += v.v[1];
	return v;
}

int main(void)
{
	for (int x = 0; x < 3; x++) {
		struct s t = twice(make(x));
		printf("%d %d %d %d\n", sum(make(x)), sum(remake(x)), sum(twice(remake(x))), sum(t));
		printf("%d %d %d %d %d %d %d %d\n", t.a, t.b, t.e.r, t.e.c, t.v[0], t.v[1], t.v[2], t.z);
	}
	return 0;
}
