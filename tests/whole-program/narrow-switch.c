// Switches over narrow types: the controlling expression is promoted and
// each case value converted to the promoted type, so a case of 255 never
// matches a signed char of -1. Narrow parameters, prototyped and
// old-style, hold their declared type inside the function.
#include <stdio.h>

static int classify(signed char c)
{
	switch (c) {
	case -1: return 1;
	case 127: return 2;
	case 255: return 3;
	default: return 0;
	}
}

static int by_cast(int i)
{
	switch ((signed char) i) {
	case 255: return 1;
	case -1: return 2;
	default: return 0;
	}
}

static int unsigned_byte(unsigned char u)
{
	switch (u) {
	case 255: return 1;
	case 0: return 2;
	default: return 3;
	}
}

static int short_switch(short s)
{
	switch (s) {
	case -32768: return 1;
	case 32767: return 2;
	case 65535: return 3;
	default: return 4;
	}
}

int old_style(c, s) unsigned char c; short s;
{
	return c + s;
}

static unsigned prototyped(unsigned char c, signed char d) { return c * 1000u + (unsigned) d; }

int main(void)
{
	int r = 0;
	for (int i = -2; i < 3; i++)
		r = r * 10 + classify((signed char) (i * 127));
	printf("%d %d %d %d\n", r, by_cast(-1), by_cast(255), by_cast(511));
	printf("%d %d %d\n", unsigned_byte(255), unsigned_byte((unsigned char) 256), unsigned_byte(7));
	printf("%d %d %d\n", short_switch(-32768), short_switch(-1), short_switch(32767));
	printf("%d %d\n", old_style(511, 70000), prototyped(300, 200));
	return r % 256;
}
