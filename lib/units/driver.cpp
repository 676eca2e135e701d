// The front-end driver: the pre-buffer that start-up and the command line
// fill with directive lines before the first file is read.
#include <cstdio>
#include <cstring>

#include "units.h"

token *pre_buffer_begin;
token **pre_buffer_next = &pre_buffer_begin;

// Each piece is tokenized at once as stream 0 and linked after the last.
void add_pre_buffer(const char *format, ...)
{
	char buffer[4096];
	va_list args;
	va_start(args, format);
	vsnprintf(buffer, sizeof buffer, format, args);
	va_end(args);
	token *end;
	token *begin = tokenize_buffer(buffer, strlen(buffer), &end);
	*pre_buffer_next = begin;
	pre_buffer_next = &end->next;
}
