// Computed goto: a dispatch loop over a table of label addresses made in
// the function, and a label address kept in a variable.
#include <stdio.h>

static int run(const unsigned char *code)
{
	void *dispatch[] = { &&push, &&add, &&mul, &&print, &&halt };
	int stack[16], top = 0, pc = 0;
	goto *dispatch[code[pc]];
push:
	stack[top++] = code[pc + 1];
	pc += 2;
	goto *dispatch[code[pc]];
add:
	top--;
	stack[top - 1] += stack[top];
	pc++;
	goto *dispatch[code[pc]];
mul:
	top--;
	stack[top - 1] *= stack[top];
	pc++;
	goto *dispatch[code[pc]];
print:
	printf("top %d\n", stack[top - 1]);
	pc++;
	goto *dispatch[code[pc]];
halt:
	return stack[top - 1];
}

static int pick(int which)
{
	void *target = which ? &&one : &&two;
	goto *target;
one:
	return 1;
two:
	return 2;
}

int main(void)
{
	static const unsigned char program[] = { 0, 6, 0, 7, 2, 3, 0, 5, 1, 3, 4 };
	int r = run(program);
	printf("%d %d %d\n", r, pick(1), pick(0));
	return r;
}
