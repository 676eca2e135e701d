// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
struct s { int m[2]; };
int f(void)
{
	return __builtin_offsetof(struct s, m.);
}
// CHECK: expression-offsetof-member-missing.c:5:47: error: Expected member name
