// printf with arguments of every width (a varargs call: each argument is
// promoted by the caller), and sprintf into a local buffer.
#include <stdio.h>

int main(void)
{
	signed char c = -5;
	unsigned char uc = 250;
	short s = -1234;
	unsigned short us = 60000;
	long l = -1234567890123L;
	unsigned long long ull = 0xfedcba9876543210ull;
	char text[80];
	int n = sprintf(text, "[%5d|%-5d|%05d|%+d]", c, uc, s, us);
	printf("%s %d\n", text, n);
	printf("%hhd %hhu %hd %hu %ld %llx %llX %llo\n", c, uc, s, us, l, ull, ull, ull);
	printf("%c%c%c %s %.3s %10s|%-10s|\n", 'a', 'b' + 1, 100, "str", "truncate", "right", "left");
	printf("%*d %-*d| %.*f\n", 6, 42, 4, 7, 2, 3.14159);
	printf("%% %x %#x %#o\n", 255, 255, 8);
	return n;
}
