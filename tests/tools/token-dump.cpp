// token-dump: an internal test driver that tokenizes one file, without
// preprocessing, and prints its token list, one line per token:
//
//   <line>:<column> <TYPE> <flags> <text>
//
// from the stream-begin through the stream-end token. <flags> is "nl"
// (a newline before the token), "ws" (white space before it), "nl,ws" or
// "-"; <text> is show_token's rendering.
//
// usage: token-dump [--tabstop=N] [--no-newline-eof] [--count] FILE
//   FILE "-" is standard input; --count prints only the number of tokens
//   between the stream markers.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

#include "driver/driver.h"

// Indexed by token_type.
static const char *const type_names[] = {
	"END_OF_INPUT", "SILENT_ERROR", "SYNTAX_ERROR", "IDENT", "ZERO_IDENT", "NUMBER",
	"CHAR", "CHAR_INLINE_1", "CHAR_INLINE_2", "CHAR_INLINE_3", "CHAR_INLINE_4",
	"WIDE_CHAR", "WIDE_CHAR_INLINE_1", "WIDE_CHAR_INLINE_2", "WIDE_CHAR_INLINE_3",
	"WIDE_CHAR_INLINE_4", "STRING", "WIDE_STRING", "SPECIAL", "STREAM_BEGIN", "STREAM_END",
	"MACRO_ARG", "STRINGIFY_ARG", "PASTE_ARG", "PASTE", "VA_COMMA", "UNTAINT", "ARG_COUNT",
	"COND_ACTIVE", "COND_SKIPPED", "COND_ELSE",
};
static_assert(std::size(type_names) == TOKEN_COND_ELSE + 1);

static const char *flags_text(position pos)
{
	if (pos.newline && pos.whitespace)
		return "nl,ws";
	if (pos.newline)
		return "nl";
	if (pos.whitespace)
		return "ws";
	return "-";
}

[[noreturn]] static void usage()
{
	fprintf(stderr, "usage: token-dump [--tabstop=N] [--no-newline-eof] [--count] FILE\n");
	exit(2);
}

int main(int argc, char **argv)
{
	const char *name = nullptr;
	bool count_only = false;
	for (int i = 1; i < argc; i++) {
		const char *arg = argv[i];
		if (strncmp(arg, "--tabstop=", 10) == 0) {
			char *end;
			long n = strtol(arg + 10, &end, 10);
			if (*end || n < 1 || n > 100)
				usage();
			tabstop = int(n);
		} else if (strcmp(arg, "--no-newline-eof") == 0) {
			Wnewline_eof = 0;
		} else if (strcmp(arg, "--count") == 0) {
			count_only = true;
		} else if (arg[0] == '-' && arg[1]) {
			usage();
		} else if (name) {
			usage();
		} else {
			name = arg;
		}
	}
	if (!name)
		usage();

	install_stage_hooks();
	init_symbols();
	int fd = strcmp(name, "-") == 0 ? 0 : open(name, O_RDONLY);
	if (fd < 0) {
		fprintf(stderr, "token-dump: cannot open %s: %s\n", name, strerror(errno));
		return 1;
	}
	// The stream's name is this very text, so messages need no include note.
	base_filename = name;
	token *begin = tokenize(nullptr, name, fd, nullptr, nullptr);
	if (fd != 0)
		close(fd);

	if (count_only) {
		long count = 0;
		for (token *t = begin->next; token_type_of(t) != TOKEN_STREAM_END; t = t->next)
			count++;
		printf("%ld\n", count);
		return 0;
	}
	for (token *t = begin; t != &eof_token_entry; t = t->next) {
		printf("%u:%u %s %s %s\n", unsigned(t->pos.line), unsigned(t->pos.column),
		       type_names[t->pos.type], flags_text(t->pos), show_token(t));
		if (token_type_of(t) == TOKEN_STREAM_END)
			break;
	}
	return 0;
}
