// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void)
{
	goto 3;
}
// CHECK:      statement-goto-without-label.c:4:14: error: Expected identifier or goto expression
// CHECK-NEXT: statement-goto-without-label.c:4:14: error: Expected ; at end of statement
