// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	if a
		a = 0;
}
// CHECK:      statement-if-without-paren.c:4:12: error: Expected ( after if
// CHECK-NEXT: statement-if-without-paren.c:4:12: error: got a
