/* Arrays used where they decay to the address of their first element:
 * under unary *, ->, (*x).m and &*, in arithmetic, comparisons and
 * conditionals, as call arguments and in initializers; global, static,
 * local and member arrays, arrays of arrays, string literals and compound
 * literals. Prints one line per shape and exits with 0. */
#include <stdio.h>

struct T { int c; int arr[3]; };

static int a[2] = { 7, 8 };
static struct T s[2] = { { 1, { 2, 3, 4 } }, { 5, { 6, 7, 8 } } };
static int m[2][3] = { { 1, 2, 3 }, { 4, 5, 6 } };
static int sa[4] = { 10, 20, 30, 40 };
static int *pa = &*sa;
static int *pb = sa + 2;
static const char *text = "xyz";

static struct T make(int base)
{
	struct T t = { base, { base + 1, base + 2, base + 3 } };
	return t;
}

static int first(const int *p)
{
	return *p;
}

static int sum(int *p, int n)
{
	int total = 0;
	while (n-- > 0)
		total += *p++;
	return total;
}

int main(void)
{
	struct T local[2] = { { 11, { 12, 13, 14 } }, { 15, { 16, 17, 18 } } };
	struct T *p = &s[1];
	struct T v = s[0];
	int la[3] = { 3, 1, 2 };
	int failures = 0;

#define SHOW(expr, want) do { \
	long got_ = (long)(expr); \
	printf("%-28s %ld\n", #expr, got_); \
	if (got_ != (want)) \
		failures++; \
} while (0)

	SHOW(*a, 7);
	SHOW(s->c, 1);
	SHOW((*s).c, 1);
	SHOW(local->c, 11);
	SHOW((local + 1)->c, 15);
	SHOW(*local[1].arr, 16);
	SHOW(*p->arr, 6);
	SHOW(*v.arr, 2);
	SHOW(*make(40).arr, 41);
	SHOW(*m[1], 4);
	SHOW(**m, 1);
	SHOW(*(*(m + 1) + 2), 6);
	SHOW(*"ab", 'a');
	SHOW((*(int[]){ 9, 10 }), 9);
	SHOW(*pa + *pb, 40);
	SHOW(&*sa == sa, 1);
	SHOW(*(sa + 3), 40);
	SHOW(la < la + 1, 1);
	SHOW(*(la[0] ? la : sa), 3);
	SHOW(first(la) + first(sa), 13);
	SHOW(sum(sa, 4), 100);
	SHOW(*text + *(text + 2), 'x' + 'z');
	return failures;
}
