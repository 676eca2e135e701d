// An array used under unary *, ->, (*x).m and &*, or in arithmetic, stands
// for the address of its first element: local, global and member arrays,
// arrays of structs and arrays of arrays. Loading the array and using the
// loaded bytes as an address reads the wrong object or none.

struct pair { int c, d; };
struct box { int n; int v[2]; };
int g[3];
struct pair gs[2];

// VALUES: int star_local(int, int): 1 2; -5 9; 0 0
int star_local(int x, int y)
{
	int a[2];
	a[0] = x;
	a[1] = y;
	return *a * 10 + *(a + 1);
}

// VALUES: int arrow_local(int, int): 1 2; -5 9; 7 0
int arrow_local(int x, int y)
{
	struct pair s[2];
	s[0].c = x;
	s[1].c = y;
	s->d = x + y;
	return s->c + (s + 1)->c * 3 + (*s).d * 5;
}

// VALUES: int arrow_initialized(int): 0; 4; -3
int arrow_initialized(int x)
{
	struct pair s[1] = { { 7, 8 } };
	return s->c * x + s->d;
}

// VALUES: int global_arrays(int): 0; 3; -11
int global_arrays(int x)
{
	g[0] = x;
	g[1] = 5;
	gs[0].c = x * 2;
	gs[1].c = 9;
	return *g + gs->c * 100 + *(g + 1) * 1000;
}

// VALUES: int arrays_of_arrays(int, int): 1 2; 6 -7
int arrays_of_arrays(int x, int y)
{
	int m[2][2];
	m[0][0] = x;
	m[0][1] = 3;
	m[1][0] = y;
	return **m * 7 + *m[1] + (*m)[1];
}

// VALUES: int member_arrays(int, int): 1 2; 40 -3
int member_arrays(int x, int y)
{
	struct box b;
	struct box *p = &b;
	b.v[0] = x;
	b.v[1] = y;
	return *b.v + *p->v * 10 + *(p->v + 1) * 100;
}

// VALUES: int address_of_star(int): 1; -8
int address_of_star(int x)
{
	int a[2];
	int *p = &*a;
	a[0] = x;
	return *p + (p == a) * 50 + (a != p + 1) * 500;
}

// VALUES: int conditional_arrays(int, int): 0 3; 1 3; 5 -2
int conditional_arrays(int c, int x)
{
	int a[1], b[1];
	a[0] = x;
	b[0] = x * 2;
	return *(c ? a : b);
}
