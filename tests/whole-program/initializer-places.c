// Where positional initializer entries go: past a designator that names a
// member of an unnamed struct or union they go on inside it, then after it;
// entries past the end of a full list are dropped, every one of them; an
// unnamed bit-field takes no entry; a value lands on the first scalar of
// an aggregate written without braces.
#include <stdio.h>

struct s { int a; struct { int b, c; }; int d; };
struct t { int a; union { struct { short lo, hi; }; int w; }; int e; };
struct u { int a, b; };
struct bits { int a; int : 3; int d; };
struct p { int x, y; };
struct q { struct p a; int z; };
struct m { char s[4]; int x; };
struct n { struct m in; int y; };
struct g { int v[3]; int w; };

int main(void)
{
	struct s x = { .b = 2, 3, 4 };
	struct t y = { .hi = 5, 6, .a = 1, 2 };
	struct u z = { 1, 2, 3, 4 };
	int arr[2] = { 5, 6, 7, 8 };
	struct bits bf = { 1, 4 };
	struct p ps[2] = { 1, 2, 3, 4 };
	struct q c = { 1, 2, 3 };
	struct n b = { "ab", 2, 3 };
	struct g f = { .v[1] = 1, 2, 3 };
	printf("%d %d %d %d\n", x.a, x.b, x.c, x.d);
	printf("%d %d %d %d\n", y.a, y.lo, y.hi, y.e);
	printf("%d %d %d %d\n", z.a, z.b, arr[0], arr[1]);
	printf("%d %d\n", bf.a, bf.d);
	printf("%d %d %d %d\n", ps[0].x, ps[0].y, ps[1].x, ps[1].y);
	printf("%d %d %d\n", c.a.x, c.a.y, c.z);
	printf("%s %d %d\n", b.in.s, b.in.x, b.y);
	printf("%d %d %d %d\n", f.v[0], f.v[1], f.v[2], f.w);
	return 0;
}
