// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void)
{
again:
	;
again:
	goto again;
}
// CHECK: statement-label-redefined.c:6:1: error: label 'again' redefined
