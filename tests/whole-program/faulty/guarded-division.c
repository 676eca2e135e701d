// A division guarded by a conditional: the listing beside this file
// divides first and selects after, so that a zero divisor traps.
int f(int a, int b)
{
	return b == 0 ? a : a / b;
}

int main(void)
{
	return f(7, 0) + f(9, 3);
}
