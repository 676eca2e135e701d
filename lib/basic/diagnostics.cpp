// Diagnostics: one compiler-style line per message on standard error, the
// error limit, the warning budget and the error bits of `has_error`.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "basic/basic.h"

int has_error;
const char *base_filename = "command-line";
uint32_t diagnostic_count;
void (*fatal_hook)();

namespace {

unsigned char show_info;   // `info` prints only while this is 0
uint32_t errors;           // error lines printed, "too many errors" included
bool once;                 // "too many errors" was printed
const char *last;          // stream name of the last note line, by identity

enum { MESSAGE_SIZE = 512, CHAIN_SIZE = 200, CHAIN_BUDGET = 180 };

// Names of the files through which the message's stream was included,
// nearest first, cut short with ", ..." when they do not fit.
void show_include_chain(int stream, char *chain)
{
	size_t len = 0;
	chain[0] = 0;
	for (int s = stream_prev(stream); s >= 0; s = stream_prev(s)) {
		const char *name = stream_name(s);
		if (name == base_filename || !*name)
			break;
		if (strlen(name) >= 3 && name[0] == '.' && name[1] == '/')
			name += 2;
		size_t n = strlen(name);
		if (len + n > CHAIN_BUDGET) {
			if (len)
				len += snprintf(chain + len, CHAIN_SIZE - len, ", ...");
			break;
		}
		len += snprintf(chain + len, CHAIN_SIZE - len, "%s%s", len ? ", " : " (through ", name);
	}
	if (len)
		snprintf(chain + len, CHAIN_SIZE - len, ")");
}

void do_warn(const char *severity, position pos, const char *format, va_list args)
{
	if (is_silent(pos))
		return;
	char text[MESSAGE_SIZE];
	vsnprintf(text, sizeof text, format, args);
	fflush(stdout);

	const char *name = stream_name(pos.stream);
	if (name != base_filename && name != last) {
		char chain[CHAIN_SIZE];
		show_include_chain(pos.stream, chain);
		fprintf(stderr, "%s: note: in included file%s:\n", base_filename, chain);
		last = name;
	}
	fprintf(stderr, "%s:%d:%d: %s%s%s\n", name, int(pos.line), int(pos.column), diag_prefix, severity,
	        text);
}

void do_error(position pos, const char *format, va_list args)
{
	diagnostic_count++;
	show_info = 0;
	if (is_silent(pos))
		return;
	has_error |= 1;
	if (errors > fmax_errors) {
		show_info = 1;
		if (once)
			return;
		once = true;
		format = "too many errors";
	}
	do_warn("error: ", pos, format, args);
	errors++;
}

// A fatal error ends the run, unless the hook leaves by unwinding.
[[noreturn]] void end_run()
{
	if (fatal_hook)
		fatal_hook();
	exit(1);
}

} // namespace

void info(position pos, const char *format, ...)
{
	diagnostic_count++;
	if (show_info)
		return;
	va_list args;
	va_start(args, format);
	do_warn("", pos, format, args);
	va_end(args);
}

void warning(position pos, const char *format, ...)
{
	diagnostic_count++;
	va_list args;
	va_start(args, format);
	if (Wcorvel_error == 1) {
		do_error(pos, format, args);
	} else if (fmax_warnings == 0 || has_error) {
		show_info = 1;
	} else {
		// An unlimited budget (-1) is never counted down, so it cannot run out
		// or overflow however many warnings a run gives.
		if (fmax_warnings > 0 && --fmax_warnings == 0) {
			show_info = 1;
			format = "too many warnings";
		}
		do_warn("warning: ", pos, format, args);
	}
	va_end(args);
}

void corvel_error(position pos, const char *format, ...)
{
	va_list args;
	va_start(args, format);
	do_error(pos, format, args);
	va_end(args);
}

void error_die(position pos, const char *format, ...)
{
	va_list args;
	va_start(args, format);
	do_warn("error: ", pos, format, args);
	va_end(args);
	end_run();
}

void die(const char *format, ...)
{
	char text[MESSAGE_SIZE];
	va_list args;
	va_start(args, format);
	vsnprintf(text, sizeof text, format, args);
	va_end(args);
	fprintf(stderr, "%s%s\n", diag_prefix, text);
	end_run();
}

void corvel_verror(position pos, const char *format, va_list args)
{
	do_error(pos, format, args);
}

void forget_stream_name(const char *name)
{
	if (last == name)
		last = nullptr;
}
