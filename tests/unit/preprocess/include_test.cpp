// Construction of the include path by the directives that the driver writes
// for -I, -I-, -isystem, -idirafter, -nostdinc and the system directories.
// Each row runs its directive lines in a fresh process (the path is global
// state) and compares the whole path and the two search starts with the
// expected ones, worked out by hand from the insertion rules.
#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <string>

#include "test_support.h"

namespace {

struct path_directive {
	const char *name;
	directive_handler_fn handler;
};

const path_directive path_directives[] = {
	{ "add_include", handle_add_include },   { "add_isystem", handle_add_isystem },
	{ "add_system", handle_add_system },     { "add_dirafter", handle_add_dirafter },
	{ "nostdinc", handle_nostdinc },         { "split_include", handle_split_include },
};

// Cuts each directive line out of the tokenized text and hands it to its
// handler, as the preprocessor's dispatch does.
void run_directives(const char *text)
{
	ensure_symbols_initialized();
	token *end;
	token *t = tokenize_buffer(text, strlen(text), &end);
	for (t = t->next; token_type_of(t) != TOKEN_STREAM_END;) {
		token *hash = t;
		token *directive = hash->next;
		token *last = directive;
		while (!last->next->pos.newline)
			last = last->next;
		t = last->next;
		last->next = &eof_token_entry;
		const path_directive *row = nullptr;
		for (const path_directive &d : path_directives)
			if (strcmp(show_token(directive), d.name) == 0)
				row = &d;
		if (!row) {
			fprintf(stderr, "no such directive: %s\n", show_token(directive));
			exit(1);
		}
		token *next_line = t;
		row->handler(0, &next_line, directive);
	}
}

// The filled slots from slot 0, separated by '|', then the slot numbers
// where quoted and angle-bracket searches start.
std::string describe_path()
{
	std::string out;
	for (const char **slot = includepath; *slot; slot++)
		out += std::string(slot == includepath ? "" : "|") + *slot;
	out += " quote=" + std::to_string(quote_includepath - includepath);
	out += " angle=" + std::to_string(angle_includepath - includepath);
	return out;
}

struct path_case {
	const char *what;
	const char *lines;
	const char *path;
};

const path_case path_cases[] = {
	{ "initial path", "", "|/usr/include|/usr/local/include quote=0 angle=1" },
	{ "-I a -I b -isystem c, then a system directory",
	  "#add_include \"a/\"\n#add_include \"b/\"\n#add_isystem \"c/\"\n#add_system \"g/include\"\n",
	  "|a/|b/|c/|/usr/include|/usr/local/include|g/include quote=0 angle=1" },
	{ "-isystem before -I still puts -I first",
	  "#add_isystem \"c/\"\n#add_include \"a/\"\n#add_system \"g/\"\n",
	  "|a/|c/|/usr/include|/usr/local/include|g/ quote=0 angle=1" },
	{ "a directory given twice is added once; a/ and a differ",
	  "#add_include \"a/\"\n#add_include \"a/\"\n#add_isystem \"a/\"\n#add_include \"a\"\n",
	  "|a/|a|/usr/include|/usr/local/include quote=0 angle=1" },
	{ "a system directory already in the path is skipped",
	  "#add_system \"/usr/include\" \"g/\"\n",
	  "|/usr/include|/usr/local/include|g/ quote=0 angle=1" },
	{ "-idirafter stays behind the system directories added later",
	  "#add_dirafter \"d/\"\n#add_system \"g/include\" \"g/fixed\"\n#add_include \"a/\"\n",
	  "|a/|/usr/include|/usr/local/include|g/include|g/fixed|d/ quote=0 angle=1" },
	{ "-idirafter adds a directory again",
	  "#add_include \"a/\"\n#add_dirafter \"a/\" \"d/\" \"d/\"\n",
	  "|a/|/usr/include|/usr/local/include|a/|d/|d/ quote=0 angle=1" },
	{ "-nostdinc then -I", "#nostdinc\n#add_include \"a/\"\n#add_system \"g/\"\n",
	  "|a/ quote=0 angle=1" },
	{ "-I then -nostdinc", "#add_include \"a/\"\n#nostdinc\n#add_system \"g/\"\n",
	  "|a/ quote=0 angle=1" },
	{ "-nostdinc then -isystem", "#nostdinc\n#add_isystem \"c/\"\n#add_system \"g/\"\n",
	  "|c/ quote=0 angle=1" },
	{ "-isystem then -nostdinc", "#add_isystem \"c/\"\n#nostdinc\n#add_system \"g/\"\n",
	  "|c/ quote=0 angle=1" },
	{ "-idirafter then -nostdinc", "#add_dirafter \"d/\"\n#nostdinc\n#add_system \"g/\"\n",
	  "|d/ quote=0 angle=1" },
	{ "-nostdinc then -idirafter", "#nostdinc\n#add_dirafter \"d/\"\n#add_system \"g/\"\n",
	  "|d/ quote=0 angle=1" },
	{ "-nostdinc amid every kind",
	  "#add_dirafter \"d/\"\n#add_include \"a/\"\n#nostdinc\n#add_isystem \"c/\"\n"
	  "#add_include \"b/\"\n#add_dirafter \"e/\"\n#add_system \"g/\"\n",
	  "|a/|b/|c/|d/|e/ quote=0 angle=1" },
	{ "-I a -I- -I b", "#add_include \"a/\"\n#split_include\n#add_include \"b/\"\n",
	  "|a/|b/|/usr/include|/usr/local/include quote=1 angle=2" },
	{ "-I- first", "#split_include\n#add_include \"b/\"\n",
	  "|b/|/usr/include|/usr/local/include quote=1 angle=1" },
	{ "operands after one that is not a string are ignored",
	  "#add_include \"a/\" 3 \"b/\"\n#add_isystem x \"c/\"\n#add_dirafter \"d/\" +\n",
	  "|a/|/usr/include|/usr/local/include|d/ quote=0 angle=1" },
};

TEST(IncludePath, Construction)
{
	for (const path_case &c : path_cases) {
		SCOPED_TRACE(c.what);
		GTEST_FLAG_SET(death_test_style, "threadsafe");
		EXPECT_EXIT(
			{
				testing::internal::CaptureStderr();
				run_directives(c.lines);
				testing::internal::GetCapturedStderr();
				std::string got = describe_path();
				if (got != c.path) {
					fprintf(stderr, "path was %s\n", got.c_str());
					exit(1);
				}
				exit(0);
			},
			testing::ExitedWithCode(0), "");
	}
}

// Slot 0 and 298 added directories fill the path; one more is fatal,
// whichever directive adds it.
TEST(IncludePath, TooManyEntries)
{
	std::string full = "#nostdinc\n";
	for (int i = 1; i <= INCLUDEPATH_LAST_ENTRY; i++)
		full += "#add_include \"d" + std::to_string(i) + "/\"\n";
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			run_directives(full.c_str());
			exit(includepath[INCLUDEPATH_LAST_ENTRY] && !includepath[INCLUDEPATH_LAST_ENTRY + 1] ? 0 : 2);
		},
		testing::ExitedWithCode(0), "");
	const char *const last_lines[] = { "#add_include \"x/\"\n", "#add_isystem \"x/\"\n",
		                           "#add_dirafter \"x/\"\n" };
	for (const char *line : last_lines) {
		SCOPED_TRACE(line);
		std::string text = full + line;
		EXPECT_EXIT(run_directives(text.c_str()), testing::ExitedWithCode(1),
		            "builtin:300:1[45]: error: too many include path entries\n$");
	}
	// A directory already in the path is skipped before the check.
	std::string again = full + "#add_include \"d7/\"\n";
	EXPECT_EXIT(
		{
			run_directives(again.c_str());
			exit(0);
		},
		testing::ExitedWithCode(0), "");
}

} // namespace
