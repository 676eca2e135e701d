// A goto into a statement expression from outside it.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(void)
{
	goto inside;
	return ({ inside: 1; });
}
// CHECK:      statement-label-used-outside-statement-expression.c:5:9: error: label 'inside' used outside statement expression
// CHECK-NEXT: statement-label-used-outside-statement-expression.c:6:19:    label 'inside' defined here
