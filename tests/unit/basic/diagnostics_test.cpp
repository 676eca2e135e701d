/*
 * Checks how diagnostics are formatted and rationed: the file:line:column prefix, severities, the
 * optional diag_prefix, the error and warning limits, silent positions, the include-chain note and
 * fatal exits. Most tests run their body in a fresh process and compare all of stderr, because the
 * limits, has_error and the stream last reported on are global and would carry over between tests.
 * Fatal paths use EXPECT_EXIT to match the exit status and message.
 */
#include <string>
#include <unistd.h>

#include "test_support.h"

namespace {

// A position with no stream whose token type marks it silent.
position silent_position()
{
	position pos = {};
	pos.type = TOKEN_SILENT_ERROR;
	return pos;
}

// Builds the text of n copies of one line.
std::string repeat_lines(const char *line, int n)
{
	std::string out;
	for (int i = 0; i < n; i++)
		out += line;
	return out;
}

TEST(Diagnostics, LineFormatWithPrefixAndSeverities)
{
	// Errors and warnings name their severity but info does not, and diag_prefix goes between the
	// location and the severity.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			corvel_error(test_position(f, 3, 7), "bad %s", "thing");
			info(test_position(f, 1, 1), "see here");
			has_error = 0;
			warning(test_position(f, 4, 2), "careful");
			diag_prefix = "corvel: ";
			warning(test_position(f, 5, 1), "prefixed");
		},
		"f.c:3:7: error: bad thing\n"
		"f.c:1:1: see here\n"
		"f.c:4:2: warning: careful\n"
		"f.c:5:1: corvel: warning: prefixed\n");
}

TEST(Diagnostics, LongTextIsCutTo511Characters)
{
	// 600 characters of text are cut to 511.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			std::string text(600, 'x');
			corvel_error(test_position(f, 1, 1), "%s", text.c_str());
		},
		"f.c:1:1: error: " + std::string(511, 'x') + "\n");
}

TEST(Diagnostics, ErrorLimit)
{
	// With the limit 0: the first error prints, the second becomes
	// "too many errors", later ones print nothing but still count.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			fmax_errors = 0;
			corvel_error(test_position(f, 1, 1), "one");
			corvel_error(test_position(f, 2, 1), "two");
			has_error = 0;
			corvel_error(test_position(f, 3, 1), "three");
			if (has_error != 1)
				fprintf(stderr, "has_error not set by a dropped error\n");
		},
		"f.c:1:1: error: one\n"
		"f.c:2:1: error: too many errors\n");
	// With a limit of 2, three errors print and the fourth becomes "too many errors", so a limit
	// of n lets n + 1 through.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			fmax_errors = 2;
			for (int i = 1; i <= 6; i++)
				corvel_error(test_position(f, i, 1), "e%d", i);
		},
		"f.c:1:1: error: e1\nf.c:2:1: error: e2\nf.c:3:1: error: e3\n"
		"f.c:4:1: error: too many errors\n");
}

TEST(Diagnostics, WarningBudget)
{
	// With a budget of 1, the first warning is already replaced by "too many warnings", and the
	// second prints nothing.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			fmax_warnings = 1;
			warning(test_position(f, 1, 1), "w1");
			warning(test_position(f, 2, 1), "w2");
		},
		"f.c:1:1: warning: too many warnings\n");
	// The default budget prints 99 warnings, replaces the 100th, and silences the remaining 20.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			for (int i = 0; i < 120; i++)
				warning(test_position(f, 1, 1), "w");
		},
		repeat_lines("f.c:1:1: warning: w\n", 99) + "f.c:1:1: warning: too many warnings\n");
}

TEST(Diagnostics, UnlimitedWarningsNeverRunOut)
{
	// A budget of -1 never counts down, so all 150 warnings print.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			fmax_warnings = -1;
			for (int i = 0; i < 150; i++)
				warning(test_position(f, 1, 1), "w");
			if (fmax_warnings != -1)
				fprintf(stderr, "budget moved\n");
		},
		repeat_lines("f.c:1:1: warning: w\n", 150));
}

TEST(Diagnostics, SilentPositionTakesBudgetButPrintsNothing)
{
	// The silent warning uses one unit of the budget of 2, so the first visible warning is already
	// "too many warnings"; the silent error leaves has_error clear.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			fmax_warnings = 2;
			warning(silent_position(), "silent");
			warning(test_position(f, 1, 1), "w");
			corvel_error(silent_position(), "silent error");
			if (has_error)
				fprintf(stderr, "silent error set has_error\n");
		},
		"f.c:1:1: warning: too many warnings\n");
}

TEST(Diagnostics, ErrorsSilenceWarningsUnlessTheyAreErrors)
{
	// Once an error is seen, warnings are dropped unless Wcorvel_error turns them into errors.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			corvel_error(test_position(f, 1, 1), "e");
			warning(test_position(f, 2, 1), "dropped");
			has_error = 2;   // a file read with errors keeps warnings off too
			warning(test_position(f, 3, 1), "dropped too");
			Wcorvel_error = 1;
			warning(test_position(f, 4, 1), "now an error");
		},
		"f.c:1:1: error: e\n"
		"f.c:4:1: error: now an error\n");
}

TEST(Diagnostics, InfoFollowsTheLastOutcome)
{
	// An info note prints only when the diagnostic before it printed.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			corvel_error(test_position(f, 1, 1), "e");
			info(test_position(f, 1, 1), "after error");
			warning(test_position(f, 2, 1), "dropped");
			info(test_position(f, 2, 1), "after dropped warning");
			corvel_error(test_position(f, 3, 1), "e2");
			info(test_position(f, 3, 1), "shown again");
		},
		"f.c:1:1: error: e\n"
		"f.c:1:1: after error\n"
		"f.c:3:1: error: e2\n"
		"f.c:3:1: shown again\n");
}

