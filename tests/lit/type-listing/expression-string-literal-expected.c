// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	asm(a);
}
// CHECK: expression-string-literal-expected.c:4:13: error: string literal expected for inline asm
