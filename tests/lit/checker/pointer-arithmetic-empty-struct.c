// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=error: --implicit-check-not=warning:
// A GNU empty struct or union, or a struct of only a zero-length array, is
// complete with size 0: pointers to it step by 0 in every form of pointer
// arithmetic. Only a struct never given a body is incomplete.
struct e { };
union u { };
struct z { int a[0]; };
struct e v[3];
struct e *f(struct e *p) { return p + 1; }
typeof(&v[0] + 0) q;
void g(struct e *p, long i, union u *w, struct z *y)
{
	p++; ++p; p--; --p; p += i; p -= 2; w++; w += i; y++; --y;
	struct e *s = &p[i];
	struct e t = p[3];
	struct z *x = 1 + y;
	(void)s; (void)t; (void)x;
}
struct declared_only;
void incomplete(struct declared_only *d) { d++; d + 1; }
// CHECK: pointer-arithmetic-empty-struct.c:20:45: error: arithmetic on pointer to incomplete type
// CHECK: pointer-arithmetic-empty-struct.c:20:51: error: arithmetic on pointer to incomplete type
