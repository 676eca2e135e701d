/* Switches on narrow values: the controlling value is promoted and each
 * case value is converted to the promoted type, so a case outside the
 * narrow type's range never matches; a constant controlling value takes
 * the same entry. Prints each result and exits with the sum of the
 * results, 92. */
#include <stdio.h>

static int signed_char(int i)
{
	switch ((signed char)i) {
	case 255:
		return 1;
	case -1:
		return 2;
	default:
		return 3;
	}
}

static int unsigned_char(unsigned char c)
{
	switch (c) {
	case -1:
		return 4;
	case 250 ... 260:
		return 5;
	default:
		return 6;
	}
}

static int short_value(short s)
{
	switch (s) {
	case 0x10000:
		return 7;
	case 0xffff:
		return 8;
	case -1:
		return 9;
	default:
		return 10;
	}
}

static int constant_value(void)
{
	switch ((signed char)-1) {
	case 255:
		return 11;
	case -1:
		return 12;
	default:
		return 13;
	}
}

int main(void)
{
	int results[] = {
		signed_char(-1),        /* 2 */
		signed_char(255),       /* 2 */
		unsigned_char(255),     /* 5 */
		unsigned_char(0),       /* 6 */
		short_value(0),         /* 10 */
		short_value(-1),        /* 9 */
		short_value(0x7fff),    /* 10 */
		constant_value(),       /* 12 */
		signed_char(0x180),     /* 3 */
		unsigned_char(-6),      /* 5 */
		short_value(0xffff),    /* 9 */
		unsigned_char(4),       /* 6 */
		signed_char(-129),      /* 3 */
		short_value(-32768),    /* 10 */
	};
	int total = 0;
	for (unsigned i = 0; i < sizeof results / sizeof results[0]; i++) {
		printf("%d\n", results[i]);
		total += results[i];
	}
	return total;
}
