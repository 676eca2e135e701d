// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void)
{
	__label__ a b;
a:
b:
	;
}
// CHECK:      statement-label-declaration-unterminated.c:4:21: error: Expected ; at end of label declaration
// CHECK-NEXT: statement-label-declaration-unterminated.c:4:21: error: got b
