// Function definitions nested in function definitions count towards the
// nesting limit as blocks do: every walk over the outer body goes down
// into them. Past the limit the run ends instead of the stack; below it
// (the first function) they are taken as they are.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// RUN: not %ir-listing -nostdinc %s 2>&1 | FileCheck %s
int three(int x)
{
	int two(int y)
	{
		int one(int z) { return z + 1; }
		return one(y) * 2;
	}
	return two(x) - 3;
}

#define D0 int f(void) {
#define D1 D0 D0
#define D2 D1 D1
#define D3 D2 D2
#define D4 D3 D3
#define D5 D4 D4
#define D6 D5 D5
#define D7 D6 D6
#define D8 D7 D7
#define D9 D8 D8
#define D10 D9 D9
void outer(void)
{
	D10
}
// CHECK-NOT: error
// CHECK: nested-definitions-too-deep.c:30:9: error: declarator too deeply nested
// CHECK-NOT: error
