// RUN: %type-listing -nostdinc -Wdo-while %s 2>&1 | FileCheck %s
void f(int a)
{
	do a--; while (a);
	do { a++; } while (a < 3);
}
// CHECK: statement-do-while-not-compound.c:4:12: warning: do-while statement is not a compound statement
// CHECK-NOT: warning
