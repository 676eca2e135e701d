// Locals that stay in memory because their address is taken, beside values
// carried in registers through loops.

// VALUES: int array_sum(int): 0; 1; 4; 8
int array_sum(int n)
{
	int a[8];
	for (int i = 0; i < 8; i++)
		a[i] = i * i - n;
	int s = 0;
	for (int i = 0; i < n && i < 8; i++)
		s += a[i] * (i + 1);
	return s;
}

// VALUES: int through_pointer(int, int): 1 2; 5 -3; 0 0
int through_pointer(int a, int b)
{
	int x = a, y = b;
	int *p = a > b ? &x : &y;
	for (int i = 0; i < 3; i++)
		*p += i + (x ^ y);
	return x * 1000 + y;
}
