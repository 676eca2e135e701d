// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	do a--; (a);
}
// CHECK: statement-do-without-while.c:4:17: error: expected 'while' after 'do'
