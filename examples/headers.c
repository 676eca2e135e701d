/* Reads the host's system headers: check it with the x86-64 options. */
#include <float.h>
#include <stdio.h>
#include <stdlib.h>

int main(void)
{
	printf("%g %d\n", DBL_EPSILON, RAND_MAX);
	return EXIT_SUCCESS;
}
