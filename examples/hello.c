/* A small C file to show what corvel reads. */
#define GREETING "hello, world"

extern int puts(const char *s);

int main(void)
{
	int count = 0x10 >> 2;	/* tabs count to the next stop */
	while (count-- > 0)
		puts(GREETING);
	return count <<= 1, 'x' != L'y';
}
