// A pure function reads through its argument; a call behind a null test
// must not be made for a null pointer.
// Expected: exit status 0; prints "191".
int printf(const char *format, ...);

__attribute__((pure)) __attribute__((noinline)) static int first_of(const int *p) { return *p; }
__attribute__((const)) __attribute__((noinline)) static int inverse_in_hundred(int d) { return 100 / d; }

int main(void)
{
	int values[3] = { 4, 5, 6 };
	const int *pointers[] = { &values[0], (void *)0, &values[2], (void *)0 };
	int sum = 0;
	for (int i = 0; i < 4; i++) {
		const int *p = pointers[i];
		sum += p ? first_of(p) : -1;
		sum += i ? inverse_in_hundred(i) : 0;
	}
	printf("%d\n", sum);
	return 0;
}
