// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(void)
{
	return __builtin_types_compatible_p(int x, int);
}
// CHECK: expression-types-compatible-identifier.c:4:49: error: type expression should not include identifier "x"
