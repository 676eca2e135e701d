// Internal faults: a broken invariant of the library, never a user error.
#include <cstdio>
#include <cstdlib>

#include "basic/basic.h"

void assertion_failed(const char *file, unsigned line, const char *prototype, const char *expression)
{
	fflush(stdout);
	fprintf(stderr, "%s:%u: %s: Assertion `%s' failed.\n", file, line, prototype, expression);
	abort();
}
