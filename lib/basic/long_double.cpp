// Target long double constants: IEEE binary128 through libquadmath, since
// the host's own long double may be narrower.
#include <quadmath.h>

#include "basic/basic.h"

long_double parse_long_double(const char *text, char **end)
{
	return strtoflt128(text, end);
}

int format_long_double(char *buffer, size_t size, const char *format, long_double value)
{
	return quadmath_snprintf(buffer, size, format, value);
}
