// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	__range__(a, 0);
}
// CHECK:      statement-range-incomplete.c:4:23: error: Expected , after low range
// CHECK-NEXT: statement-range-incomplete.c:4:23: error: got )
