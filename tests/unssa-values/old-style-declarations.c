// Old-style definitions: one after a declaration without a prototype, and
// ones whose declarations use the parameters declared before them.

// VALUES: int forward(int): 300; -1; 65; 128
int forward();
int forward(c) char c;
{
	return c * 2;
}

// The pointer parameters are passed as a null pointer (a long 0 here).

// VALUES: int rows(int, long): 1 0; 7 0; -2 0
int rows(n, p) int n; int (*p)[n];
{
	return sizeof *p;
}

// VALUES: int narrow_rows(int, long): 3 0; 259 0; -253 0
int narrow_rows(c, p) unsigned char c; short (*p)[c + 1];
{
	return sizeof *p + c * 1000;
}

// VALUES: int same_declaration(long, long): 0 2; 0 9
int same_declaration(p, n) long n, (*p)[n++];
{
	return sizeof *p * 100 + n;
}
