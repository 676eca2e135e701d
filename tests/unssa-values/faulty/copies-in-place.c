// The checker's own check: copies.listing is this file's listing as it
// would be if every copy were folded into the definition of its value and
// every phi's register gave way to the fresh pseudo, with no regard for
// values still to be read. Each function must then disagree with the
// compiled code somewhere.

// VALUES: int sum_post_increment(int, int): 0 10; 3 3; -5 7
int sum_post_increment(int i, int n)
{
	int s = 0;
	while (i < n)
		s += i++;
	return s;
}

// VALUES: int swap_through_loop(int, int, int): 1 2 0; 1 2 1; 1 2 2
int swap_through_loop(int a, int b, int n)
{
	while (n-- > 0) {
		int t = a;
		a = b;
		b = t;
	}
	return a * 10 + b;
}
