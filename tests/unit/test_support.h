// Helpers shared by the unit tests.
#pragma once

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "driver/driver.h"

// The lower stages reach the higher ones through hooks that start-up
// installs; the tests call the stages directly, so the hooks are installed
// while the test program starts.
inline const bool stage_hooks_installed = (install_stage_hooks(), true);

// Stream 0 and the static identifiers exist once per process.
inline void ensure_symbols_initialized()
{
	static bool done;
	if (!done) {
		init_symbols();
		done = true;
	}
}

// A fresh input stream that diagnostics treat as the file being processed.
inline int test_file_stream(const char *name)
{
	ensure_symbols_initialized();
	int nr = init_stream(nullptr, name, -1, nullptr);
	base_filename = stream_name(nr);
	return nr;
}

inline position test_position(int stream, int line, int column)
{
	position pos = {};
	pos.stream = stream;
	pos.line = line;
	pos.column = column;
	return pos;
}

// Lets warnings and notes print again: no error pending, no limits, and
// `info` re-enabled (an error at a silent position does exactly that
// without printing or counting).
inline void reset_diagnostics()
{
	has_error = 0;
	fmax_errors = UINT32_MAX;
	fmax_warnings = -1;
	Wcorvel_error = 0;
	position silent = {};
	silent.type = TOKEN_SILENT_ERROR;
	corvel_error(silent, "reset");
}

// Runs `body` in a freshly started copy of the test program (so the
// diagnostics' private counters start at zero) and expects it to write
// exactly `expected` to standard error.
#define EXPECT_STDERR_IN_FRESH_PROCESS(body, expected)                                        \
	do {                                                                                  \
		GTEST_FLAG_SET(death_test_style, "threadsafe");                              \
		EXPECT_EXIT(                                                                  \
			{                                                                     \
				testing::internal::CaptureStderr();                          \
				body;                                                         \
				std::string got_ = testing::internal::GetCapturedStderr();   \
				std::string want_ = (expected);                              \
				if (got_ != want_) {                                          \
					fprintf(stderr, "stderr was:\n%s\nexpected:\n%s", got_.c_str(), \
					        want_.c_str());                               \
					exit(1);                                              \
				}                                                             \
				exit(0);                                                      \
			},                                                                    \
			testing::ExitedWithCode(0), "");                                      \
	} while (0)

// The tokens of a text scanned as the pre-buffer's stream, without the
// stream markers, ending at the end-of-input token; diagnostics name the
// stream as the file being processed.
inline token *source_tokens(const char *text)
{
	int saved = Wnewline_eof;
	Wnewline_eof = 0;
	token *end;
	token *begin = tokenize_buffer(text, strlen(text), &end);
	Wnewline_eof = saved;
	base_filename = stream_name(begin->pos.stream);
	token **link = &begin->next;
	while (token_type_of(*link) != TOKEN_STREAM_END)
		link = &(*link)->next;
	*link = &eof_token_entry;
	return begin->next;
}

// The external declarations of a text, parsed in order.
inline symbol_list parse_declarations(const char *text)
{
	symbol_list list{};
	token *tok = source_tokens(text);
	while (token_type_of(tok) != TOKEN_END_OF_INPUT)
		tok = external_declaration(tok, &list, nullptr);
	return list;
}

// Diagnostics with the file name taken off the front of each line.
inline std::string without_file_name(const std::string &text)
{
	std::string prefix = std::string(base_filename) + ":";
	std::string result;
	size_t start = 0;
	while (start < text.size()) {
		size_t end = text.find('\n', start);
		std::string line = text.substr(start, end - start);
		if (line.compare(0, prefix.size(), prefix) == 0)
			line = line.substr(prefix.size());
		result += line + "\n";
		start = end == std::string::npos ? text.size() : end + 1;
	}
	return result;
}
