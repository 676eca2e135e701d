// An array operand of * and ->: the listing beside this file loads the
// array's first bytes and uses them as an address.
int a[2] = { 7, 8 };
struct T { int c; } s[2] = { { 5 }, { 6 } };

int f(void) { return *a; }
int g(void) { return s->c; }

int main(void)
{
	return f() * 10 + g();
}
