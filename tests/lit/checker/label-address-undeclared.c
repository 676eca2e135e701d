// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// The address of a label that the function never declares is an error
// (once per use); the addresses of declared labels, before or after their
// statement, are plain void pointers.
void f(void)
{
	void *p = &&nowhere;
	void *q = &&later;
	static void *t[] = { &&earlier, &&later };
earlier:
later:
	goto *p;
}
// CHECK: label-address-undeclared.c:7:19: error: label 'nowhere' was not declared
// CHECK-NOT: error
void g(void) { void *r = &&gone, *s = &&gone; }
// CHECK: label-address-undeclared.c:[[@LINE-1]]:26: error: label 'gone' was not declared
// CHECK-NEXT: label-address-undeclared.c:[[@LINE-2]]:39: error: label 'gone' was not declared
// CHECK-NOT: error
