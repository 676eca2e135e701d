// The end of input ends the block: the message stands at its column 0.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	{ a = 1;
// CHECK: statement-compound-unclosed.c:7:0: error: Expected } at end of compound statement
