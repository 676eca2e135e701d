// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s --implicit-check-not=warning: --implicit-check-not=error:
// Taking the type of an inline function (typeof, a type name, a declaration
// made with that type) makes no copy of its kept body: only the function
// itself gets an out-of-line body, with its own locals, checked once.
static inline void g1(unsigned long nr, volatile unsigned long *addr)
{
	unsigned long mask = 1UL << (nr % 64);
	unsigned long *p = ((unsigned long *)addr) + nr / 64;
	int *unused = 0;
	*p |= mask;
}
void g2(unsigned long nr, volatile unsigned long *addr);
_Static_assert(__builtin_types_compatible_p(typeof(g2), typeof(g1)), "same");
_Static_assert(sizeof(typeof(g1) *) == sizeof(void *), "pointer");
_Static_assert(_Generic((typeof(g1) *)0, void (*)(unsigned long, volatile unsigned long *): 1, default: 0), "generic");
typeof(g1) h;
typeof(g1) *fp = g1;
// CHECK: type-query-copies-no-body.c:9:23: warning: Using plain integer as NULL pointer
