// Comparisons whose operands are both constants once the locals are
// folded; -fno-optim leaves them unfolded, and the listing shows a
// constant at the width of its type (an int's -1 as 0xffffffff, a long's
// as -1) but not the width of the comparison.
#include <stdio.h>

int main(void)
{
	short minus = -1;
	long long_minus = -1;
	int zero;
	unsigned unsigned_zero;
	long long_zero;
	int r = (minus <= (zero = 0)) * 1000 + (minus < (unsigned_zero = 0)) * 100 +
	        (long_minus < (long_zero = 0)) * 10 + ((unsigned char) minus > (zero = 0));
	printf("%d\n", r);
	return r % 256;
}
