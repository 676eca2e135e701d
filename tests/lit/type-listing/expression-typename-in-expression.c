// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
typedef int T;
int f(void)
{
	return T + 1;
}
// CHECK: expression-typename-in-expression.c:5:16: error: typename in expression
