// RUN: %type-listing -nostdinc -Wdeclaration-after-statement %s 2>&1 | FileCheck %s
void f(void)
{
	int a;
	a = 1;
	int b;
	b = a;
}
// CHECK: statement-mixing-declarations.c:6:9: warning: mixing declarations and code
