// Variables that exchange values through a loop: the copies that carry them
// to the next iteration read each other's old values.

// VALUES: int swap_through_loop(int, int, int): 1 2 0; 1 2 1; 1 2 2; 5 9 7
int swap_through_loop(int a, int b, int n)
{
	while (n-- > 0) {
		int t = a;
		a = b;
		b = t;
	}
	return a * 10 + b;
}

// VALUES: int swap_do_while(int, int, int): 1 2 1; 1 2 2; 3 4 5
int swap_do_while(int a, int b, int n)
{
	do {
		int t = a;
		a = b;
		b = t;
	} while (--n > 0);
	return a * 10 + b;
}

// VALUES: int rotate_three(int, int, int, int): 1 2 3 0; 1 2 3 1; 1 2 3 2; 1 2 3 4
int rotate_three(int a, int b, int c, int n)
{
	for (int i = 0; i < n; i++) {
		int t = a;
		a = b;
		b = c;
		c = t;
	}
	return a * 100 + b * 10 + c;
}

// VALUES: int swap_and_step(int, int, int): 1 2 3; 4 -7 4; 0 1 9
int swap_and_step(int a, int b, int n)
{
	while (n > 0) {
		int t = a + n;
		a = b - n;
		b = t;
		n--;
	}
	return a * 1000 + b;
}

// VALUES: int swap_when(int, int, int): 1 2 5; 3 8 6; 9 1 3
int swap_when(int a, int b, int n)
{
	for (int i = 0; i < n; i++) {
		if (i & 1) {
			int t = a;
			a = b;
			b = t;
		} else {
			a += i;
		}
	}
	return a * 100 + b;
}
