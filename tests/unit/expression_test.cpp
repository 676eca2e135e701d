// #if-style expressions, parsed by conditional_expression and valued by the
// constant queries, on an LP64 target with 32-bit int (arm64). Each row is
// one expression with its value and every message it must print, as
// "line:column: severity: text" lines. Values follow C semantics (checked
// against the host compiler where C fixes them) and this checker's own
// rules where it differs: a character constant is its first character's
// byte, zero-extended.
#include <string>

#include "frontend.h"
#include "target_state.h"

namespace {

enum query { PLAIN, INTEGER_CONSTANT };

// Options a row switches on.
enum : unsigned { OPT_UNDEF = 0x1, OPT_CONSTANT_SUFFIX = 0x2 };

struct outcome {
	long long value;
	std::string messages;
	int stop_column;   // column of the token where parsing stopped; 0 at the end
};

// Tokenizes the text and ends it with eof_token_entry, as a directive line
// ends. In preprocessor mode every identifier becomes TOKEN_ZERO_IDENT, as
// the #if handler leaves identifiers that are no macros.
token *expression_tokens(const char *text, bool preprocessor_mode)
{
	// Wnewline_eof is cleared only for the tokenize_buffer call and its earlier value is put back
	// right after, so the test texts, which have no trailing newline, are tokenized under that
	// setting without changing it for any later code.
	int saved = Wnewline_eof;
	Wnewline_eof = 0;
	token *end;
	token *begin = tokenize_buffer(text, strlen(text), &end);
	Wnewline_eof = saved;
	// without_file_name strips exactly this name plus a colon from each captured message line, so
	// it must be set from the stream of the text being tokenized before any message is printed.
	base_filename = stream_name(begin->pos.stream);
	// Walks a pointer to each link rather than to each token, so that when the loop stops, link
	// addresses the field that points at the TOKEN_STREAM_END token and that field can be
	// redirected.
	token **link = &begin->next;
	while (token_type_of(*link) != TOKEN_STREAM_END) {
		// Only identifiers are retyped, and only in preprocessor mode; with preprocessor_mode
		// false they stay TOKEN_IDENT, which is what makes UndefinedIdentifierInC report an
		// undefined identifier.
		if (preprocessor_mode && token_type_of(*link) == TOKEN_IDENT)
			(*link)->pos.type = TOKEN_ZERO_IDENT;
		// Redirecting the final link to the shared eof_token_entry lets evaluate recognise a parse
		// that consumed everything by pointer comparison alone.
		link = &(*link)->next;
	}
	*link = &eof_token_entry;
	// The first token from tokenize_buffer is used only for its stream; the caller gets the token
	// after it, the first one of the expression text.
	return begin->next;
}

// Drops the file name in front of each message line.
std::string without_file_name(const std::string &text)
{
	// For example, with base_filename "f.c" the line "f.c:1:3: warning: x" becomes "1:3: warning:
	// x"; lines without the prefix are kept unchanged.
	std::string prefix = std::string(base_filename) + ":";
	std::string result;
	size_t start = 0;
	while (start < text.size()) {
		// When the last line has no newline, find returns npos; end - start then wraps to a huge
		// count, which substr clamps to the rest of the string.
		size_t end = text.find('\n', start);
		std::string line = text.substr(start, end - start);
		if (line.compare(0, prefix.size(), prefix) == 0)
			line = line.substr(prefix.size());
		// A newline is appended to every line, including a last one that had none, so each
		// expected message string ends in "\n"; empty input never enters the loop and gives "".
		result += line + "\n";
		// On npos, start jumps to the size, which ends the loop after the last line.
		start = end == std::string::npos ? text.size() : end + 1;
	}
	return result;
}

// Runs one row: sets the two warning flags from options, parses with conditional_expression,
// values the tree with the query chosen by kind, and returns the value, the captured messages with
// file names removed, and where parsing stopped.
outcome evaluate(const char *text, query kind = PLAIN, unsigned options = 0,
                 bool preprocessor_mode = true)
{
	// Cleared for every row so that diagnostics state left by an earlier row cannot change what
	// this row prints.
	reset_diagnostics();
	Wundef = (options & OPT_UNDEF) != 0;
	Wconstant_suffix = (options & OPT_CONSTANT_SUFFIX) != 0;
	// Capture starts before tokenizing and ends only after valuing, because the scanner, the
	// parser and the value queries can all print messages.
	testing::internal::CaptureStderr();
	token *first = expression_tokens(text, preprocessor_mode);
	expression *expr = nullptr;
	token *stop = conditional_expression(first, &expr);
	// PLAIN uses get_expression_value and INTEGER_CONSTANT uses get_integer_constant_value; the
	// rows show the second one failing on a comma operator that is actually evaluated, but not on
	// one in an untaken branch.
	long long value = kind == PLAIN ? get_expression_value(expr) : get_integer_constant_value(expr);
	std::string messages = testing::internal::GetCapturedStderr();
	// Both flags are switched off again so that tests which do not go through evaluate, such as
	// TreeShapes and the death tests, run with them off.
	Wundef = 0;
	Wconstant_suffix = 0;
	// 0 means all text was consumed, -1 means parsing stopped at error_token after a missing
	// token, and otherwise it is the column of the stopping token; for "1 + )" that is the ')' at
	// column 5.
	int stop_column = stop == &eof_token_entry ? 0 : stop == &error_token ? -1 : int(stop->pos.column);
	return { value, without_file_name(messages), stop_column };
}

struct value_row {
	const char *text;
	long long value;
};

// messages holds every expected line joined in order; options is a mask of OPT_ bits for evaluate,
// and kind selects the value query.
struct message_row {
	const char *text;
	long long value;
	const char *messages;
	unsigned options;
	query kind;
};

// SetUp must first run the base setup, then make sure the symbols exist, then select arm64; the
// rows depend on that target's 32-bit int and 64-bit long, so that for example 2147483648 is typed
// long and 65536 * 65536 wraps to 0.
struct ExpressionTest : TargetStateTest {
	void SetUp() override
	{
		TargetStateTest::SetUp();
		ensure_symbols_initialized();
		select_target_plain(MACH_ARM64);
	}
};

// Quiet rows: the value, no message, the whole text consumed.
const value_row quiet_rows[] = {
	// precedence and associativity
	{ "1 + 2 * 3", 7 },
	{ "(1 + 2) * 3", 9 },
	{ "10 - 4 - 3", 3 },
	{ "100 / 10 / 5", 2 },
	{ "2 * 3 % 4", 2 },
	{ "1 << 2 + 1", 8 },
	{ "1 + 2 << 1", 6 },
	{ "1 < 2 == 1", 1 },
	{ "3 > 2 > 1", 0 },
	{ "1 | 2 ^ 3 & 1", 3 },
	{ "6 & 3 == 3", 0 },
	{ "1 || 0 && 0", 1 },
	{ "0 && 1 || 1", 1 },
	{ "2 - 3 < 0 && 4 > 3", 1 },
	// every operator
	{ "7 * 6", 42 },
	{ "7 / 2", 3 },
	{ "-7 / 2", -3 },
	{ "7 % 3", 1 },
	{ "-7 % 2", -1 },
	{ "7 % -2", 1 },
	{ "5 + -8", -3 },
	{ "5 - 8", -3 },
	{ "1 << 4", 16 },
	{ "256 >> 4", 16 },
	{ "12 & 10", 8 },
	{ "12 | 10", 14 },
	{ "12 ^ 10", 6 },
	{ "3 < 4", 1 },
	{ "4 < 4", 0 },
	{ "4 > 3", 1 },
	{ "4 <= 4", 1 },
	{ "5 <= 4", 0 },
	{ "4 >= 5", 0 },
	{ "4 == 4", 1 },
	{ "4 != 4", 0 },
	{ "2 && 3", 1 },
	{ "2 && 0", 0 },
	{ "0 || 5", 1 },
	{ "0 || 0", 0 },
	{ "!0", 1 },
	{ "!5", 0 },
	{ "~0", -1 },
	{ "~5", -6 },
	{ "-5", -5 },
	{ "+5", 5 },
	{ "- - 1", 1 },
	{ "- - - 1", -1 },
	{ "!!7", 1 },
	{ "-~0", 1 },
	{ "~0u", 4294967295LL },
	{ "-1u", 4294967295LL },
	// conditional and comma
	{ "1 ? 2 : 3", 2 },
	{ "0 ? 2 : 3", 3 },
	{ "0 ? 1 : 0 ? 2 : 3", 3 },
	{ "0 ? 1 : 2 ? 3 : 4", 3 },
	{ "1 ? 0 ? 4 : 5 : 6", 5 },
	{ "1 ? 2, 3 : 4", 3 },
	{ "7 ? : 3", 7 },
	{ "0 ? : 3", 3 },
	{ "(1, 2)", 2 },
	{ "(1, 2, 3) + 1", 4 },
	{ "(0 ? -1 : 0u) > 0", 0 },
	{ "(1 ? -1 : 0u) > 0", 1 },
	{ "(1 ? -1 : 0L) > 0", 0 },
	{ "(-1 ? : 0u) > 0", 1 },
	// short circuits and untaken branches fold nothing of the other side
	{ "0 && 1 / 0", 0 },
	{ "1 || 1 / 0", 1 },
	{ "1 ? 2 : 1 / 0", 2 },
	{ "0 ? 1 / 0 : 2", 2 },
	{ "0 && (-2147483647 - 1) / -1", 0 },
	// usual arithmetic conversions and unsigned comparisons
	{ "-1 < 0", 1 },
	{ "-1 < 0u", 0 },
	{ "-1 > 0u", 1 },
	{ "-1 <= 0u", 0 },
	{ "-1 >= 0u", 1 },
	{ "-1 == 0xffffffff", 1 },
	{ "-1 == 0xffffffffffffffff", 1 },
	{ "-1L < 0u", 1 },
	{ "-1 < 0ul", 0 },
	{ "-1L < 0UL", 0 },
	{ "-1LL < 0UL", 0 },
	{ "-1 < 1L", 1 },
	{ "0u - 1 > 0", 1 },
	{ "0u - 1", 4294967295LL },
	{ "0ul - 1", -1 },
	{ "(0u - 1) / 2", 2147483647 },
	{ "-2 / 2u", 2147483647 },
	{ "-2L / 2u", -1 },
	{ "-2 % 5u", 4 },
	{ "1 - 2u > 0", 1 },
	{ "'a' - 'b'", -1 },
	// integer constants: radix, suffixes and the type each one gets
	{ "010", 8 },
	{ "0x1F", 31 },
	{ "0X1f", 31 },
	{ "0b101", 5 },
	{ "0B11", 3 },
	{ "0", 0 },
	{ "00", 0 },
	{ "1u", 1 },
	{ "1U", 1 },
	{ "1l", 1 },
	{ "1LL", 1 },
	{ "1ul", 1 },
	{ "1lu", 1 },
	{ "1ULL", 1 },
	{ "1llu", 1 },
	{ "0x7fffffff > -1", 1 },
	{ "0x80000000 > -1", 0 },
	{ "2147483648 > -1", 1 },
	{ "4294967295 > -1", 1 },
	{ "037777777777 > -1", 0 },
	{ "0x100000000 > -1", 1 },
	{ "4294967296 > -1", 1 },
	{ "0xffffffffffffffff > -1", 0 },
	{ "0x8000000000000000 > 0", 1 },
	{ "1u > -1", 0 },
	{ "1L > -1", 1 },
	{ "1UL > -1", 0 },
	{ "1LL > -1", 1 },
	{ "1ULL > -1", 0 },
	{ "0b11111111111111111111111111111111 > -1", 0 },
	{ "2147483648", 2147483648LL },
	{ "0x80000000", 2147483648LL },
	{ "0xffffffff", 4294967295LL },
	{ "-0x80000000", 2147483648LL },
	{ "-2147483648", -2147483648LL },
	{ "18446744073709551615u", -1 },
	{ "0xffffffffffffffff", -1 },
	// folding in the target's widths, wrapping where C leaves it open
	{ "2147483647 + 1", -2147483648LL },
	{ "-2147483647 - 1", -2147483648LL },
	{ "0xffffffff + 1", 0 },
	{ "4294967295 + 1", 4294967296LL },
	{ "9223372036854775807 + 1", INT64_MIN },
	{ "-9223372036854775807 - 1", INT64_MIN },
	{ "0x7fffffffffffffff * 2", -2 },
	{ "0xffffffffffffffff + 1", 0 },
	{ "18446744073709551615u + 1", 0 },
	{ "0xffffffffffffffffu * 0xffffffffffffffffu", 1 },
	{ "65536 * 65536", 0 },
	{ "65536L * 65536", 4294967296LL },
	{ "(-2147483647 - 1) / 1", -2147483648LL },
	{ "(-2147483647 - 1) % 2", 0 },
	{ "(-2147483647L - 1) / -1", 2147483648LL },
	{ "(-9223372036854775807 - 1) / 2", -4611686018427387904LL },
	// shifts: the count below the width, signed right shifts copy the sign
	{ "1 << 31", -2147483648LL },
	{ "1u << 31", 2147483648LL },
	{ "1 << 31 >> 31", -1 },
	{ "1L << 32", 4294967296LL },
	{ "1L << 63", INT64_MIN },
	{ "1UL << 63 >> 63", 1 },
	{ "1L << 63 >> 63", -1 },
	{ "-1 >> 1", -1 },
	{ "-7 >> 1", -4 },
	{ "-1 >> 31", -1 },
	{ "0xffffffffu >> 1", 2147483647 },
	{ "0xffffffff >> 31", 1 },
	{ "-1L >> 63", -1 },
	{ "1 << 2L", 4 },
	{ "1L << 2u", 4 },
	// character constants
	{ "'a'", 97 },
	{ "'0'", 48 },
	{ "' '", 32 },
	{ "'\\n'", 10 },
	{ "'\\t'", 9 },
	{ "'\\r'", 13 },
	{ "'\\a'", 7 },
	{ "'\\b'", 8 },
	{ "'\\f'", 12 },
	{ "'\\v'", 11 },
	{ "'\\e'", 27 },
	{ "'\\''", 39 },
	{ "'\\\"'", 34 },
	{ "'\\?'", 63 },
	{ "'\\\\'", 92 },
	{ "'\\0'", 0 },
	{ "'\\101'", 65 },
	{ "'\\x41'", 65 },
	{ "'\\377'", 255 },
	{ "'\\xff'", 255 },
	{ "'\\377' == 255", 1 },
	{ "'\\377' > 0", 1 },
	{ "'\\x0041'", 65 },
	{ "'\"'", 34 },
	{ "L'a'", 97 },
	{ "L'\\x1234'", 4660 },
	{ "L'\\xffffffff'", 4294967295LL },
	{ "L'\\377'", 255 },
	{ "L'a' > -1", 1 },
	// identifiers left over in a preprocessor condition
	{ "FOO", 0 },
	{ "FOO + 1", 1 },
	{ "!FOO", 1 },
	{ "FOO == 0", 1 },
	{ "FOO ? 1 : 2", 2 },
	{ "0 && FOO", 0 },
};

// Every quiet row must value correctly, print nothing, and be consumed completely, where a stop
// column of 0 means parsing ended at eof_token_entry.
TEST_F(ExpressionTest, QuietValues)
{
	for (const value_row &row : quiet_rows) {
		outcome got = evaluate(row.text);
		EXPECT_EQ(got.value, row.value) << row.text;
		EXPECT_EQ(got.messages, "") << row.text;
		EXPECT_EQ(got.stop_column, 0) << row.text;
	}
}

// Rows that print: the value (0 after a failed query) and the messages.
const message_row message_rows[] = {
	// division by zero and overflow are not folded; the query then fails
	{ "1 / 0", 0,
	  "1:3: warning: division by zero\n1:3: error: bad constant expression\n", 0, PLAIN },
	{ "1 % 0", 0,
	  "1:3: warning: division by zero\n1:3: error: bad constant expression\n", 0, PLAIN },
	{ "0u / 0", 0,
	  "1:4: warning: division by zero\n1:4: error: bad constant expression\n", 0, PLAIN },
	{ "1 + 1 / (2 - 2)", 0,
	  "1:7: warning: division by zero\n1:3: error: bad constant expression\n", 0, PLAIN },
	{ "(-2147483647 - 1) / -1", 0,
	  "1:19: warning: constant integer operation overflow\n"
	  "1:19: error: bad constant expression\n", 0, PLAIN },
	{ "(-2147483647 - 1) % -1", 0,
	  "1:19: warning: constant integer operation overflow\n"
	  "1:19: error: bad constant expression\n", 0, PLAIN },
	{ "(-9223372036854775807 - 1) / -1", 0,
	  "1:28: warning: constant integer operation overflow\n"
	  "1:28: error: bad constant expression\n", 0, PLAIN },
	{ "(-9223372036854775807L - 1) % -1", 0,
	  "1:29: warning: constant integer operation overflow\n"
	  "1:29: error: bad constant expression\n", 0, PLAIN },
	{ "-(-2147483647 - 1)", 0,
	  "1:1: warning: constant integer operation overflow\n"
	  "1:1: error: bad constant expression\n", 0, PLAIN },
	{ "-(-9223372036854775807 - 1)", 0,
	  "1:1: warning: constant integer operation overflow\n"
	  "1:1: error: bad constant expression\n", 0, PLAIN },
	// shift counts of the width or more, or negative, are not folded
	{ "1 << 32", 0, "1:3: error: bad constant expression\n", 0, PLAIN },
	{ "1 >> 32", 0, "1:3: error: bad constant expression\n", 0, PLAIN },
	{ "1 << 40", 0, "1:3: error: bad constant expression\n", 0, PLAIN },
	{ "1 << -1", 0, "1:3: error: bad constant expression\n", 0, PLAIN },
	{ "1 >> -1", 0, "1:3: error: bad constant expression\n", 0, PLAIN },
	{ "1L << 64", 0, "1:4: error: bad constant expression\n", 0, PLAIN },
	{ "1u << 0xffffffff", 0, "1:4: error: bad constant expression\n", 0, PLAIN },
	{ "1L << 0x8000000000000000", 0, "1:4: error: bad constant expression\n", 0, PLAIN },
	// the comma operator's value is no integer constant expression
	{ "(1, 2)", 0, "1:5: error: bad integer constant expression\n", 0, INTEGER_CONSTANT },
	{ "(1, 2) + 1", 0, "1:8: error: bad integer constant expression\n", 0, INTEGER_CONSTANT },
	{ "1 ? (1, 2) : 3", 0, "1:9: error: bad integer constant expression\n", 0, INTEGER_CONSTANT },
	{ "0 ? (1, 2) : 3", 3, "", 0, INTEGER_CONSTANT },
	{ "1 + 2", 3, "", 0, INTEGER_CONSTANT },
	{ "'a' + FOO", 97, "", 0, INTEGER_CONSTANT },
	// dubious mixes of ! with & and |
	{ "1 & !0", 1, "1:3: warning: dubious: x & !y\n", 0, PLAIN },
	{ "!1 | 2", 2, "1:4: warning: dubious: !x | y\n", 0, PLAIN },
	{ "!1 & !0", 0, "1:4: warning: dubious: !x & !y\n", 0, PLAIN },
	// escapes that do not fit, unknown escapes, several characters
	{ "'\\400'", 0, "1:1: warning: octal escape sequence out of range\n", 0, PLAIN },
	{ "'\\x141'", 0x41, "1:1: warning: hex escape sequence out of range\n", 0, PLAIN },
	{ "'\\xfff'", 255, "1:1: warning: hex escape sequence out of range\n", 0, PLAIN },
	{ "'\\q'", 113, "1:1: warning: unknown escape sequence: '\\q'\n", 0, PLAIN },
	{ "'ab'", 97, "1:1: warning: multi-character character constant\n", 0, PLAIN },
	{ "'\\1234'", 83, "1:1: warning: multi-character character constant\n", 0, PLAIN },
	{ "L'ab'", 97, "1:1: warning: multi-character character constant\n", 0, PLAIN },
	{ "L'\\x123456789'", 0x23456789,
	  "1:1: warning: hex escape sequence out of range\n", 0, PLAIN },
	// an escape without digits is 0 (the scanner has its own word on it)
	{ "'\\x'", 0, "1:4: warning: \\x used with no following hex digits\n", 0, PLAIN },
	// constant types and their warnings
	{ "18446744073709551615", -1,
	  "1:1: warning: decimal constant 18446744073709551615 is too big for long long\n"
	  "1:1: warning: decimal constant 18446744073709551615 is between LONG_MAX and ULONG_MAX. "
	  "For C99 that means long long, C90 compilers are very likely to produce unsigned long "
	  "(and a warning) here\n", 0, PLAIN },
	{ "9223372036854775808 > 0", 1,
	  "1:1: warning: decimal constant 9223372036854775808 is too big for long long\n"
	  "1:1: warning: decimal constant 9223372036854775808 is between LONG_MAX and ULONG_MAX. "
	  "For C99 that means long long, C90 compilers are very likely to produce unsigned long "
	  "(and a warning) here\n", 0, PLAIN },
	{ "9223372036854775808", INT64_MIN,
	  "1:1: warning: decimal constant 9223372036854775808 is too big for long long\n"
	  "1:1: warning: constant 9223372036854775808 is so big it is unsigned long long\n"
	  "1:1: warning: decimal constant 9223372036854775808 is between LONG_MAX and ULONG_MAX. "
	  "For C99 that means long long, C90 compilers are very likely to produce unsigned long "
	  "(and a warning) here\n", OPT_CONSTANT_SUFFIX, PLAIN },
	{ "9223372036854775808u", INT64_MIN, "", 0, PLAIN },
	{ "9223372036854775808u", INT64_MIN,
	  "1:1: warning: constant 9223372036854775808u is so big it is unsigned long\n",
	  OPT_CONSTANT_SUFFIX, PLAIN },
	{ "4294967296", 4294967296LL, "1:1: warning: constant 4294967296 is so big it is long\n",
	  OPT_CONSTANT_SUFFIX, PLAIN },
	{ "2147483648", 2147483648LL, "1:1: warning: constant 2147483648 is so big it is long\n",
	  OPT_CONSTANT_SUFFIX, PLAIN },
	{ "4294967296u", 4294967296LL,
	  "1:1: warning: constant 4294967296u is so big it is unsigned long\n", OPT_CONSTANT_SUFFIX,
	  PLAIN },
	{ "0x8000000000000000", INT64_MIN,
	  "1:1: warning: constant 0x8000000000000000 is so big it is unsigned long\n",
	  OPT_CONSTANT_SUFFIX, PLAIN },
	{ "4294967296L", 4294967296LL, "", OPT_CONSTANT_SUFFIX, PLAIN },
	{ "0x80000000", 2147483648LL, "", OPT_CONSTANT_SUFFIX, PLAIN },
	// invalid numbers become a plain 0
	{ "08", 0, "1:1: error: constant 08 is not a valid number\n", 0, PLAIN },
	{ "09", 0, "1:1: error: constant 09 is not a valid number\n", 0, PLAIN },
	{ "0789u", 0, "1:1: error: constant 0789u is not a valid number\n", 0, PLAIN },
	{ "1lL", 0, "1:1: error: constant 1lL is not a valid number\n", 0, PLAIN },
	{ "1Ll", 0, "1:1: error: constant 1Ll is not a valid number\n", 0, PLAIN },
	{ "1uu", 0, "1:1: error: constant 1uu is not a valid number\n", 0, PLAIN },
	{ "1lul", 0, "1:1: error: constant 1lul is not a valid number\n", 0, PLAIN },
	{ "1.0fl", 0, "1:1: error: constant 1.0fl is not a valid number\n", 0, PLAIN },
	{ "1 + 08", 1, "1:5: error: constant 08 is not a valid number\n", 0, PLAIN },
	// a floating constant is no integer value
	{ "1.5", 0, "1:1: error: bad constant expression\n", 0, PLAIN },
	// identifiers left over, under -Wundef
	{ "FOO", 0, "1:1: warning: undefined preprocessor identifier 'FOO'\n", OPT_UNDEF, PLAIN },
	{ "FOO || BAR", 0,
	  "1:1: warning: undefined preprocessor identifier 'FOO'\n"
	  "1:8: warning: undefined preprocessor identifier 'BAR'\n", OPT_UNDEF, PLAIN },
	{ "0 && FOO", 0, "", OPT_UNDEF, PLAIN },
	{ "1 || FOO", 1, "", OPT_UNDEF, PLAIN },
	{ "1 ? 2 : FOO", 2, "", OPT_UNDEF, PLAIN },
	{ "FOO + 1", 1, "1:1: warning: undefined preprocessor identifier 'FOO'\n", OPT_UNDEF,
	  INTEGER_CONSTANT },
};

// Each row runs with its own options and query; even when valuing fails and gives 0, the stop
// column must still be 0, since these texts parse completely and only the valuing step reports
// errors.
TEST_F(ExpressionTest, ValuesWithMessages)
{
	for (const message_row &row : message_rows) {
		outcome got = evaluate(row.text, row.kind, row.options);
		EXPECT_EQ(got.value, row.value) << row.text;
		EXPECT_EQ(got.messages, row.messages) << row.text;
		EXPECT_EQ(got.stop_column, 0) << row.text;
	}
}

// Syntax errors: the messages, the value of what was parsed, and the
// column where parsing stopped (-1: at the error token of a missing token).
struct syntax_row {
	const char *text;
	long long value;
	const char *messages;
	// 0 when parsing reached eof_token_entry, -1 when it stopped at error_token, else the column
	// of the token where it stopped.
	int stop_column;
};

// The value is that of the tree built before parsing stopped; for example "2 * 3 || )" keeps only
// its left side and gives 6, and "1 2" and "1, 2" stop silently at columns 3 and 2, since
// conditional_expression parses a single expression without a top-level comma and leaves the rest
// of the tokens alone.
const syntax_row syntax_rows[] = {
	{ "1 + )", 1, "1:5: error: No right hand side of '+'-expression\n", 5 },
	{ "2 * 3 || )", 6, "1:10: error: No right hand side of '||'-expression\n", 10 },
	{ "(1 ]", 1, "1:4: error: Expected ) in expression\n1:4: error: got ]\n", -1 },
	{ "()", 0,
	  "1:2: error: an expression is expected before ')'\n"
	  "1:1: error: bad constant expression type\n", 0 },
	{ "- )", 0, "1:1: error: Syntax error in unary expression\n", 3 },
	{ "1 ? 2 ]", 0,
	  "1:7: error: Expected : in conditional expression\n1:7: error: got ]\n"
	  "1:3: error: bad constant expression type\n", -1 },
	{ ")", 0, "", 1 },
	{ "1 + - )", 1,
	  "1:5: error: Syntax error in unary expression\n"
	  "1:5: error: No right hand side of '+'-expression\n", 7 },
	{ "1 2", 1, "", 3 },
	{ "1, 2", 1, "", 2 },
};

TEST_F(ExpressionTest, SyntaxErrors)
{
	for (const syntax_row &row : syntax_rows) {
		// Syntax rows use the PLAIN query and set no options.
		outcome got = evaluate(row.text);
		EXPECT_EQ(got.value, row.value) << row.text;
		EXPECT_EQ(got.messages, row.messages) << row.text;
		EXPECT_EQ(got.stop_column, row.stop_column) << row.text;
	}
}

// Outside a preprocessor condition an unknown name is an error of its own.
TEST_F(ExpressionTest, UndefinedIdentifierInC)
{
	// With preprocessor_mode false, x stays an ordinary identifier, so it is not read as 0; the
	// parser reports it, and the value query then fails at the '+' node.
	outcome got = evaluate("x + 1", PLAIN, 0, false);
	EXPECT_EQ(got.value, 0);
	EXPECT_EQ(got.messages, "1:1: error: undefined identifier 'x'\n"
	                        "1:3: error: bad constant expression type\n");
}

// The tree the parser builds: node kinds, operators and nesting.
TEST_F(ExpressionTest, TreeShapes)
{
	// Nothing is captured or valued here; only the shape of each tree is checked, and every call
	// overwrites expr with a new tree.
	reset_diagnostics();
	expression *expr = nullptr;
	// The conditional groups to the right, so the second ?: is nested in if_false of the outer
	// one, and identifiers show up as EXPR_SYMBOL_REF nodes even in preprocessor mode.
	conditional_expression(expression_tokens("a ? b : c ? d : e", true), &expr);
	ASSERT_EQ(expr->type, EXPR_TERNARY);
	EXPECT_EQ(expr->if_false->type, EXPR_TERNARY);
	EXPECT_EQ(expr->if_true->type, EXPR_SYMBOL_REF);

	// Subtraction groups to the left: (a - b) - c puts the nested binary node on the left.
	conditional_expression(expression_tokens("a - b - c", true), &expr);
	ASSERT_EQ(expr->type, EXPR_BINARY);
	EXPECT_EQ(expr->op, '-');
	EXPECT_EQ(expr->left->type, EXPR_BINARY);
	EXPECT_EQ(expr->right->type, EXPR_SYMBOL_REF);

	// Parentheses are kept as an EXPR_PREFIX node with op '('; the zeroed identifier inside refers
	// to preprocessor_zero_symbol and carries the same constant bits as the literal 1u further
	// down.
	conditional_expression(expression_tokens("(x)", true), &expr);
	ASSERT_EQ(expr->type, EXPR_PREFIX);
	EXPECT_EQ(expr->op, '(');
	EXPECT_EQ(expr->operand->symbol, &preprocessor_zero_symbol);
	EXPECT_EQ(expr->operand->const_bits, 0x31);

	// && binds tighter than ||, and < tighter than &&, so the comparison ends up two levels down
	// on the right.
	conditional_expression(expression_tokens("1 || 2 && 3 < 4", true), &expr);
	ASSERT_EQ(expr->type, EXPR_LOGIC);
	EXPECT_EQ(expr->op, SPECIAL_BAR_BAR);
	EXPECT_EQ(expr->right->type, EXPR_LOGIC);
	EXPECT_EQ(expr->right->right->type, EXPR_COMPARISON);

	// literals carry their constant bits and types from the parser
	conditional_expression(expression_tokens("'a'", true), &expr);
	EXPECT_EQ(expr->const_bits, 0x38);
	EXPECT_EQ(expr->ctype, &int_ctype);
	conditional_expression(expression_tokens("L'a'", true), &expr);
	EXPECT_EQ(expr->ctype, &long_ctype);
	conditional_expression(expression_tokens("1u", true), &expr);
	EXPECT_EQ(expr->const_bits, 0x31);
	EXPECT_EQ(expr->ctype, &uint_ctype);
	// A hexadecimal constant that does not fit int may take unsigned int, while a decimal one of
	// the same size goes on to long, following the C constant typing rules; so 0x80000000 is uint
	// and 2147483648 is long.
	conditional_expression(expression_tokens("0x80000000", true), &expr);
	EXPECT_EQ(expr->ctype, &uint_ctype);
	conditional_expression(expression_tokens("2147483648", true), &expr);
	EXPECT_EQ(expr->ctype, &long_ctype);
	conditional_expression(expression_tokens("1ll", true), &expr);
	EXPECT_EQ(expr->ctype, &llong_ctype);
	conditional_expression(expression_tokens("0x8000000000000000", true), &expr);
	EXPECT_EQ(expr->ctype, &ulong_ctype);
	conditional_expression(expression_tokens("1.5f", true), &expr);
	EXPECT_EQ(expr->type, EXPR_FLOAT);
	EXPECT_EQ(expr->ctype, &float_ctype);
	EXPECT_EQ(expr->const_bits, 0x22);
}

// Checking gives the common type and the unsigned comparison codes.
TEST_F(ExpressionTest, CheckedTypes)
{
	// Each row gives the type typecheck_expression returns and the operator code left in the node
	// after checking; for comparisons that type is int, while the operator code records whether
	// the comparison is done as signed or unsigned.
	struct type_row {
		const char *text;
		symbol *type;
		int op;
	};
	// When the common type is unsigned, a relational operator is rewritten to its unsigned code,
	// as in "1 < 1u"; "1 <= 1L" keeps the signed code because long holds every int, and == keeps
	// its code either way.
	const type_row rows[] = {
		{ "1 + 1u", &uint_ctype, '+' },
		{ "1u + 1L", &long_ctype, '+' },
		{ "1L + 1ul", &ulong_ctype, '+' },
		{ "1UL + 1LL", &ullong_ctype, '+' },
		{ "'a' + 'b'", &int_ctype, '+' },
		{ "1u << 1L", &uint_ctype, SPECIAL_LESS_LESS },
		{ "1 < 1u", &int_ctype, SPECIAL_UNSIGNED_LESS },
		{ "1 >= 1ul", &int_ctype, SPECIAL_UNSIGNED_GREATER_EQUAL },
		{ "1 <= 1L", &int_ctype, SPECIAL_LESS_EQUAL },
		{ "1u == 1", &int_ctype, SPECIAL_EQUAL_EQUAL },
		{ "1 && 1u", &int_ctype, SPECIAL_AMP_AMP },
	};
	for (const type_row &row : rows) {
		// Cleared on each row so that diagnostics from an earlier row cannot affect checking.
		reset_diagnostics();
		expression *expr = nullptr;
		conditional_expression(expression_tokens(row.text, true), &expr);
		// typecheck_expression must run before op is read, because checking is the step that
		// rewrites the operator.
		EXPECT_EQ(typecheck_expression(expr), row.type) << row.text;
		EXPECT_EQ(expr->op, row.op) << row.text;
	}
}

// For runs that end the program: the messages go to standard error.
void evaluate_uncaptured(const char *text)
{
	// Nothing is captured: EXPECT_EXIT matches its pattern against the standard error of the child
	// process, so the messages have to reach it directly.
	reset_diagnostics();
	expression *expr = nullptr;
	conditional_expression(expression_tokens(text, true), &expr);
	// The value is discarded; these runs are judged only by how the process exits and what it
	// prints.
	get_expression_value(expr);
}

// Concatenates count copies of piece; a count of 0 or less gives an empty string.
std::string repeated(const std::string &piece, int count)
{
	std::string text;
	for (int i = 0; i < count; i++)
		text += piece;
	return text;
}

// Nesting up to the limit is evaluated; deeper input ends the run with a
// message instead of exhausting the stack in the parser or the checker.
TEST_F(ExpressionTest, DepthLimit)
{
	// The threadsafe death-test style makes gtest re-run the test binary for each EXPECT_EXIT
	// instead of only forking the current process.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	// Staying 100 levels under MAX_EXPRESSION_DEPTH leaves room for nesting that is not counted
	// per repeated piece, so these four texts must evaluate and not hit the limit.
	const int n = MAX_EXPRESSION_DEPTH - 100;
	std::string parens = repeated("(", n) + "1" + repeated(")", n);
	std::string minus = repeated("- ", n) + "1";
	// "1" followed by n - 1 copies of " + 1" holds n ones, so its value is n.
	std::string sum = "1" + repeated(" + 1", n - 1);
	// Every condition is 0, so each conditional takes its false branch down to the final 7.
	std::string choices = repeated("0 ? 1 : ", n / 2) + "7";
	EXPECT_EQ(evaluate(parens.c_str()).value, 1);
	EXPECT_EQ(evaluate(minus.c_str()).value, 1);
	EXPECT_EQ(evaluate(sum.c_str()).value, n);
	EXPECT_EQ(evaluate(choices.c_str()).value, 7);

	// Far deeper than the limit, so each text below must be stopped by the depth check and not by
	// running out of stack.
	const int deep = 200000;
	// The shapes nest through parentheses, unary minus, a left-grouped chain of additions,
	// conditionals nested in the false branch, conditionals nested in the true branch, and
	// parenthesised additions.
	const std::string too_deep[] = {
		repeated("(", deep) + "1" + repeated(")", deep),
		repeated("- ", deep) + "1",
		"1" + repeated(" + 1", deep),
		repeated("0 ? 1 : ", deep) + "7",
		repeated("1 ? ", deep) + "1" + repeated(" : 0", deep),
		repeated("(1 + ", deep) + "1" + repeated(")", deep),
	};
	// Each text must end the process with exit code 1 and print a line matching the nesting
	// message.
	for (const std::string &text : too_deep)
		EXPECT_EXIT(evaluate_uncaptured(text.c_str()), testing::ExitedWithCode(1),
		            "error: expression too deeply nested");
}

// Both constants equal 2 to the 64th, one more than the largest unsigned long long, and the run
// must end with exit code 1 and a message naming the constant as it was written.
TEST_F(ExpressionTest, ConstantTooBigIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(evaluate_uncaptured("18446744073709551616"), testing::ExitedWithCode(1),
	            "error: constant 18446744073709551616 is too big even for unsigned long long");
	EXPECT_EXIT(evaluate_uncaptured("0x10000000000000000"), testing::ExitedWithCode(1),
	            "error: constant 0x10000000000000000 is too big even for unsigned long long");
}

} // namespace
