// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(int a)
{
	return ({ a; );
}
// CHECK:      expression-statement-expression-unclosed.c:4:22: error: Expected ; at end of statement
// CHECK-NEXT: expression-statement-expression-unclosed.c:4:22: error: got )
