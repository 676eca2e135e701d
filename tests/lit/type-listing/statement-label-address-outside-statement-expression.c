// The address of a label inside a statement expression, taken after it.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void *f(void)
{
	int x = ({ inside: 1; });
	return x ? &&inside : 0;
}
// CHECK:      statement-label-address-outside-statement-expression.c:6:20: error: label 'inside' used outside statement expression
// CHECK-NEXT: statement-label-address-outside-statement-expression.c:5:20:    label 'inside' defined here
