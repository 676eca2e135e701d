// Include-guard detection and #pragma once: the verdict the preprocessor
// leaves in a file's stream record. Each row preprocesses one file in a
// fresh process and compares guard_verdict, guard_macro and once with the
// values worked out by hand from the guard rules (3 = the whole file lies
// inside its guard, or holds nothing at all).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

#include "test_support.h"

namespace {

struct guard_case {
	const char *what;
	const char *text;
	int verdict;
	const char *macro;   // "" for none
	int once;
};

const guard_case guard_cases[] = {
	{ "the classic guard", "#ifndef G\n#define G\nint x;\n#endif\n", 3, "G", 0 },
	{ "comments around the guard", "/* c */\n#ifndef G\n#define G\n#endif\n// c\n", 3, "G", 0 },
	{ "a nested conditional inside the guard", "#ifndef G\n#define G\n#if X\n#endif\n#endif\n", 3, "G", 0 },
	{ "the guard's #ifndef again after its #endif",
	  "#ifndef G\n#define G\n#endif\n#ifndef G\n#define H\n#endif\n", 3, "G", 0 },
	{ "an #ifdef with an operand before the guard is no use of the file",
	  "#ifdef Y\n#endif\n#ifndef G\n#define G\n#endif\n", 3, "G", 0 },
	{ "an empty file", "", 3, "", 0 },
	{ "only comments", "/* nothing */\n", 3, "", 0 },
	{ "an empty guard group is no guard", "#ifndef G\n#endif\n", 3, "", 0 },
	{ "a token before the #ifndef", "x\n#ifndef G\n#define G\n#endif\n", 0, "", 0 },
	{ "a token after the #endif", "#ifndef G\n#define G\n#endif\nx\n", 0, "", 0 },
	{ "an #else group with a token", "#ifndef G\n#define G\n#else\ny\n#endif\n", 0, "", 0 },
	{ "an #elif", "#ifndef G\n#define G\n#elif 1\n#endif\n", 0, "", 0 },
	{ "an #if first", "#if 1\n#endif\n", 0, "", 0 },
	{ "a directive before the guard", "#define Z\n#ifndef G\n#define G\n#endif\n", 0, "", 0 },
	{ "an unmatched #endif", "#ifndef G\n#define G\n#endif\n#endif\n", 0, "", 0 },
	{ "an unterminated guard", "#ifndef G\n#define G\n", 0, "", 0 },
	{ "#pragma once", "#pragma once\nint x;\n", 0, "", 1 },
	{ "#pragma once with more on its line", "#pragma once x\n", 0, "", 0 },
	{ "#pragma once in a skipped group", "#if 0\n#pragma once\n#endif\n", 0, "", 0 },
};

// Preprocesses the row's text as a source file and exits with 0 when the
// stream record holds the expected verdict.
[[noreturn]] void check_guard_case(const guard_case &c)
{
	char name[] = "/tmp/corvel-guard-XXXXXX";
	int fd = mkstemp(name);
	if (fd < 0 || write(fd, c.text, strlen(c.text)) != ssize_t(strlen(c.text)))
		exit(2);
	close(fd);
	char arg0[] = "test", arg1[] = "-nostdinc";
	char *argv[] = { arg0, arg1, nullptr };
	string_list files{};
	preprocess_only = 1;
	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	corvel_initialize(2, argv, &files);
	corvel_keep_tokens(name);
	testing::internal::GetCapturedStdout();
	testing::internal::GetCapturedStderr();
	unlink(name);
	const stream *s = nullptr;
	for (int nr = 0; nr < input_stream_nr; nr++)
		if (strcmp(input_streams[nr].name, name) == 0)
			s = &input_streams[nr];
	if (!s)
		exit(3);
	const char *macro = s->guard_macro ? s->guard_macro->name : "";
	if (s->guard_verdict != c.verdict || strcmp(macro, c.macro) != 0 || s->once != c.once) {
		fprintf(stderr, "verdict %d, macro '%s', once %d\n", s->guard_verdict, macro, s->once);
		exit(1);
	}
	exit(0);
}

TEST(IncludeGuard, Verdicts)
{
	for (const guard_case &c : guard_cases) {
		SCOPED_TRACE(c.what);
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		EXPECT_EXIT(check_guard_case(c), testing::ExitedWithCode(0), "");
	}
}

} // namespace
