// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void)
{
	for (static int i = 0; i < 3; i++)
		;
}
// CHECK: statement-for-static-declaration.c:4:25: error: non-local var 'i' in for-loop initializer
