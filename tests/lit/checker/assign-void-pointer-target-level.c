// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
// Converting to or from void * compares the qualifiers of the pointed-to
// type only: those below it (the const of `const char **`) take no part.
void take(void *);
void takec(const void *);
void f(const char **a, char *const *b, char **c, const char *const *d,
       volatile int **e, int *restrict *r, const char *s)
{
	void *v; const void *cv; char *const *pb; const char *const *pd;
	take(a);
	take(b);
	take(e);
	take(r);
	takec(a);
	takec(d);
	take(s);
	v = a;
	cv = b;
	a = v;
	b = v;
	pb = c;
	pd = c;
	pd = a;
	(void)v; (void)cv; (void)pb; (void)pd;
}
void *g(const char **a) { void *v = a; return a; }
void *h(char *const *b) { void *v = b; return b; }
char *k(const void *p) { return p; }
typedef const char cchar;
typedef char *const cptr;
void m(cchar **x, cptr *y) { take(x); take(y); }
// CHECK:{{.*}}assign-void-pointer-target-level.c:11:14: warning: incorrect type in argument 1 (different modifiers)
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:11:14:    expected void *
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:11:14:    got char *const *b
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:13:14: warning: incorrect type in argument 1 (different modifiers)
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:13:14:    expected void *
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:13:14:    got int *restrict *r
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:16:14: warning: incorrect type in argument 1 (different modifiers)
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:16:14:    expected void *
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:16:14:    got char const *s
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:22:12: warning: incorrect type in assignment (different modifiers)
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:22:12:    expected char const *const *pd
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:22:12:    got char **c
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:27:37: warning: incorrect type in initializer (different modifiers)
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:27:37:    expected void *v
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:27:37:    got char *const *b
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:27:47: warning: incorrect type in return expression (different modifiers)
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:27:47:    expected void *
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:27:47:    got char *const *b
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:28:33: warning: incorrect type in return expression (different modifiers)
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:28:33:    expected char *
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:28:33:    got void const *p
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:31:44: warning: incorrect type in argument 1 (different modifiers)
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:31:44:    expected void *
// CHECK-NEXT:{{.*}}assign-void-pointer-target-level.c:31:44:    got char *const [usertype] *y
// CHECK-NOT:{{.*}}warning{{.*}}
