// Comparisons of two constants whose bits fit in 32: a long's 0xead95259
// and an int's (negative) value of the same bits print alike in a listing
// that leaves them unfolded (-fno-optim), yet compare otherwise with a small
// constant. The folded listings must give gcc's results; an unfolded one
// cannot say which comparison it holds and is skipped, not judged.
#include <stdio.h>

static int calls;

static int touch(void) { return ++calls; }

int main(void)
{
	unsigned char small = 4;
	int as_long = (touch(), 0xEAD95259L) >= small;
	int as_int = (touch(), (int) 0xEAD95259u) >= small;
	int unsigned_int = (touch(), 0xEAD95259u) >= small;
	int equal = (touch(), 0xEAD95259L) == (int) 0xEAD95259u;
	printf("%d %d %d %d %d\n", as_long, as_int, unsigned_int, equal, calls);
	return as_long * 8 + as_int * 4 + unsigned_int * 2 + equal;
}
