// Input streams and the character reader: the stream table and its name
// hash, stream_name/stream_prev, and next_input_char on memory texts, files
// read in 8192-byte blocks, pipes and failing descriptors.
#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "test_support.h"

using namespace std::string_literals;

namespace {

// A reader over a memory text (negative descriptor) or a descriptor.
scan_state memory_reader(int stream, const std::string &text)
{
	scan_state s = {};
	// A descriptor of -1 marks a memory text: the reader stops at size instead of reading, which
	// MemoryTextEndsAtItsLengthWithoutRead relies on.
	s.fd = -1;
	s.size = int(text.size());
	s.line = 1;
	s.stream = stream;
	s.newline = 1;
	// buffer points straight into the string, so the string must stay alive and unchanged for as
	// long as the scan_state is used; the casts only fit the field's type.
	s.buffer = reinterpret_cast<unsigned char *>(const_cast<char *>(text.data()));
	return s;
}

scan_state fd_reader(int stream, int fd, unsigned char *buffer)
{
	// Unlike memory_reader, size stays 0, so nothing is buffered and the first next_input_char has
	// to fill the caller's buffer from fd.
	scan_state s = {};
	s.fd = fd;
	s.line = 1;
	s.stream = stream;
	s.newline = 1;
	s.buffer = buffer;
	return s;
}

// Every character up to the end as "c@line:column", newline as "NL",
// tab as "TAB" and the backslash as "BS".
std::string read_all(scan_state *s)
{
	// The line and column are taken after each character, so a newline shows the line it opens at
	// column 0 (NL@2:0), not the line it ends.
	std::string out;
	for (;;) {
		int c = next_input_char(s);
		if (c == -1)
			break;
		// A space goes before every item but the first, so an input with no characters gives an
		// empty string, as the "empty" end-of-input row expects.
		if (!out.empty())
			out += ' ';
		if (c == '\n')
			out += "NL";
		else if (c == '\t')
			out += "TAB";
		else if (c == '\\')
			out += "BS";
		else
			out += char(c);
		out += '@';
		out += std::to_string(s->line);
		out += ':';
		out += std::to_string(s->column);
	}
	return out;
}

// A temporary file holding `bytes`, removed when the test ends.
struct temp_file {
	// Holds the 25-character template plus its terminator; mkstemp rewrites the six X's in place,
	// so the buffer must be writable.
	char path[64];
	explicit temp_file(const std::string &bytes)
	{
		strcpy(path, "/tmp/corvel-stream-XXXXXX");
		// The descriptor is closed right after the write because each test opens the path again
		// read-only.
		int fd = mkstemp(path);
		EXPECT_GE(fd, 0);
		EXPECT_EQ(write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
		close(fd);
	}
	// The file is unlinked in the destructor, so it goes away at the end of each loop iteration
	// even when an EXPECT fails.
	~temp_file() { unlink(path); }
};

class StreamReader : public testing::Test {
protected:
	void SetUp() override
	{
		reset_diagnostics();
		// tabstop and Wnewline_eof are globals that the rows change; saving their values here lets
		// TearDown put them back, so later tests see what they started with.
		saved_tabstop = tabstop;
		saved_newline_eof = Wnewline_eof;
	}
	void TearDown() override
	{
		tabstop = saved_tabstop;
		Wnewline_eof = saved_newline_eof;
		// FailedReadIsAnErrorAndEndsTheInput sets has_error, and
		// MemoryTextEndsAtItsLengthWithoutRead expects it at 0, so it is cleared after every test.
		has_error = 0;
	}
	// SetUp overwrites these initial values before any test body runs.
	int saved_tabstop = 8;
	int saved_newline_eof = 1;
};

// ---------------------------------------------------------------------------
// The stream table
// ---------------------------------------------------------------------------

TEST(StreamTable, InitStreamFillsTheRecord)
{
	ensure_symbols_initialized();
	const char *slot[2] = { "/usr/include", nullptr };
	// No includer position, descriptor 7 and a path slot: init_stream appends a record and returns
	// its number, the last one in use.
	int first = init_stream(nullptr, "first.c", 7, slot);
	EXPECT_EQ(first, input_stream_nr - 1);
	const stream &s = input_streams[first];
	EXPECT_EQ(s.fd, 7);
	EXPECT_STREQ(s.name, "first.c");
	EXPECT_EQ(s.next_path, slot);
	EXPECT_EQ(s.directory, nullptr);
	// Without an includer, include_pos.stream holds 16383, one past the highest stream number
	// (16382) that the death test reaches, and the rest of the position is zero.
	EXPECT_EQ(s.include_pos.stream, 16383u);
	EXPECT_EQ(s.include_pos.line, 0u);
	EXPECT_EQ(s.include_pos.column, 0u);
	EXPECT_EQ(s.include_pos.type, 0u);
	EXPECT_EQ(s.guard_verdict, 0);
	EXPECT_EQ(s.once, 0);
	EXPECT_EQ(s.cond_stack, nullptr);

	position from = test_position(first, 12, 3);
	int second = init_stream(&from, "second.h", -1, nullptr);
	EXPECT_EQ(second, first + 1);
	EXPECT_EQ(input_streams[second].include_pos.stream, unsigned(first));
	EXPECT_EQ(input_streams[second].include_pos.line, 12u);
	EXPECT_EQ(input_streams[second].include_pos.column, 3u);
	EXPECT_EQ(stream_prev(second), first);
}

TEST(StreamTable, GrowsToFourThirdsPlusTenAndKeepsRecords)
{
	ensure_symbols_initialized();
	// start is the first number this test hands out; the final loop checks that the records made
	// before each growth survive it.
	int start = input_stream_nr;
	std::vector<const char *> names;   // stream names live for the whole run
	int growths = 0;
	// The loop stops after three growths, however full the table already was from earlier tests.
	for (int i = 0; growths < 3; i++) {
		int nr_before = input_stream_nr;
		int capacity_before = input_stream_capacity;
		// The table keeps the name pointer itself, as the pointer comparison below shows, so each
		// name must live for the whole run.
		names.push_back(xstrdup(("grow" + std::to_string(i)).c_str()));
		init_stream(nullptr, names.back(), i, nullptr);
		// Growth happens only when the table is full before the call, and the new capacity is nr *
		// 4 / 3 + 10: a full table of 30 grows to 50, and one of 50 grows to 76.
		if (nr_before == capacity_before) {
			EXPECT_EQ(input_stream_capacity, nr_before * 4 / 3 + 10);
			growths++;
		} else {
			EXPECT_EQ(input_stream_capacity, capacity_before);
		}
	}
	for (size_t i = 0; i < names.size(); i++) {
		EXPECT_EQ(input_streams[start + i].name, names[i]);
		EXPECT_EQ(input_streams[start + i].fd, int(i));
	}
}

// The chains below follow t = t * 11 + (c << 4) + (c >> 4) and the top six
// bits of t * 0xCC5D000B.
TEST(StreamTable, NameHashChains)
{
	ensure_symbols_initialized();
	struct row {
		const char *name;
		int chain;
	};
	static const row rows[] = {
		// "a": t = 97 * 16 + 6 = 1558
		{ "a", 47 },
		{ "", 0 },
		// "ab": t = 1558 * 11 + 98 * 16 + 6 = 18712
		{ "ab", 43 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		// older is the chain head before the insert; a new stream goes in at the head and links to
		// the old head through hash_next.
		int older = stream_hash_table[r.chain];
		int nr = init_stream(nullptr, r.name, -1, nullptr);
		EXPECT_EQ(stream_hash_table[r.chain], nr);
		EXPECT_EQ(hash_stream(r.name), nr);
		EXPECT_EQ(input_streams[nr].hash_next, older);
		// A second stream with the same name goes in front of the first, and hash_stream returns
		// the newer one.
		int again = init_stream(nullptr, r.name, -1, nullptr);
		EXPECT_EQ(hash_stream(r.name), again);
		EXPECT_EQ(input_streams[again].hash_next, nr);
	}
}

TEST(StreamTable, NameAndIncluderBounds)
{
	ensure_symbols_initialized();
	// Stream 0 is the builtin stream; numbers below 0, or at or past input_stream_nr, give the
	// placeholder name instead of indexing the table.
	EXPECT_STREQ(stream_name(0), "builtin");
	EXPECT_STREQ(stream_name(input_stream_nr), "<bad stream>");
	EXPECT_STREQ(stream_name(-1), "<bad stream>");
	EXPECT_STREQ(stream_name(1 << 20), "<bad stream>");

	// Stream 0 has no includer, and out-of-range numbers also give -1.
	EXPECT_EQ(stream_prev(0), -1);
	EXPECT_EQ(stream_prev(-1), -1);
	EXPECT_EQ(stream_prev(input_stream_nr), -1);

	// An includer field that names no existing stream counts as none.
	position beyond = test_position(input_stream_nr + 5, 1, 1);
	int orphan = init_stream(&beyond, "orphan.h", -1, nullptr);
	EXPECT_EQ(stream_prev(orphan), -1);
	// Stream 0 is a real includer, so -1 is kept only for the cases above.
	position from_builtin = test_position(0, 1, 1);
	int child = init_stream(&from_builtin, "child.h", -1, nullptr);
	EXPECT_EQ(stream_prev(child), 0);
}

// Retiring hands the numbers out again and prunes the name chains.
TEST(StreamTable, RetiredStreamsGiveBackTheirNumbers)
{
	ensure_symbols_initialized();
	int first = input_stream_nr;
	// Saved so the check after retiring shows that both "a" records were unlinked and that the
	// chain points back at what it held before.
	int chain_of_a = stream_hash_table[47];   // the chain of "a"
	for (const char *name : { "a", "a", "g.h", "plain.h" }) {
		int nr = init_stream(nullptr, name, 3, nullptr);
		// Every record gets a strdup'd directory, so the retire is run on records that carry one.
		input_streams[nr].directory = strdup("dir/");
	}
	// All four records go: the count falls back to first, no chain head is at or above first, and
	// the next init_stream reuses number first.
	retire_streams(first);
	EXPECT_EQ(input_stream_nr, first);
	EXPECT_EQ(stream_hash_table[47], chain_of_a);
	for (int head : stream_hash_table)
		EXPECT_LT(head, first);
	EXPECT_EQ(init_stream(nullptr, "reused.c", -1, nullptr), first);
}

TEST(StreamTableDeathTest, MoreStreamsThanAPositionHoldsIsFatal)
{
	// The body runs in a child process, so filling the table does not touch the other tests; exit
	// 3 marks a wrong last number and exit 4 a call that returned, so only a fatal exit with code
	// 1 and the message passes.
	EXPECT_EXIT(
		{
			int last = -1;
			while (input_stream_nr < MAX_STREAMS)
				last = init_stream(nullptr, "many.c", -1, nullptr);
			if (last != 16382)
				exit(3);
			init_stream(nullptr, "one-too-many.c", -1, nullptr);
			exit(4);
		},
		testing::ExitedWithCode(1), "too many input streams \\(at most 16383\\)");
}

// ---------------------------------------------------------------------------
// The character reader
// ---------------------------------------------------------------------------

// After each character: its line and the reader's column.
TEST_F(StreamReader, CharactersLinesAndColumns)
{
	int nr = test_file_stream("reader.c");
	struct row {
		const char *what;
		std::string text;
		int tab;
		std::string expected;
	};
	// A splice (backslash then LF, CRLF or a lone CR) yields nothing and advances the line. CRLF
	// and a lone CR each give one newline. A tab moves the column to the next multiple of the tab
	// width: with width 8 from column 2 to 8, from 8 to 16, and with width 1 from 0 to 1.
	const row rows[] = {
		{ "plain", "ab\nc", 8, "a@1:1 b@1:2 NL@2:0 c@2:1" },
		{ "splice", "a\\\nb", 8, "a@1:1 b@2:1" },
		{ "splice with CRLF", "a\\\r\nb", 8, "a@1:1 b@2:1" },
		{ "splice with CR", "a\\\rb", 8, "a@1:1 b@2:1" },
		{ "double splice", "a\\\n\\\nb", 8, "a@1:1 b@3:1" },
		{ "CRLF", "a\r\nb", 8, "a@1:1 NL@2:0 b@2:1" },
		{ "lone CR", "a\rb", 8, "a@1:1 NL@2:0 b@2:1" },
		{ "CR CR LF", "a\r\r\nb", 8, "a@1:1 NL@2:0 NL@3:0 b@3:1" },
		{ "LF CR", "a\n\rb", 8, "a@1:1 NL@2:0 NL@3:0 b@3:1" },
		{ "backslash kept", "a\\b", 8, "a@1:1 BS@1:2 b@1:3" },
		{ "backslash backslash newline", "\\\\\nb", 8, "BS@1:1 b@2:1" },
		{ "tab at line start", "\tx", 8, "TAB@1:8 x@1:9" },
		{ "tab inside a stop", "ab\tc", 8, "a@1:1 b@1:2 TAB@1:8 c@1:9" },
		{ "tab on a stop", "abcdefgh\tx", 8,
		  "a@1:1 b@1:2 c@1:3 d@1:4 e@1:5 f@1:6 g@1:7 h@1:8 TAB@1:16 x@1:17" },
		{ "tabstop 1", "\tx\ty", 1, "TAB@1:1 x@1:2 TAB@1:3 y@1:4" },
		{ "tabstop 4", "a\tb", 4, "a@1:1 TAB@1:4 b@1:5" },
		{ "nul and high bytes", "\0\xff"s, 8, "\0@1:1 \xff@1:2"s },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.what);
		tabstop = r.tab;
		scan_state s = memory_reader(nr, r.text);
		// Stderr is captured and dropped, so the end-of-file warnings of rows without a final
		// newline do not show in the run's output.
		testing::internal::CaptureStderr();
		std::string got = read_all(&s);
		testing::internal::GetCapturedStderr();
		EXPECT_EQ(got, r.expected);
	}
}

TEST_F(StreamReader, NewlineSetsTheFlagButASpliceDoesNot)
{
	int nr = test_file_stream("flags.c");
	std::string text = "a\\\nb\nc\n";
	scan_state s = memory_reader(nr, text);
	// Starting from 0 shows that the splice between 'a' and 'b' leaves the flag down; only the
	// real newline raises it.
	s.newline = 0;
	EXPECT_EQ(next_input_char(&s), 'a');
	EXPECT_EQ(next_input_char(&s), 'b');
	EXPECT_EQ(s.newline, 0);
	EXPECT_EQ(next_input_char(&s), '\n');
	EXPECT_EQ(s.newline, 1);
	// The newline raises the start-of-line flag but not the whitespace flag.
	EXPECT_EQ(s.whitespace, 0);
}

// The end of the input and its two warnings, at the reader's position.
TEST_F(StreamReader, EndOfInputWarnings)
{
	int nr = test_file_stream("end.c");
	struct row {
		const char *what;
		const char *text;
		int newline_eof;
		const char *chars;
		const char *messages;
	};
	// The backslash-newline warning appears whether Wnewline_eof is 1 or 0; only the
	// missing-newline warning obeys the switch. Each warning uses the reader's final position:
	// after a trailing splice it is 2:0, and after a lone trailing backslash it is 1:2. A final
	// lone CR counts as a newline and gives no warning.
	const row rows[] = {
		{ "last line without newline", "x\ny", 1, "x@1:1 NL@2:0 y@2:1",
		  "end.c:2:1: warning: no newline at end of file\n" },
		{ "switch off", "x\ny", 0, "x@1:1 NL@2:0 y@2:1", "" },
		{ "backslash-newline at the end", "x\\\n", 1, "x@1:1",
		  "end.c:2:0: warning: backslash-newline at end of file\n" },
		{ "backslash-newline, switch off", "x\\\n", 0, "x@1:1",
		  "end.c:2:0: warning: backslash-newline at end of file\n" },
		{ "spliced CRLF at the end", "x\\\r\n", 1, "x@1:1",
		  "end.c:2:0: warning: backslash-newline at end of file\n" },
		{ "last byte a backslash", "x\\", 1, "x@1:1 BS@1:2",
		  "end.c:1:2: warning: no newline at end of file\n" },
		{ "last byte a backslash, switch off", "x\\", 0, "x@1:1 BS@1:2", "" },
		{ "splice then text", "x\\\ny", 1, "x@1:1 y@2:1",
		  "end.c:2:1: warning: no newline at end of file\n" },
		{ "proper end", "x\n", 1, "x@1:1 NL@2:0", "" },
		{ "CR end", "x\r", 1, "x@1:1 NL@2:0", "" },
		{ "empty", "", 1, "", "" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.what);
		Wnewline_eof = r.newline_eof;
		// Copied into a local string because memory_reader keeps a pointer into it, and the text
		// must live for the whole scan.
		std::string text = r.text;
		scan_state s = memory_reader(nr, text);
		testing::internal::CaptureStderr();
		std::string chars = read_all(&s);
		std::string messages = testing::internal::GetCapturedStderr();
		EXPECT_EQ(chars, r.chars);
		EXPECT_EQ(messages, r.messages);
	}
}

TEST_F(StreamReader, EndIsLatchedWithoutRepeatedWarnings)
{
	int nr = test_file_stream("latch.c");
	std::string text = "x";
	scan_state s = memory_reader(nr, text);
	testing::internal::CaptureStderr();
	EXPECT_EQ(next_input_char(&s), 'x');
	// Once the end is reached, later calls keep returning -1, and the warning is printed only on
	// the first.
	EXPECT_EQ(next_input_char(&s), -1);
	EXPECT_EQ(next_input_char(&s), -1);
	EXPECT_EQ(next_input_char(&s), -1);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "latch.c:1:1: warning: no newline at end of file\n");
}

// A memory text ends at its length: bytes beyond it are never looked at and
// no read is tried (a read on descriptor -1 would report an error).
TEST_F(StreamReader, MemoryTextEndsAtItsLengthWithoutRead)
{
	int nr = test_file_stream("memory.c");
	std::string text = "ab\nXYZ";
	scan_state s = memory_reader(nr, text);
	// Cutting size to 3 puts "XYZ" past the end, so the trace stops after the newline.
	s.size = 3;
	testing::internal::CaptureStderr();
	EXPECT_EQ(read_all(&s), "a@1:1 b@1:2 NL@2:0");
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	EXPECT_EQ(has_error, 0);
}

// Pairs split between two 8192-byte blocks of a file behave as if they were
// contiguous.
TEST_F(StreamReader, PairsSplitAcrossTwoReads)
{
	int nr = test_file_stream("split.c");
	struct row {
		const char *what;
		int filler;         // bytes of 'x' before the pair
		const char *tail;   // the pair and what follows
		int newlines;       // newline characters returned
		int y_line;         // line of the 'y'
	};
	const row rows[] = {
		{ "CRLF: CR last of the first block", 8191, "\r\ny\n", 2, 2 },
		{ "CRLF: both in the second block", 8192, "\r\ny\n", 2, 2 },
		{ "CR then a non-LF block", 8191, "\ry\n", 2, 2 },
		{ "backslash-newline split", 8191, "\\\ny\n", 1, 2 },
		{ "backslash-CRLF split after CR", 8190, "\\\r\ny\n", 1, 2 },
		{ "backslash-CRLF split after backslash", 8191, "\\\r\ny\n", 1, 2 },
		{ "CR CR split", 8191, "\r\ry\n", 3, 3 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.what);
		temp_file file(std::string(r.filler, 'x') + r.tail);
		int fd = open(file.path, O_RDONLY);
		ASSERT_GE(fd, 0);
		unsigned char buffer[SCAN_BUFFER_SIZE];
		scan_state s = fd_reader(nr, fd, buffer);
		int xs = 0, newlines = 0, y_line = 0, y_column = 0, others = 0;
		// Counts stand in for a full trace of over 8192 items; y at column 1 with no other
		// characters shows that no byte of the pair came back as a character.
		for (int c; (c = next_input_char(&s)) != -1;) {
			if (c == 'x')
				xs++;
			else if (c == '\n')
				newlines++;
			else if (c == 'y')
				y_line = s.line, y_column = s.column;
			else
				others++;
		}
		close(fd);
		EXPECT_EQ(xs, r.filler);
		EXPECT_EQ(newlines, r.newlines);
		EXPECT_EQ(y_line, r.y_line);
		EXPECT_EQ(y_column, 1);
		EXPECT_EQ(others, 0);
	}
}

// A pipe delivers bytes in pieces of any size; the reader takes each piece.
TEST_F(StreamReader, ReadsAPipeInPieces)
{
	int nr = test_file_stream("pipe.c");
	int fds[2];
	ASSERT_EQ(pipe(fds), 0);
	std::thread writer([&] {
		for (const char *piece : { "ab\r", "\ncd\\", "\nef\n" }) {
			EXPECT_EQ(write(fds[1], piece, strlen(piece)), ssize_t(strlen(piece)));
			usleep(1000);
		}
		// Closing the write end gives the reader end of file, which ends read_all.
		close(fds[1]);
	});
	unsigned char buffer[SCAN_BUFFER_SIZE];
	scan_state s = fd_reader(nr, fds[0], buffer);
	std::string got = read_all(&s);
	writer.join();
	close(fds[0]);
	EXPECT_EQ(got, "a@1:1 b@1:2 NL@2:0 c@2:1 d@2:2 e@3:1 f@3:2 NL@4:0");
}

TEST_F(StreamReader, FailedReadIsAnErrorAndEndsTheInput)
{
	int nr = test_file_stream("a-directory");
	int fd = open("/", O_RDONLY | O_DIRECTORY);
	ASSERT_GE(fd, 0);
	unsigned char buffer[SCAN_BUFFER_SIZE];
	scan_state s = fd_reader(nr, fd, buffer);
	testing::internal::CaptureStderr();
	EXPECT_EQ(next_input_char(&s), -1);
	// The second call also returns -1 and adds no second message, since exactly one message is
	// expected.
	EXPECT_EQ(next_input_char(&s), -1);
	std::string messages = testing::internal::GetCapturedStderr();
	close(fd);
	EXPECT_EQ(messages, std::string("a-directory:1:0: error: error reading a-directory: ") +
	                            strerror(EISDIR) + "\n");
	EXPECT_EQ(has_error & 1, 1);
}

// The handler does nothing: the signal only has to interrupt the blocked read.
void ignore_signal(int) {}

// A read interrupted by a signal is tried again: the input goes on.
TEST_F(StreamReader, InterruptedReadIsRetried)
{
	int nr = test_file_stream("interrupted.c");
	struct sigaction action = {}, old_action;
	action.sa_handler = ignore_signal;   // no SA_RESTART: read fails with EINTR
	sigemptyset(&action.sa_mask);
	ASSERT_EQ(sigaction(SIGUSR1, &action, &old_action), 0);

	int fds[2];
	ASSERT_EQ(pipe(fds), 0);
	// Taken on the test thread, which is the one that blocks in read, so pthread_kill sends each
	// signal to the reader.
	pthread_t reader_thread = pthread_self();
	std::thread interrupter([&] {
		// Five signals, 20 ms apart, reach the reader while the pipe is still empty; only after
		// them are the three bytes written and the pipe closed.
		for (int i = 0; i < 5; i++) {
			usleep(20000);
			pthread_kill(reader_thread, SIGUSR1);
		}
		EXPECT_EQ(write(fds[1], "ok\n", 3), 3);
		close(fds[1]);
	});
	unsigned char buffer[SCAN_BUFFER_SIZE];
	scan_state s = fd_reader(nr, fds[0], buffer);
	testing::internal::CaptureStderr();
	std::string got = read_all(&s);
	std::string messages = testing::internal::GetCapturedStderr();
	interrupter.join();
	close(fds[0]);
	// The previous SIGUSR1 disposition is restored so later tests run as before.
	sigaction(SIGUSR1, &old_action, nullptr);
	EXPECT_EQ(got, "o@1:1 k@1:2 NL@2:0");
	EXPECT_EQ(messages, "");
}

// Positions keep the low 10 bits of the column.
TEST_F(StreamReader, PositionColumnIsModulo1024)
{
	int nr = test_file_stream("wide.c");
	struct row {
		int characters;
		unsigned column;
	};
	// 1030 is 1024 + 6 and 2049 is 2 * 1024 + 1; s.column itself keeps the full count.
	const row rows[] = { { 1023, 1023 }, { 1024, 0 }, { 1030, 6 }, { 2049, 1 } };
	for (const row &r : rows) {
		std::string text(size_t(r.characters), 'x');
		scan_state s = memory_reader(nr, text);
		for (int i = 0; i < r.characters; i++)
			next_input_char(&s);
		EXPECT_EQ(s.column, r.characters);
		position pos = reader_position(&s);
		EXPECT_EQ(pos.column, r.column);
		EXPECT_EQ(pos.line, 1u);
		EXPECT_EQ(pos.stream, unsigned(nr));
		EXPECT_EQ(pos.type, 0u);
	}
}

TEST_F(StreamReader, ReaderPositionCarriesTheFlags)
{
	int nr = test_file_stream("pos.c");
	std::string text = "ab";
	scan_state s = memory_reader(nr, text);
	// Set by hand, since reading 'a' does not set it; reading 'a' also leaves the start-of-line
	// flag that memory_reader raised, and reader_position copies both flags.
	s.whitespace = 1;
	next_input_char(&s);
	position pos = reader_position(&s);
	EXPECT_EQ(pos.newline, 1u);
	EXPECT_EQ(pos.whitespace, 1u);
	EXPECT_EQ(pos.column, 1u);
	EXPECT_EQ(pos.noexpand, 0u);
}

} // namespace
