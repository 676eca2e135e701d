// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	a = 1
	a = 2;
}
// CHECK:      statement-missing-semicolon.c:5:9: error: Expected ; at end of statement
// CHECK-NEXT: statement-missing-semicolon.c:5:9: error: got a