// The note appears only when the reporting stream changes; "through" lists the intermediate files
// nearest first, leaving out the top file and the one reporting.
TEST(Diagnostics, IncludeChainNote)
{
	// f.c includes b.h, b.h includes a.h, a.h includes h.h.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			position at = test_position(f, 1, 1);
			int b = init_stream(&at, "./b.h", -1, nullptr);
			at.stream = b;
			int a = init_stream(&at, "a.h", -1, nullptr);
			at.stream = a;
			int h = init_stream(&at, "h.h", -1, nullptr);
			corvel_error(test_position(h, 2, 3), "first");
			corvel_error(test_position(h, 4, 1), "second");
			corvel_error(test_position(b, 5, 1), "in b");
			corvel_error(test_position(f, 6, 1), "back home");
		},
		"f.c: note: in included file (through a.h, b.h):\n"
		"h.h:2:3: error: first\n"
		"h.h:4:1: error: second\n"
		"f.c: note: in included file:\n"
		"./b.h:5:1: error: in b\n"
		"f.c:6:1: error: back home\n");
}

// After the name is forgotten the note prints again; forgetting another name does not bring it
// back for the same file.
TEST(Diagnostics, ForgottenStreamNameGetsItsNoteAgain)
{
	// A retired stream's name may be reused at the same address by a stream
	// of a later file; once forgotten, it no longer suppresses the note.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			position at = test_position(f, 1, 1);
			int h = init_stream(&at, "h.h", -1, nullptr);
			warning(test_position(h, 2, 1), "first file");
			forget_stream_name(stream_name(h));
			warning(test_position(h, 2, 1), "next file");
			forget_stream_name("other.h");
			warning(test_position(h, 3, 1), "same file");
		},
		"f.c: note: in included file:\n"
		"h.h:2:1: warning: first file\n"
		"f.c: note: in included file:\n"
		"h.h:2:1: warning: next file\n"
		"h.h:3:1: warning: same file\n");
}

// Four nested headers of 60 characters sit between f.c and leaf.h; the chain lists them from
// nearest outward.
TEST(Diagnostics, IncludeChainIsCutAt180Characters)
{
	// Names of 60 characters: the chain " (through " + 3 names with
	// separators stays within the budget only for the first two.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			position at = test_position(f, 1, 1);
			static std::string names[4];
			int s = f;
			for (int i = 0; i < 4; i++) {
				// 59 copies of one letter plus "h" give a distinct 60-character name per level.
				names[i] = std::string(59, char('a' + i)) + "h";
				at.stream = s;
				// Each header is included by the one before it, starting from f.c.
				s = init_stream(&at, names[i].c_str(), -1, nullptr);
			}
			at.stream = s;
			int leaf = init_stream(&at, "leaf.h", -1, nullptr);
			corvel_error(test_position(leaf, 1, 1), "deep");
		},
		// " (through " (10) + 60 = 70; + ", " + 60 = 132; the next name: 132 + 60 > 180.
		"f.c: note: in included file (through " + std::string(59, 'd') + "h, " +
			std::string(59, 'c') + "h, ...):\nleaf.h:1:1: error: deep\n");
}

TEST(Diagnostics, FirstNameTooLongGivesAnEmptyChain)
{
	// A first name of 181 characters already exceeds the 180-character budget, so the note has no
	// "through" part.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			int f = test_file_stream("f.c");
			position at = test_position(f, 1, 1);
			static std::string name(181, 'n');
			int mid = init_stream(&at, name.c_str(), -1, nullptr);
			at.stream = mid;
			int leaf = init_stream(&at, "leaf.h", -1, nullptr);
			corvel_error(test_position(leaf, 1, 1), "x");
		},
		"f.c: note: in included file:\nleaf.h:1:1: error: x\n");
}

TEST(Diagnostics, FatalMessages)
{
	// die prints the message alone with no location and ends with status 1.
	EXPECT_EXIT(die("fatal %d", 7), testing::ExitedWithCode(1), "^fatal 7\n$");
	// die puts diag_prefix before its message.
	EXPECT_EXIT(
		{
			diag_prefix = "corvel: ";
			die("out of memory");
		},
		testing::ExitedWithCode(1), "^corvel: out of memory\n$");
	// error_die prints a located error and then ends the run.
	EXPECT_EXIT(
		{
			int f = test_file_stream("g.c");
			error_die(test_position(f, 2, 5), "cannot go on");
		},
		testing::ExitedWithCode(1), "g.c:2:5: error: cannot go on\n$");
}

// A fatal hook runs after the message, in place of the end of the run; a
// hook that returns still ends it with status 1.
TEST(Diagnostics, FatalHookRunsAfterTheMessage)
{
	// The hook's own exit status replaces 1.
	EXPECT_EXIT(
		{
			fatal_hook = [] { _exit(7); };
			die("no more %s", "memory");
		},
		testing::ExitedWithCode(7), "^no more memory\n$");
	EXPECT_EXIT(
		{
			fatal_hook = [] { _exit(8); };
			int f = test_file_stream("h.c");
			error_die(test_position(f, 3, 1), "stop");
		},
		testing::ExitedWithCode(8), "h.c:3:1: error: stop\n$");
	// A hook that returns still leaves the run ending with status 1.
	EXPECT_EXIT(
		{
			fatal_hook = [] {};
			die("still fatal");
		},
		testing::ExitedWithCode(1), "^still fatal\n$");
}

} // namespace
