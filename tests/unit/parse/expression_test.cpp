// #if-style expressions, parsed by conditional_expression and valued by the
// constant queries, on an LP64 target with 32-bit int (arm64). Each row is
// one expression with its value and every message it must print, as
// "line:column: severity: text" lines. Values follow C semantics (checked
// against the host compiler where C fixes them) and this checker's own
// rules where it differs: a character constant is its first character's
// byte, zero-extended.
#include <functional>
#include <string>

#include "driver/driver.h"
#include "target_state.h"
#include "tree_shape.h"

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
	int saved = Wnewline_eof;
	Wnewline_eof = 0;
	token *end;
	token *begin = tokenize_buffer(text, strlen(text), &end);
	Wnewline_eof = saved;
	base_filename = stream_name(begin->pos.stream);
	token **link = &begin->next;
	while (token_type_of(*link) != TOKEN_STREAM_END) {
		if (preprocessor_mode && token_type_of(*link) == TOKEN_IDENT)
			(*link)->pos.type = TOKEN_ZERO_IDENT;
		link = &(*link)->next;
	}
	*link = &eof_token_entry;
	return begin->next;
}

// Drops the file name in front of each message line.
outcome evaluate(const char *text, query kind = PLAIN, unsigned options = 0,
                 bool preprocessor_mode = true)
{
	reset_diagnostics();
	Wundef = (options & OPT_UNDEF) != 0;
	Wconstant_suffix = (options & OPT_CONSTANT_SUFFIX) != 0;
	testing::internal::CaptureStderr();
	token *first = expression_tokens(text, preprocessor_mode);
	expression *expr = nullptr;
	token *stop = conditional_expression(first, &expr);
	long long value = kind == PLAIN ? get_expression_value(expr) : get_integer_constant_value(expr);
	std::string messages = testing::internal::GetCapturedStderr();
	Wundef = 0;
	Wconstant_suffix = 0;
	int stop_column = stop == &eof_token_entry ? 0 : stop == &error_token ? -1 : int(stop->pos.column);
	return { value, without_file_name(messages), stop_column };
}

struct value_row {
	const char *text;
	long long value;
};

struct message_row {
	const char *text;
	long long value;
	const char *messages;
	unsigned options;
	query kind;
};

struct ExpressionTest : Arm64Test {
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
	// arm64's wchar_t is unsigned int, so -1 converts to UINT_MAX
	{ "L'a' > -1", 0 },
	{ "L'a' > 0", 1 },
	// identifiers left over in a preprocessor condition
	{ "FOO", 0 },
	{ "FOO + 1", 1 },
	{ "!FOO", 1 },
	{ "FOO == 0", 1 },
	{ "FOO ? 1 : 2", 2 },
	{ "0 && FOO", 0 },
};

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
	int stop_column;
};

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
	// a missing right operand ends its level: neither that level's nor a
	// tighter operator follows, a looser one does
	{ "1 < > 2", 1, "1:5: error: No right hand side of '<'-expression\n", 5 },
	{ "1 | > 2", 1, "1:5: error: No right hand side of '|'-expression\n", 5 },
	{ "4 - > - 1", 1, "1:5: error: No right hand side of '-'-expression\n", 0 },
	{ "6 * > 2 == 6", 0, "1:5: error: No right hand side of '*'-expression\n", 0 },
	{ "1 + 2 * / 3", 3, "1:9: error: No right hand side of '*'-expression\n", 9 },
	{ "1 == 2 * > 2 && 0", 0, "1:10: error: No right hand side of '*'-expression\n", 0 },
};

TEST_F(ExpressionTest, SyntaxErrors)
{
	for (const syntax_row &row : syntax_rows) {
		outcome got = evaluate(row.text);
		EXPECT_EQ(got.value, row.value) << row.text;
		EXPECT_EQ(got.messages, row.messages) << row.text;
		EXPECT_EQ(got.stop_column, row.stop_column) << row.text;
	}
}

// Outside a preprocessor condition an unknown name is an error of its own.
// The name is one that no other test declares in the shared scope.
TEST_F(ExpressionTest, UndefinedIdentifierInC)
{
	outcome got = evaluate("never_declared + 1", PLAIN, 0, false);
	EXPECT_EQ(got.value, 0);
	EXPECT_EQ(got.messages, "1:1: error: undefined identifier 'never_declared'\n"
	                        "1:16: error: bad constant expression type\n");
}

// The tree the parser builds: node kinds, operators and nesting.
TEST_F(ExpressionTest, TreeShapes)
{
	reset_diagnostics();
	expression *expr = nullptr;
	conditional_expression(expression_tokens("a ? b : c ? d : e", true), &expr);
	ASSERT_EQ(expr->type, EXPR_TERNARY);
	EXPECT_EQ(expr->if_false->type, EXPR_TERNARY);
	EXPECT_EQ(expr->if_true->type, EXPR_SYMBOL_REF);

	conditional_expression(expression_tokens("a - b - c", true), &expr);
	ASSERT_EQ(expr->type, EXPR_BINARY);
	EXPECT_EQ(expr->op, '-');
	EXPECT_EQ(expr->left->type, EXPR_BINARY);
	EXPECT_EQ(expr->right->type, EXPR_SYMBOL_REF);

	conditional_expression(expression_tokens("(x)", true), &expr);
	ASSERT_EQ(expr->type, EXPR_PREFIX);
	EXPECT_EQ(expr->op, '(');
	EXPECT_EQ(expr->operand->symbol, &preprocessor_zero_symbol);
	EXPECT_EQ(expr->operand->const_bits, 0x31);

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
	EXPECT_EQ(expr->ctype, &uint_ctype);   // arm64's wchar_t
	conditional_expression(expression_tokens("1u", true), &expr);
	EXPECT_EQ(expr->const_bits, 0x31);
	EXPECT_EQ(expr->ctype, &uint_ctype);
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
	struct type_row {
		const char *text;
		symbol *type;
		int op;
	};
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
		reset_diagnostics();
		expression *expr = nullptr;
		conditional_expression(expression_tokens(row.text, true), &expr);
		EXPECT_EQ(typecheck_expression(expr), row.type) << row.text;
		EXPECT_EQ(expr->op, row.op) << row.text;
	}
}

// For runs that end the program: the messages go to standard error.
void evaluate_uncaptured(const char *text)
{
	reset_diagnostics();
	expression *expr = nullptr;
	conditional_expression(expression_tokens(text, true), &expr);
	get_expression_value(expr);
}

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
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const int n = MAX_EXPRESSION_DEPTH - 100;
	std::string parens = repeated("(", n) + "1" + repeated(")", n);
	std::string minus = repeated("- ", n) + "1";
	std::string sum = "1" + repeated(" + 1", n - 1);
	std::string choices = repeated("0 ? 1 : ", n / 2) + "7";
	EXPECT_EQ(evaluate(parens.c_str()).value, 1);
	EXPECT_EQ(evaluate(minus.c_str()).value, 1);
	EXPECT_EQ(evaluate(sum.c_str()).value, n);
	EXPECT_EQ(evaluate(choices.c_str()).value, 7);

	const int deep = 200000;
	const std::string too_deep[] = {
		repeated("(", deep) + "1" + repeated(")", deep),
		repeated("- ", deep) + "1",
		repeated("1 ? ", deep) + "1" + repeated(" : 0", deep),
		repeated("(1 + ", deep) + "1" + repeated(")", deep),
	};
	for (const std::string &text : too_deep)
		EXPECT_EXIT(evaluate_uncaptured(text.c_str()), testing::ExitedWithCode(1),
		            "error: expression too deeply nested");
}

// Chains are not nesting: left-associative runs of one operator and the
// false branches of ?: are parsed by loops, and the tree they make, as tall
// as the chain is long, is checked and folded on the programs' large
// stack. Only a tree taller than MAX_TREE_HEIGHT ends the run.
TEST_F(ExpressionTest, ChainsAreNotNesting)
{
	struct chain_row {
		std::string text;
		long long value;
	};
	const int terms = 100000;
	const chain_row rows[] = {
		{ "1" + repeated(" + 1", terms - 1), terms },
		{ "0" + repeated(" - 1", terms - 1), -(terms - 1) },
		{ "1" + repeated(" * 1", terms - 1), 1 },
		{ "0" + repeated(" || 0", terms - 2) + " || 5", 1 },
		{ "1" + repeated(" && 1", terms - 1), 1 },
		{ "3" + repeated(" == 3", terms - 1), 0 },
		{ "(1" + repeated(" , 2", terms - 2) + " , 9)", 9 },
		{ repeated("0 ? 1 : ", terms) + "7", 7 },
	};
	for (const chain_row &row : rows) {
		outcome got = {};
		run_with_large_stack([&] {
			got = evaluate(row.text.c_str());
			return 0;
		});
		EXPECT_EQ(got.value, row.value) << row.text.substr(0, 20);
		EXPECT_EQ(got.messages, "") << row.text.substr(0, 20);
	}

	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const std::string too_long[] = {
		"1" + repeated(" + 1", MAX_TREE_HEIGHT),
		repeated("0 ? 1 : ", MAX_TREE_HEIGHT) + "7",
	};
	for (const std::string &text : too_long)
		EXPECT_EXIT(run_with_large_stack([&] {
			            evaluate_uncaptured(text.c_str());
			            return 0;
		            }),
		            testing::ExitedWithCode(1), "error: expression too long");
}

TEST_F(ExpressionTest, ConstantTooBigIsFatal)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(evaluate_uncaptured("18446744073709551616"), testing::ExitedWithCode(1),
	            "error: constant 18446744073709551616 is too big even for unsigned long long");
	EXPECT_EXIT(evaluate_uncaptured("0x10000000000000000"), testing::ExitedWithCode(1),
	            "error: constant 0x10000000000000000 is too big even for unsigned long long");
}


// C expressions inside a function body named fn: the tree each one
// parses to, the messages, and the column where parsing stopped (0: all
// consumed, -1: at the error token). Messages about a missing token at the
// end are placed at the end-of-input token, on the text's last column.
struct shape_row {
	const char *text;
	const char *shape;
	const char *messages;
	int stop_column;
};

const shape_row shape_rows[] = {
	// postfix operators
	{ "f(a, b)", "(call f a b)", "", 0 },
	{ "f()", "(call f)", "", 0 },
	{ "f(a)(b)", "(call (call f a) b)", "", 0 },
	{ "f(a = 1, (b, c))", "(call f (= a 1) (paren (, b c)))", "", 0 },
	{ "a[i]", "(pre* (+ a i))", "", 0 },
	{ "a[i][j]", "(pre* (+ (pre* (+ a i)) j))", "", 0 },
	{ "a[i, j]", "(pre* (+ a (, i j)))", "", 0 },
	{ "p->m", "(. (pre* p) m)", "", 0 },
	{ "s.m.n", "(. (. s m) n)", "", 0 },
	{ "x++", "(post++ x)", "", 0 },
	{ "x--", "(post-- x)", "", 0 },
	{ "*p++", "(pre* (post++ p))", "", 0 },
	{ "++x", "(pre++ x)", "", 0 },
	{ "-x.m", "(pre- (. x m))", "", 0 },
	{ "&a[1]", "(pre& (pre* (+ a 1)))", "", 0 },
	{ "s.", "s", "1:2: error: Expected member name\n", 0 },
	{ "p->", "(pre* p)", "1:3: error: Expected member name\n", 0 },
	{ "p->1", "(pre* p)", "1:4: error: Expected member name\n", 4 },
	{ "f(a", "(call f a)", "1:3: error: Expected ) in function call\n1:3: error: got end-of-input\n", -1 },
	{ "f(a,)", "(call f a)", "", 0 },
	{ "a[1", "(pre* (+ a 1))",
	  "1:3: error: Expected ] at end of array dereference\n1:3: error: got end-of-input\n", -1 },
	// casts and compound literals
	{ "(int)x", "(cast int x)", "", 0 },
	{ "(unsigned char)(int)x", "(cast unsigned char (cast int x))", "", 0 },
	{ "(int)-x", "(cast int (pre- x))", "", 0 },
	{ "-(int)x", "(pre- (cast int x))", "", 0 },
	{ "(int)", "(cast int -)", "1:5: error: expression expected before 'end-of-input'\n", 0 },
	{ "(int){1}", "(cast int {1})", "", 0 },
	{ "(int){1}[0]", "(pre* (+ (cast int {1}) 0))", "", 0 },
	{ "(int)x + 1", "(+ (cast int x) 1)", "", 0 },
	{ "(x)", "(paren x)", "", 0 },
	{ "(int x", "(cast int -)",
	  "1:6: error: Expected ) at end of cast operator\n1:6: error: got x\n", -1 },
	// sizeof, alignof and __sizeof_ptr__
	{ "sizeof x", "(sizeof x)", "", 0 },
	{ "sizeof(x)", "(sizeof (paren x))", "", 0 },
	{ "sizeof(int)", "(sizeof int)", "", 0 },
	{ "sizeof x++", "(sizeof (post++ x))", "", 0 },
	{ "sizeof (int){1}", "(sizeof (cast int {1}))", "", 0 },
	{ "sizeof (int){1}[0]", "(sizeof (pre* (+ (cast int {1}) 0)))", "", 0 },
	{ "sizeof sizeof x", "(sizeof (sizeof x))", "", 0 },
	{ "sizeof(int) + 1", "(+ (sizeof int) 1)", "", 0 },
	{ "_Alignof(int)", "(alignof int)", "", 0 },
	{ "__alignof__ x", "(alignof x)", "", 0 },
	{ "__alignof(char)", "(alignof char)", "", 0 },
	{ "__sizeof_ptr__(int)", "(sizeof_ptr int)", "", 0 },
	{ "sizeof(int", "(sizeof int)", "1:10: error: Expected ) at end of sizeof\n1:10: error: got end-of-input\n", -1 },
	{ "_Alignof(int", "(alignof int)",
	  "1:12: error: Expected ) at end of __alignof__\n1:12: error: got end-of-input\n", -1 },
	{ "__sizeof_ptr__(int", "(sizeof_ptr int)",
	  "1:18: error: Expected ) at end of __sizeof_ptr__\n1:18: error: got end-of-input\n", -1 },
	// strings: escapes decoded, adjacent literals joined, wide when any is
	{ "\"ab\"", "\"ab\"", "", 0 },
	{ "\"ab\" \"cd\"", "\"abcd\"", "", 0 },
	{ "\"a\\n\" \"\\x41\"", "\"a\\x0aA\"", "", 0 },
	{ "\"a\" L\"b\"", "L\"ab\"", "", 0 },
	{ "L\"\\x1234\"", "L\"4\"", "", 0 },
	{ "\"\"", "\"\"", "", 0 },
	{ "\"\" \"\" \"x\"", "\"x\"", "", 0 },
	{ "\"\\q\"", "\"q\"", "1:1: warning: unknown escape sequence: '\\q'\n", 0 },
	{ "\"a\" \"\\400\"", "\"a\\x00\"", "1:5: warning: octal escape sequence out of range\n", 0 },
	{ "f(\"a\" \"b\", 1)", "(call f \"ab\" 1)", "", 0 },
	// _Generic
	{ "_Generic(x, int: 1, char *: 2, default: 3)", "(generic x int:1 char *:2 default:3)", "", 0 },
	{ "_Generic(x, default: 3, long: 4)", "(generic x long:4 default:3)", "", 0 },
	{ "_Generic(x, default: 1, default: 2)", "(generic x default:2)",
	  "1:25: warning: multiple default in generic expression\n1:22: note: previous was here\n", 0 },
	// the value after a missing colon is not parsed: the rest is skipped
	{ "_Generic(x, int 1)", "(generic x int:-)",
	  "1:17: error: Expected : after typename\n1:17: error: got 1\n", -1 },
	{ "_Generic(x, 1)", "(generic x)", "1:13: error: Expected ) after expression\n1:13: error: got 1\n", -1 },
	// statement expressions
	{ "({ 1; 2; })", "(paren (stmt {(expr 1) (expr 2)}))", "", 0 },
	{ "({ })", "(paren (stmt {}))", "", 0 },
	{ "({ int y; y; }) + 1", "(+ (paren (stmt {(decl y) (expr y)})) 1)", "", 0 },
	{ "({ 1; )", "(paren (stmt {(expr 1) (expr -)}))",
	  "1:7: error: Expected ; at end of statement\n1:7: error: got )\n"
	  "1:7: error: Expected } at end of statement expression\n1:7: error: got end-of-input\n", -1 },
	// builtins
	{ "__builtin_types_compatible_p(int, long)", "(== (type int) (type long))", "", 0 },
	{ "__builtin_types_compatible_p(int x, int)", "(== (type int) (type int))",
	  "1:34: error: type expression should not include identifier \"x\"\n", 0 },
	{ "__builtin_types_compatible_p(int)", "-",
	  "1:33: error: Expected , in __builtin_types_compatible_p\n1:33: error: got )\n", -1 },
	{ "__builtin_offsetof(struct s, a)", "(offsetof struct s .a)", "", 0 },
	{ "__builtin_offsetof(struct s, a.b[1 + 1].c)", "(offsetof struct s .a .b [(+ 1 1)] .c)", "", 0 },
	{ "__builtin_offsetof(struct s, a->b)", "(offsetof struct s .a [] .b)", "", 0 },
	{ "__builtin_offsetof(struct s, a[])", "-", "", 32 },
	{ "__builtin_offsetof(struct s, 1)", "-", "1:30: error: Expected member name\n", 30 },
	{ "__builtin_offsetof(struct s, a.)", "-", "1:32: error: Expected member name\n", 32 },
	{ "__builtin_offsetof(struct s a)", "-",
	  "1:29: error: Expected , in __builtin_offset\n1:29: error: got a\n", -1 },
	{ "__builtin_offsetof(struct s, a b)", "-",
	  "1:32: error: Expected ) at end of __builtin_offset\n1:32: error: got b\n", -1 },
	// types as expressions, label addresses, assignment chains
	{ "[int]", "(type int)", "", 0 },
	{ "[int", "(type int)", "1:4: error: Expected ] in type expression\n1:4: error: got end-of-input\n", -1 },
	{ "&&done", "(&& done)", "", 0 },
	{ "a = b += c", "(= a (+= b c))", "", 0 },
	{ "a ? : b", "(? a - b)", "", 0 },
	// an operand that C requires, left out: reported once, where it is missing
	{ "a[]", "(pre* (+ a -))", "1:3: error: expression expected before ']'\n", 0 },
	{ "a ? b :", "(? a b -)", "1:7: error: expression expected before 'end-of-input'\n", 0 },
	{ "a ? b : c ? d :", "(? a b (? c d -))", "1:15: error: expression expected before 'end-of-input'\n", 0 },
	{ "a ? b", "(? a b -)", "1:5: error: Expected : in conditional expression\n1:5: error: got end-of-input\n", -1 },
	{ "sizeof", "(sizeof -)", "1:6: error: expression expected before 'end-of-input'\n", 0 },
	{ "(int)(int)", "(cast int (cast int -))", "1:10: error: expression expected before 'end-of-input'\n", 0 },
	{ "(int)-", "(cast int -)", "1:6: error: Syntax error in unary expression\n", 0 },
	{ "_Generic(, default: 1)", "(generic - default:1)", "1:10: error: expression expected before ','\n", 0 },
	{ "__builtin_types_compatible_p(, int)", "(== (type bad type) (type int))",
	  "1:30: error: type name expected before ','\n", 0 },
	{ "__builtin_offsetof(, a)", "(offsetof bad type .a)", "1:20: error: type name expected before ','\n", 0 },
};

TEST_F(ExpressionTest, ParsedShapes)
{
	for (const shape_row &row : shape_rows) {
		reset_diagnostics();
		function_body_scope body("fn");
		testing::internal::CaptureStderr();
		token *first = expression_tokens(row.text, false);
		expression *expr = nullptr;
		token *stop = parse_expression(first, &expr);
		std::string messages = without_file_name(testing::internal::GetCapturedStderr());
		int stop_column = stop == &eof_token_entry ? 0 : stop == &error_token ? -1 : int(stop->pos.column);
		EXPECT_EQ(expression_shape(expr), row.shape) << row.text;
		EXPECT_EQ(messages, row.messages) << row.text;
		EXPECT_EQ(stop_column, row.stop_column) << row.text;
	}
}

expression *parse_in_function(const char *text)
{
	expression *expr = nullptr;
	parse_expression(expression_tokens(text, false), &expr);
	return expr;
}

// Constant bits and types that the parser gives the new forms.
TEST_F(ExpressionTest, ParsedConstantBits)
{
	reset_diagnostics();
	function_body_scope body("fn");
	EXPECT_EQ(parse_in_function("sizeof(int)")->const_bits, 0x30);
	EXPECT_EQ(parse_in_function("_Alignof(int)")->const_bits, 0x30);
	EXPECT_EQ(parse_in_function("__sizeof_ptr__ x")->const_bits, 0x30);
	EXPECT_EQ(parse_in_function("&&l")->const_bits, CONST_ADDRESS);
	EXPECT_EQ(parse_in_function("(int)x")->const_bits, 0);
	EXPECT_EQ(parse_in_function("\"s\"")->const_bits, 0);
	// a forced cast keeps its own kind
	EXPECT_EQ(parse_in_function("(int __attribute__((force)))x")->type, EXPR_CAST_FORCED);
}

// __func__ names one static array per function, declared at its first use.
TEST_F(ExpressionTest, FunctionName)
{
	reset_diagnostics();
	{
		function_body_scope body("walk");
		expression *first = parse_in_function("__func__");
		expression *second = parse_in_function("__FUNCTION__");
		expression *again = parse_in_function("__func__");
		ASSERT_EQ(first->type, EXPR_SYMBOL_REF);
		symbol *object = first->symbol;
		ASSERT_NE(object, nullptr);
		EXPECT_EQ(again->symbol, object);
		EXPECT_NE(second->symbol, object);   // each name is its own object
		EXPECT_EQ(first->const_bits, CONST_ADDRESS);
		EXPECT_EQ(object->ctype.modifiers, uint64_t(MOD_STATIC));
		EXPECT_EQ(object->ctype.alignment, 1u);
		EXPECT_EQ(object->bit_size, 5 * bits_in_char);
		symbol *array = object->ctype.base_type;
		EXPECT_EQ(array->type, SYM_ARRAY);
		EXPECT_EQ(array->ctype.base_type, &char_ctype);
		EXPECT_EQ(array->bit_size, 40);
		EXPECT_EQ(array->array_size->value, 5u);
		EXPECT_EQ(array->array_size->const_bits, 0x31);
		EXPECT_EQ(array->array_size->ctype, &int_ctype);
		expression *init = object->initializer;
		ASSERT_EQ(init->type, EXPR_STRING_LIT);
		EXPECT_EQ(std::string(init->string->data), "walk");
		EXPECT_EQ(init->string->length, 5u);
		EXPECT_EQ(init->ctype, object);
	}
	// outside a function it is an ordinary, undeclared name
	expression *outside = parse_in_function("__func__");
	EXPECT_EQ(outside->type, EXPR_SYMBOL_REF);
	EXPECT_EQ(outside->symbol, nullptr);
}

// A compound literal at file level has static storage; in a block not.
TEST_F(ExpressionTest, CompoundLiteralStorage)
{
	reset_diagnostics();
	new_file_scope();
	expression *file_level = parse_in_function("(int){1}");
	EXPECT_TRUE(file_level->cast_type->ctype.modifiers & MOD_TOPLEVEL);
	push_block_scope();
	expression *in_block = parse_in_function("(int){1}");
	EXPECT_FALSE(in_block->cast_type->ctype.modifiers & MOD_TOPLEVEL);
	pop_block_scope();
}

std::string string_of_length(char c, size_t n) { return "\"" + std::string(n, c) + "\""; }

// A run longer than a string may be keeps its first characters.
TEST_F(ExpressionTest, StringTooLong)
{
	reset_diagnostics();
	std::string text = string_of_length('a', 4500) + "\n" + string_of_length('b', 4500) + "\n;";
	testing::internal::CaptureStderr();
	expression *expr = parse_in_function(text.c_str());
	std::string messages = without_file_name(testing::internal::GetCapturedStderr());
	EXPECT_EQ(messages, "3:1: warning: trying to concatenate 9000-character string (8191 bytes max)\n");
	ASSERT_EQ(expr->type, EXPR_STRING_LIT);
	EXPECT_EQ(expr->string->length, 8192u);
	EXPECT_EQ(std::string(expr->string->data), std::string(4500, 'a') + std::string(3691, 'b'));
}

// The decoded text goes into the first string's record unless that record
// is shared (immutable), as the strings of a macro body are.
TEST_F(ExpressionTest, ImmutableStringKeepsItsText)
{
	reset_diagnostics();
	token *first = expression_tokens("\"x\\n\"", false);
	first->string->immutable = 1;
	expression *expr = alloc_expression(first->pos, EXPR_STRING_LIT);
	concat_string_constant(first, expr);
	EXPECT_NE(expr->string, first->string);
	EXPECT_EQ(std::string(first->string->data), "x\\n");
	EXPECT_EQ(std::string(expr->string->data), "x\n");

	token *mutable_first = expression_tokens("\"y\\n\"", false);
	string_record *record = mutable_first->string;
	concat_string_constant(mutable_first, expr);
	EXPECT_EQ(expr->string, record);   // rewritten in place
	EXPECT_EQ(std::string(record->data), "y\n");
	EXPECT_EQ(record->length, 3u);

	token *plain = expression_tokens("\"z\" \"\"", false);
	string_record *unchanged = plain->string;
	concat_string_constant(plain, expr);
	EXPECT_EQ(expr->string, unchanged);
}

// A backslash as the very last byte of a string is taken as itself.
TEST_F(ExpressionTest, StringTrailingBackslash)
{
	reset_diagnostics();
	token *tok = expression_tokens("\"ab\"", false);
	tok->string->data[1] = '\\';   // the text is now a, backslash
	expression *expr = alloc_expression(tok->pos, EXPR_STRING_LIT);
	concat_string_constant(tok, expr);
	EXPECT_EQ(std::string(expr->string->data), "a\\");
}

TEST_F(ExpressionTest, StringExpressionRequiresString)
{
	reset_diagnostics();
	testing::internal::CaptureStderr();
	expression *expr = nullptr;
	string_expression(expression_tokens("x", false), &expr, "inline asm");
	std::string messages = without_file_name(testing::internal::GetCapturedStderr());
	EXPECT_EQ(expr, nullptr);
	EXPECT_EQ(messages, "1:1: error: string literal expected for inline asm\n");
}

// Casts, sizeof and statement expressions nest through other parsers; no
// input may nest them deeper than the limit.
TEST_F(ExpressionTest, DepthLimitAcrossParsers)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	const int n = 200;
	EXPECT_EQ(expression_shape(parse_in_function((repeated("(int)", 2) + "x").c_str())),
	          "(cast int (cast int x))");
	reset_diagnostics();
	std::string casts = repeated("(int)", n) + "x";
	std::string statements = repeated("({ ", n) + "1" + repeated("; })", n);
	EXPECT_NE(parse_in_function(casts.c_str()), nullptr);
	EXPECT_NE(parse_in_function(statements.c_str()), nullptr);

	const int deep = 100000;
	const std::string too_deep[] = {
		repeated("(int)", deep) + "x",
		repeated("sizeof ", deep) + "x",
		repeated("a = ", deep) + "x",
		repeated("({ ", deep) + "1" + repeated("; })", deep),
		repeated("({ (", deep) + "1" + repeated("); })", deep),
		repeated("sizeof(int[", deep) + "1" + repeated("])", deep),
	};
	for (const std::string &text : too_deep)
		EXPECT_EXIT(
			{
				function_body_scope body("fn");
				parse_in_function(text.c_str());
			},
			testing::ExitedWithCode(1), "too deeply nested");
}

// How many postfix suffixes lead down from expr to its primary expression:
// a call is one, a subscript (*(base + index)) another.
int postfix_suffixes(const expression *expr)
{
	int count = 0;
	for (;;) {
		if (expr->type == EXPR_FUNC_CALL) {
			expr = expr->callee;
		} else if (expr->type == EXPR_PREFIX && expr->op == '*' && expr->operand->type == EXPR_BINARY) {
			expr = expr->operand->left;
		} else {
			return count;
		}
		count++;
	}
}

// A row of postfix suffixes is a chain, not nesting: the parser takes it by a
// loop. Each suffix is one or two levels of the tree, which may not grow
// taller than MAX_TREE_HEIGHT.
TEST_F(ExpressionTest, PostfixChainsAreNotNesting)
{
	const int length = 100000;
	const std::string chains[] = {
		"x" + repeated("[0]", length),
		"f" + repeated("(0)", length),
	};
	for (const std::string &text : chains) {
		reset_diagnostics();
		function_body_scope body("fn");
		expression *expr = nullptr;
		run_with_large_stack([&] {
			expr = parse_in_function(text.c_str());
			return 0;
		});
		ASSERT_NE(expr, nullptr);
		EXPECT_EQ(postfix_suffixes(expr), length) << text.substr(0, 10);
	}

	GTEST_FLAG_SET(death_test_style, "threadsafe");
	std::string too_long = "x" + repeated("[0]", MAX_TREE_HEIGHT / 2);
	EXPECT_EXIT(
		{
			function_body_scope body("fn");
			parse_in_function(too_long.c_str());
		},
		testing::ExitedWithCode(1), "error: expression too long");
}

// ---------------------------------------------------------------------------
// Folding and cost of checked trees. A folded value prints as "int 0x..."
// (the stored value, masked to its type) or "float <%Qa>" (binary128, exact);
// "unfolded" means the expression kept its kind. Float values were worked
// out with __float128 and quadmath on the host.
// ---------------------------------------------------------------------------

std::string folded_value(const expression *expr)
{
	char buffer[96];
	if (expr->type == EXPR_INTEGER) {
		snprintf(buffer, sizeof buffer, "int 0x%llx", (unsigned long long)expr->value);
		return buffer;
	}
	if (expr->type == EXPR_FLOAT) {
		format_long_double(buffer, sizeof buffer, "%Qa", expr->fvalue);
		return std::string("float ") + buffer;
	}
	return "unfolded";
}

struct folding {
	std::string value;
	int cost;
	std::string messages;
};

expression *checked_text(const char *text)
{
	expression *expr = nullptr;
	conditional_expression(expression_tokens(text, true), &expr);
	typecheck_expression(expr);
	return expr;
}

// Expands the expression and captures what it prints.
folding expand_captured(expression *expr)
{
	testing::internal::CaptureStderr();
	int cost = expand_expression(expr);
	std::string messages = without_file_name(testing::internal::GetCapturedStderr());
	return { folded_value(expr), cost, messages };
}

struct fold_row {
	const char *text;
	const char *value;
	int cost;
	const char *messages;
};

// arm64: int 32 bits, long 64, float binary32, double binary64, long
// double binary128.
const fold_row fold_rows[] = {
	// integer arithmetic wraps in the type's width
	{ "2147483647 + 1", "int 0x80000000", 0, "" },
	{ "-2147483647 - 1", "int 0x80000000", 0, "" },
	{ "0xffffffffu + 1", "int 0x0", 0, "" },
	{ "-0u", "int 0x0", 0, "" },
	{ "-2147483648", "int 0xffffffff80000000", 0, "" },   // the constant is long
	{ "0x7fffffffffffffffL * 2", "int 0xfffffffffffffffe", 0, "" },
	{ "65536 * 65536", "int 0x0", 0, "" },
	{ "-7 / 2", "int 0xfffffffd", 0, "" },
	{ "-7 % 2", "int 0xffffffff", 0, "" },
	{ "7 % -2", "int 0x1", 0, "" },
	{ "0xfffffffeu / 2", "int 0x7fffffff", 0, "" },
	{ "-2 / 2u", "int 0x7fffffff", 0, "" },
	{ "~0ul", "int 0xffffffffffffffff", 0, "" },
	{ "~0", "int 0xffffffff", 0, "" },
	{ "!0", "int 0x1", 0, "" },
	{ "!7", "int 0x0", 0, "" },
	{ "12 & 10 | 1 ^ 3", "int 0xa", 0, "" },
	// shifts: counts from 0 to width - 1 fold, others stay
	{ "1 << 31", "int 0x80000000", 0, "" },
	{ "1L << 63", "int 0x8000000000000000", 0, "" },
	{ "-1 >> 1", "int 0xffffffff", 0, "" },
	{ "0xffffffffu >> 1", "int 0x7fffffff", 0, "" },
	{ "-1L >> 63", "int 0xffffffffffffffff", 0, "" },
	{ "1 << 32", "unfolded", 1, "" },
	{ "1 >> -1", "unfolded", 1, "" },
	{ "1L << 64", "unfolded", 1, "" },
	// division by zero and overflow: a warning, and no fold; what stays
	// traps, so it costs like a load that may fault
	{ "1 / 0", "unfolded", 100, "1:3: warning: division by zero\n" },
	{ "7u % 0u", "unfolded", 100, "1:4: warning: division by zero\n" },
	{ "(-2147483647 - 1) / -1", "unfolded", 100,
	  "1:19: warning: constant integer operation overflow\n" },
	{ "(-2147483647 - 1) % -1", "unfolded", 100,
	  "1:19: warning: constant integer operation overflow\n" },
	{ "(-9223372036854775807L - 1) / -1", "unfolded", 100,
	  "1:29: warning: constant integer operation overflow\n" },
	{ "-(-2147483647 - 1)", "unfolded", 1, "1:1: warning: constant integer operation overflow\n" },
	{ "(-2147483647L - 1) / -1", "int 0x80000000", 0, "" },
	// comparisons: signed orderings, unsigned codes, equality of stored values
	{ "-1 < 0", "int 0x1", 0, "" },
	{ "-1 < 0u", "int 0x0", 0, "" },
	{ "0x80000000 > 0", "int 0x1", 0, "" },
	{ "-1L < 1", "int 0x1", 0, "" },
	{ "-1 == 0xffffffff", "int 0x1", 0, "" },
	{ "3 >= 4", "int 0x0", 0, "" },
	{ "4 != 4", "int 0x0", 0, "" },
	// logical operators and conditionals: the untaken side is never folded
	{ "0 && 1 / 0", "int 0x0", 0, "" },
	{ "1 || 1 / 0", "int 0x1", 0, "" },
	{ "2 && 3", "int 0x1", 0, "" },
	{ "0 || 0", "int 0x0", 0, "" },
	{ "1 ? 2 : 1 / 0", "int 0x2", 0, "" },
	{ "0 ? 1 / 0 : 3", "int 0x3", 0, "" },
	{ "5 ? : 3", "int 0x5", 0, "" },
	{ "(1, 2)", "int 0x2", 0, "" },
	{ "(1, 2.5)", "float 0x1.4p+1", 0, "" },
	// floating folding in the precision of the type
	{ "1.0f / 3.0f", "float 0x1.555556p-2", 0, "" },
	{ "1.0 / 3.0", "float 0x1.5555555555555p-2", 0, "" },
	{ "1.0L / 3.0L", "float 0x1.5555555555555555555555555555p-2", 0, "" },
	{ "0.1f + 0.2f", "float 0x1.333334p-2", 0, "" },
	{ "0.1 + 0.2", "float 0x1.3333333333334p-2", 0, "" },
	{ "0.1L + 0.2L", "float 0x1.3333333333333333333333333334p-2", 0, "" },
	{ "3.0f * 1e38f", "float 0x1.c363ccp+127", 0, "" },
	{ "1e308 * 10.0", "float inf", 0, "" },
	{ "2.5 - 4", "float -0x1.8p+0", 0, "" },
	{ "1 + 0.5", "float 0x1.8p+0", 0, "" },
	{ "1.0f + 0.1", "float 0x1.199999999999ap+0", 0, "" },
	{ "-0.0", "float -0x0p+0", 0, "" },
	{ "-(1.5 * 2)", "float -0x1.8p+1", 0, "" },
	{ "1.0 / 0.0", "unfolded", 1, "1:5: warning: division by zero\n" },
	{ "1.0 / -0.0", "unfolded", 1, "1:5: warning: division by zero\n" },
	// floating comparisons
	{ "0.1 < 0.2", "int 0x1", 0, "" },
	{ "0.5 == 0.5f", "int 0x1", 0, "" },
	{ "1.0 != 1.0", "int 0x0", 0, "" },
	{ "2.0 <= 1.0", "int 0x0", 0, "" },
	{ "!0.0", "int 0x1", 0, "" },
	{ "!-0.0", "int 0x1", 0, "" },
};

TEST_F(ExpressionTest, FoldedValues)
{
	for (const fold_row &row : fold_rows) {
		reset_diagnostics();
		expression *expr = checked_text(row.text);
		ASSERT_NE(expr->ctype, nullptr) << row.text;
		folding got = expand_captured(expr);
		EXPECT_EQ(got.value, row.value) << row.text;
		EXPECT_EQ(got.cost, row.cost) << row.text;
		EXPECT_EQ(got.messages, row.messages) << row.text;
	}
}

// The comma leaves its mark on the value; a plain fold keeps the taints of
// its operands.
TEST_F(ExpressionTest, CommaTaint)
{
	reset_diagnostics();
	expression *expr = checked_text("(1, 2) + 3");
	EXPECT_EQ(expand_expression(expr), 0);
	EXPECT_EQ(folded_value(expr), "int 0x5");
	EXPECT_EQ(expr->taint, uint32_t(TAINT_COMMA));
	expr = checked_text("1 ? (1, 2) : 3");
	expand_expression(expr);
	EXPECT_EQ(expr->taint, uint32_t(TAINT_COMMA));
	expr = checked_text("0 ? (1, 2) : 3");
	expand_expression(expr);
	EXPECT_EQ(expr->taint, 0u);
	// the conditional's own constant bits stay with the chosen value
	EXPECT_EQ(expr->const_bits & CONST_INT_EXPR, CONST_INT_EXPR);
}

// Silent folding folds the same but prints nothing.
TEST_F(ExpressionTest, SilentFolding)
{
	reset_diagnostics();
	expression *expr = checked_text("1 / 0");
	silent_folding = true;
	folding got = expand_captured(expr);
	silent_folding = false;
	EXPECT_EQ(got.value, "unfolded");
	EXPECT_EQ(got.messages, "");
}

// Casts of constants, built over a checked operand: the warnings name the
// operand's position (1:1), not the cast's (1:50).
struct cast_row {
	symbol *type;
	const char *operand;
	const char *value;
	const char *messages;
};

expression *cast_node(symbol *type, expression *operand)
{
	position pos = operand->pos;
	pos.column = 50;
	expression *cast = alloc_expression(pos, EXPR_CAST_CHECKED);
	cast->cast_type = type;
	cast->ctype = type;
	cast->cast_operand = operand;
	return cast;
}

TEST_F(ExpressionTest, FoldedCasts)
{
	const cast_row rows[] = {
		// narrowing integer casts: lost significant bits warn
		{ &uchar_ctype, "256", "int 0x0",
		  "1:1: warning: cast truncates bits from constant value (100 becomes 0)\n" },
		{ &uchar_ctype, "255", "int 0xff", "" },
		{ &uchar_ctype, "-1", "int 0xff", "" },
		{ &schar_ctype, "-1", "int 0xff", "" },
		{ &schar_ctype, "128", "int 0x80", "" },
		{ &schar_ctype, "-129", "int 0x7f",
		  "1:1: warning: cast truncates bits from constant value (ffffff7f becomes 7f)\n" },
		{ &short_ctype, "65536", "int 0x0",
		  "1:1: warning: cast truncates bits from constant value (10000 becomes 0)\n" },
		{ &short_ctype, "-32768", "int 0x8000", "" },
		{ &ushort_ctype, "0x12345", "int 0x2345",
		  "1:1: warning: cast truncates bits from constant value (12345 becomes 2345)\n" },
		{ &uint_ctype, "-1L", "int 0xffffffff", "" },
		{ &int_ctype, "4294967296L", "int 0x0",
		  "1:1: warning: cast truncates bits from constant value (100000000 becomes 0)\n" },
		// same width: the stored value, unchecked
		{ &uint_ctype, "-1", "int 0xffffffff", "" },
		{ &long_ctype, "0xffffffffffffffff", "int 0xffffffffffffffff", "" },
		// widening: signed values extend their sign, unsigned ones zeros
		{ &long_ctype, "-1", "int 0xffffffffffffffff", "" },
		{ &ulong_ctype, "-1", "int 0xffffffffffffffff", "" },
		{ &ulong_ctype, "0xffffffffu", "int 0xffffffff", "" },
		// 128-bit values are held in 64 bits, signed ones sign-extended:
		// a value without such a holding (2^128 - 1, 2^64 - 1 as signed)
		// is not folded
		{ &int128_ctype, "-1", "int 0xffffffffffffffff", "" },
		{ &uint128_ctype, "0xffffffffffffffffUL", "int 0xffffffffffffffff", "" },
		{ &uint128_ctype, "-1L", "unfolded", "" },
		{ &int128_ctype, "0xffffffffffffffffUL", "unfolded", "" },
		// _Bool: any non-zero value is 1; 2 and more warn
		{ &bool_ctype, "2", "int 0x1", "1:1: warning: odd constant _Bool cast (2 becomes 1)\n" },
		{ &bool_ctype, "256", "int 0x1", "1:1: warning: odd constant _Bool cast (100 becomes 1)\n" },
		{ &bool_ctype, "1", "int 0x1", "" },
		{ &bool_ctype, "0", "int 0x0", "" },
		// integer to floating, rounded to the target's precision
		{ &double_ctype, "18446744073709551615UL", "float 0x1p+64", "" },
		{ &double_ctype, "-1", "float -0x1p+0", "" },
		{ &double_ctype, "0x8000000000000000", "float 0x1p+63", "" },
		{ &double_ctype, "-9223372036854775807L - 1", "float -0x1p+63", "" },
		{ &float_ctype, "16777217", "float 0x1p+24", "" },
		{ &ldouble_ctype, "-1", "float -0x1p+0", "" },
		// floating to floating
		{ &double_ctype, "0.1L", "float 0x1.999999999999ap-4", "" },
		{ &float_ctype, "0.1", "float 0x1.99999ap-4", "" },
		// a float constant already has its type's value: widening keeps it
		{ &double_ctype, "0.1f", "float 0x1.99999ap-4", "" },
		{ &double_ctype, "0.1f + 0.0f", "float 0x1.99999ap-4", "" },
		{ &ldouble_ctype, "0.1L", "float 0x1.999999999999999999999999999ap-4", "" },
		// floating to integer, toward zero
		{ &int_ctype, "2.9", "int 0x2", "" },
		{ &int_ctype, "-2.9", "int 0xfffffffe", "" },
		{ &uchar_ctype, "300.0", "int 0x2c",
		  "1:1: warning: cast truncates bits from constant value (12c becomes 2c)\n" },
		{ &ulong_ctype, "1e19", "int 0x8ac7230489e80000", "" },
		{ &ulong_ctype, "-1.0", "int 0xffffffffffffffff", "" },
		{ &long_ctype, "-9223372036854775808.0", "int 0x8000000000000000", "" },
		// no integer value: out of range, infinite; the cast stays
		{ &long_ctype, "1e19", "unfolded", "" },
		{ &ulong_ctype, "1.8446744073709551616e19", "unfolded", "" },
		{ &int_ctype, "1e30", "unfolded", "" },
		{ &int_ctype, "1e308 * 10.0", "unfolded", "" },
		{ &long_ctype, "-9223372036854775809.0L", "unfolded", "" },
	};
	for (const cast_row &row : rows) {
		reset_diagnostics();
		expression *cast = cast_node(row.type, checked_text(row.operand));
		folding got = expand_captured(cast);
		std::string label = std::string(show_typename(row.type)) + " " + row.operand;
		EXPECT_EQ(got.value, row.value) << label;
		EXPECT_EQ(got.cost, got.value == "unfolded" ? 1 : 0) << label;
		EXPECT_EQ(got.messages, row.messages) << label;
	}
}

// A NaN has no integer value; as a floating value it converts.
TEST_F(ExpressionTest, FoldedNaNCasts)
{
	reset_diagnostics();
	expression *nan = checked_text("1.0");
	nan->fvalue = __builtin_nanq("");
	expression *cast = cast_node(&int_ctype, nan);
	EXPECT_EQ(expand_expression(cast), 1);
	EXPECT_EQ(cast->type, EXPR_CAST_CHECKED);
	cast = cast_node(&float_ctype, nan);
	EXPECT_EQ(expand_expression(cast), 0);
	EXPECT_EQ(folded_value(cast), "float nan");
}

// Hand-built trees of a function body, as the checker leaves them: object
// uses are loads of addresses.
struct tree_builder {
	position pos;
	ident *name;

	tree_builder()
	{
		token *tok = expression_tokens("x", false);
		pos = tok->pos;
		name = tok->ident;
	}
	expression *node(int kind, symbol *type)
	{
		expression *expr = alloc_expression(pos, kind);
		expr->ctype = type;
		return expr;
	}
	expression *integer(uint64_t value, symbol *type = &int_ctype)
	{
		expression *expr = node(EXPR_INTEGER, type);
		expr->value = value;
		return expr;
	}
	symbol *object(symbol *type, uint64_t modifiers, expression *init = nullptr)
	{
		symbol *sym = alloc_symbol(pos, SYM_NODE);
		sym->ident = name;
		sym->ctype.base_type = type;
		sym->ctype.modifiers = modifiers;
		sym->bit_size = type->bit_size;
		sym->initializer = init;
		return sym;
	}
	expression *address(symbol *sym)
	{
		expression *expr = node(EXPR_SYMBOL_REF, &ptr_ctype);
		expr->symbol = sym;
		expr->symbol_ident = name;
		return expr;
	}
	expression *load(symbol *sym, int64_t offset = 0, symbol *type = nullptr)
	{
		expression *where = address(sym);
		if (offset)
			where = binary('+', where, integer(uint64_t(offset), &long_ctype), &ptr_ctype);
		expression *expr = node(EXPR_PREFIX, type ? type : sym->ctype.base_type);
		expr->op = '*';
		expr->operand = where;
		return expr;
	}
	expression *local() { return load(object(&int_ctype, 0)); }
	expression *binary(int op, expression *l, expression *r, symbol *type = &int_ctype, int kind = EXPR_BINARY)
	{
		expression *expr = node(kind, type);
		expr->op = op;
		expr->left = l;
		expr->right = r;
		return expr;
	}
	expression *conditional(expression *c, expression *t, expression *f)
	{
		expression *expr = node(EXPR_TERNARY, &int_ctype);
		expr->condition = c;
		expr->if_true = t;
		expr->if_false = f;
		return expr;
	}
	// A call of a function named by its symbol, loaded through its address.
	expression *call(symbol *function, expression *argument = nullptr)
	{
		expression *callee = node(EXPR_PREFIX, function);
		callee->op = '*';
		callee->operand = address(function);
		expression *expr = node(EXPR_FUNC_CALL, &int_ctype);
		expr->callee = callee;
		if (argument)
			add_ptr_list(&expr->arguments, argument);
		return expr;
	}
	symbol *function(uint64_t modifiers)
	{
		symbol *fn = alloc_symbol(pos, SYM_FUNCTION);
		fn->ctype.base_type = &int_ctype;
		return object(fn, modifiers | MOD_EXTERN);
	}
	expression *position_entry(uint32_t offset, expression *value, int count = 1)
	{
		expression *expr = node(EXPR_POS, value->ctype);
		expr->pos_offset = offset;
		expr->pos_count = count;
		expr->pos_value = value;
		return expr;
	}
	expression *list(symbol *type, std::initializer_list<expression *> entries)
	{
		expression *expr = node(EXPR_INIT_LIST, type);
		for (expression *entry : entries)
			add_ptr_list(&expr->entries, entry);
		return expr;
	}
	statement *expression_statement(expression *expr)
	{
		statement *stmt = new_statement(pos, STMT_EXPRESSION);
		stmt->expression = expr;
		return stmt;
	}
	symbol *array_of(symbol *element, int count)
	{
		symbol *array = alloc_symbol(pos, SYM_ARRAY);
		array->ctype.base_type = element;
		array->bit_size = element->bit_size * count;
		return array;
	}
};

// Costs: what each kind of expression costs, and the rewrites that come
// with them.
TEST_F(ExpressionTest, ExpansionCosts)
{
	reset_diagnostics();
	tree_builder t;
	symbol *f = t.function(0);
	symbol *pure = t.function(MOD_PURE);

	EXPECT_EQ(expand_expression(nullptr), 0);
	EXPECT_EQ(expand_expression(t.node(EXPR_STRING_LIT, &string_ctype)), 0);
	EXPECT_EQ(expand_expression(t.node(EXPR_LABEL_ADDR, &ptr_ctype)), 0);
	EXPECT_EQ(expand_expression(t.node(EXPR_INTEGER, nullptr)), 100);
	EXPECT_EQ(expand_expression(t.node(EXPR_INTEGER, &bad_ctype)), 100);
	EXPECT_EQ(expand_expression(t.local()), 1);
	EXPECT_EQ(expand_expression(t.load(t.object(&int_ctype, MOD_STATIC))), 2);
	EXPECT_EQ(expand_expression(t.load(t.object(&int_ctype, MOD_EXTERN))), 2);
	EXPECT_EQ(expand_expression(t.address(t.object(&int_ctype, 0))), 1);
	EXPECT_EQ(expand_expression(t.address(t.object(&int_ctype, MOD_STATIC))), 2);

	expression *address_of = t.node(EXPR_PREFIX, &ptr_ctype);
	address_of->op = '&';
	address_of->operand = t.address(t.object(&int_ctype, MOD_STATIC));
	EXPECT_EQ(expand_expression(address_of), 2);

	// operators that could not be folded: operands + 1
	EXPECT_EQ(expand_expression(t.binary('+', t.local(), t.integer(1))), 2);
	EXPECT_EQ(expand_expression(t.binary('<', t.local(), t.local(), &int_ctype, EXPR_COMPARISON)), 3);
	expression *negation = t.node(EXPR_PREFIX, &int_ctype);
	negation->op = '-';
	negation->operand = t.local();
	EXPECT_EQ(expand_expression(negation), 2);
	EXPECT_EQ(expand_expression(cast_node(&long_ctype, t.local())), 2);
	EXPECT_EQ(expand_expression(t.binary(',', t.local(), t.local(), &int_ctype, EXPR_SEQUENCE)), 2);

	// side effects
	EXPECT_EQ(expand_expression(t.binary('=', t.local(), t.integer(1), &int_ctype, EXPR_ASSIGN)), 10000);
	expression *increment = t.node(EXPR_POSTFIX, &int_ctype);
	increment->op = SPECIAL_PLUS_PLUS;
	increment->operand = t.local();
	EXPECT_EQ(expand_expression(increment), 10000);
	increment->type = EXPR_PREFIX;
	EXPECT_EQ(expand_expression(increment), 10000);

	// calls: not pure, pure (arguments + 100: the body may fault)
	EXPECT_EQ(expand_expression(t.call(f, t.integer(1))), 10000);
	EXPECT_EQ(expand_expression(t.call(pure, t.local())), 101);
	EXPECT_EQ(expand_expression(t.call(pure)), 100);

	// kinds that are cheap only as what they hold
	expression *slice = t.node(EXPR_SLICE, &int_ctype);
	slice->slice_base = t.load(t.object(&int_ctype, MOD_STATIC));
	EXPECT_EQ(expand_expression(slice), 3);
	EXPECT_EQ(expand_expression(t.node(EXPR_FIELD_DESIG, &int_ctype)), 100);
	EXPECT_EQ(expand_expression(t.node(EXPR_INDEX_DESIG, &int_ctype)), 100);
}

// && and ||: a cheap right side is evaluated always; conditionals with
// cheap branches become selects.
TEST_F(ExpressionTest, ExpansionRewritesByCost)
{
	reset_diagnostics();
	tree_builder t;
	symbol *f = t.function(0);

	expression *select = t.conditional(t.local(), t.local(), t.local());
	EXPECT_EQ(expand_expression(select), 4);
	EXPECT_EQ(select->type, EXPR_TERNARY_SELECT);
	EXPECT_EQ(expand_expression(select), 4);   // a second expansion changes nothing
	EXPECT_EQ(select->type, EXPR_TERNARY_SELECT);

	expression *branchy = t.conditional(t.local(), t.call(f), t.local());
	EXPECT_EQ(expand_expression(branchy), 10012);
	EXPECT_EQ(branchy->type, EXPR_TERNARY);

	expression *both = t.binary(SPECIAL_AMP_AMP, t.local(), t.local(), &int_ctype, EXPR_LOGIC);
	EXPECT_EQ(expand_expression(both), 3);
	EXPECT_EQ(both->type, EXPR_BINARY);
	EXPECT_EQ(both->op, SPECIAL_AMP_AMP);

	expression *call_left = t.binary(SPECIAL_AMP_AMP, t.call(f), t.local(), &int_ctype, EXPR_LOGIC);
	EXPECT_EQ(expand_expression(call_left), 10002);
	EXPECT_EQ(call_left->type, EXPR_BINARY);

	expression *call_right = t.binary(SPECIAL_BAR_BAR, t.local(), t.call(f), &int_ctype, EXPR_LOGIC);
	EXPECT_EQ(expand_expression(call_right), 10011);
	EXPECT_EQ(call_right->type, EXPR_LOGIC);

	// a decided left side drops the right one, however costly
	expression *decided = t.binary(SPECIAL_BAR_BAR, t.integer(3), t.call(f), &int_ctype, EXPR_LOGIC);
	EXPECT_EQ(expand_expression(decided), 0);
	EXPECT_EQ(folded_value(decided), "int 0x1");
	// a known condition chooses its branch and costs what that costs
	expression *chosen = t.conditional(t.integer(0), t.call(f), t.local());
	EXPECT_EQ(expand_expression(chosen), 1);
	EXPECT_EQ(chosen->type, EXPR_PREFIX);
}

// A conditional or a logical operator that guards an operation that may
// trap keeps its branch; one whose operands cannot trap is still rewritten.
TEST_F(ExpressionTest, GuardedTrapsKeepTheirBranch)
{
	reset_diagnostics();
	tree_builder t;
	auto local_of = [&](symbol *type) { return t.load(t.object(type, 0)); };
	auto divide = [&](int op, symbol *type, expression *divisor) {
		return t.binary(op, local_of(type), divisor, type);
	};
	symbol *unknown_size = t.array_of(&int_ctype, 0);
	symbol *two_ints = t.array_of(&int_ctype, 2);
	symbol *pure = t.function(MOD_PURE);
	const struct {
		const char *what;
		std::function<expression *()> operand;
		bool may_trap;
	} rows[] = {
		{ "a / b", [&] { return divide('/', &int_ctype, local_of(&int_ctype)); }, true },
		{ "a % b", [&] { return divide('%', &int_ctype, local_of(&int_ctype)); }, true },
		{ "a / b unsigned", [&] { return divide('/', &uint_ctype, local_of(&uint_ctype)); }, true },
		{ "a / 0", [&] { return divide('/', &int_ctype, t.integer(0)); }, true },
		{ "a / -1", [&] { return divide('/', &int_ctype, t.integer(0xffffffff)); }, true },
		{ "a % -1L", [&] { return divide('%', &long_ctype, t.integer(~0ull, &long_ctype)); }, true },
		{ "a / 3", [&] { return divide('/', &int_ctype, t.integer(3)); }, false },
		{ "a % -3", [&] { return divide('%', &int_ctype, t.integer(0xfffffffd)); }, false },
		{ "a / -1u", [&] { return divide('/', &uint_ctype, t.integer(0xffffffff, &uint_ctype)); }, false },
		{ "a / b double", [&] { return divide('/', &double_ctype, local_of(&double_ctype)); }, false },
		{ "a * b", [&] { return t.binary('*', local_of(&int_ctype), local_of(&int_ctype)); }, false },
		{ "v[1] of int v[2]", [&] { return t.load(t.object(two_ints, MOD_STATIC), 4, &int_ctype); }, false },
		{ "v[2] of int v[2]", [&] { return t.load(t.object(two_ints, MOD_STATIC), 8, &int_ctype); }, true },
		{ "v[0] of extern int v[]",
		  [&] { return t.load(t.object(unknown_size, MOD_EXTERN), 0, &int_ctype); }, true },
		{ "pure call", [&] { return t.call(pure, t.local()); }, true },
	};
	for (const auto &row : rows) {
		expression *conditional = t.conditional(t.local(), row.operand(), t.local());
		expand_expression(conditional);
		EXPECT_EQ(conditional->type, row.may_trap ? EXPR_TERNARY : EXPR_TERNARY_SELECT) << row.what;
		expression *logical = t.binary(SPECIAL_AMP_AMP, t.local(), row.operand(), &int_ctype, EXPR_LOGIC);
		expand_expression(logical);
		EXPECT_EQ(logical->type, row.may_trap ? EXPR_LOGIC : EXPR_BINARY) << row.what;
	}
}

// The divisors that never trap: not 0, and not -1 in a signed division.
TEST_F(ExpressionTest, SafeDivisors)
{
	const struct {
		uint64_t divisor;
		int bits;
		bool is_signed, safe;
	} rows[] = {
		{ 0, 32, true, false },
		{ 0, 32, false, false },
		{ 0x100000000, 32, false, false },   // nothing of it inside 32 bits
		{ 0xffffffff, 32, true, false },
		{ ~0ull, 32, true, false },           // sign-extended -1
		{ ~0ull, 64, true, false },
		{ 0xffffffff, 32, false, true },
		{ 0xffffffff, 64, true, true },       // 4294967295 in a long
		{ 0xff, 8, true, false },
		{ 0x7f, 8, true, true },
		{ 1, 32, true, true },
		{ 0xfffffffe, 32, true, true },
		{ 3, 0, false, false },               // no width: no judgement
	};
	for (const auto &row : rows)
		EXPECT_EQ(is_safe_divisor(row.divisor, row.bits, row.is_signed), row.safe)
		    << row.divisor << " in " << row.bits << (row.is_signed ? " signed" : " unsigned");
}

// Loads of constant objects that are never written fold to their values.
TEST_F(ExpressionTest, ConstantLoads)
{
	reset_diagnostics();
	tree_builder t;
	const uint64_t static_const = MOD_STATIC | MOD_CONST;

	symbol *k = t.object(&int_ctype, static_const, t.integer(3));
	expression *load = t.load(k);
	EXPECT_EQ(expand_expression(load), 0);
	EXPECT_EQ(folded_value(load), "int 0x3");
	k->ctype.modifiers |= MOD_ADDRESSABLE;
	load = t.load(k);
	EXPECT_EQ(expand_expression(load), 2);
	EXPECT_EQ(folded_value(load), "unfolded");
	symbol *assigned = t.object(&int_ctype, MOD_ASSIGNED, t.integer(3));
	EXPECT_EQ(expand_expression(t.load(assigned)), 1);
	// a byte of an int is no int: the sizes differ
	symbol *word = t.object(&int_ctype, static_const, t.integer(3));
	EXPECT_EQ(expand_expression(t.load(word, 0, &uchar_ctype)), 100);

	// static const int v[4] = { [0] = 1, [1] = 2 };
	symbol *array = t.array_of(&int_ctype, 4);
	expression *init = t.list(array, { t.position_entry(0, t.integer(1)),
	                                   t.position_entry(4, t.integer(2)) });
	symbol *v = t.object(array, static_const, init);
	const struct {
		int64_t offset;
		const char *value;
		int cost;
	} elements[] = {
		{ 0, "int 0x1", 0 },
		{ 4, "int 0x2", 0 },
		{ 12, "int 0x0", 0 },            // no entry: zero
		// outside the object: no fold, and the read may fault
		{ 16, "unfolded", 100 },           // one past the end
		{ -4, "unfolded", 100 },           // before the start
		{ 0x80000000, "unfolded", 100 },   // no wrap to a negative offset
		{ 0x100000000, "unfolded", 100 },  // no wrap to offset 0
	};
	for (const auto &row : elements) {
		expression *element = t.load(v, row.offset, &int_ctype);
		EXPECT_EQ(expand_expression(element), row.cost) << row.offset;
		EXPECT_EQ(folded_value(element), row.value) << row.offset;
	}
	// a double element with no entry is +0.0
	symbol *doubles = t.array_of(&double_ctype, 2);
	symbol *d = t.object(doubles, static_const, t.list(doubles, {}));
	expression *element = t.load(d, 8, &double_ctype);
	EXPECT_EQ(expand_expression(element), 0);
	EXPECT_EQ(folded_value(element), "float 0x0p+0");
	// an entry that holds no value ends the search
	expression *empty = t.position_entry(0, t.integer(1));
	empty->pos_value = nullptr;
	symbol *e = t.object(array, static_const, t.list(array, { empty }));
	EXPECT_EQ(expand_expression(t.load(e, 0, &int_ctype)), 2);
	// loads through a computed address may fault
	expression *computed = t.node(EXPR_PREFIX, &int_ctype);
	computed->op = '*';
	computed->operand = t.binary('+', t.address(v), t.local(), &ptr_ctype);
	EXPECT_EQ(expand_expression(computed), 100);
}

TEST_F(ExpressionTest, ExpansionMessages)
{
	reset_diagnostics();
	tree_builder t;
	symbol *noderef_int = t.object(&int_ctype, MOD_NODEREF);
	noderef_int->type = SYM_NODE;
	expression *load = t.load(t.object(&int_ctype, 0), 0, noderef_int);
	load->operand->pos.column = 7;
	folding got = expand_captured(load);
	EXPECT_EQ(got.messages, "1:7: warning: dereference of noderef expression\n");

	got = expand_captured(t.node(EXPR_DEREF, &int_ctype));
	EXPECT_EQ(got.cost, 100);
	EXPECT_EQ(got.messages, "1:1: warning: we should not have an EXPR_DEREF left at expansion time\n");

	for (int kind : { EXPR_SIZE_OF, EXPR_ALIGN_OF, EXPR_POINTEE_SIZE, EXPR_OFFSET_OF, EXPR_GENERIC_SEL }) {
		expression *expr = t.node(kind, &ulong_ctype);
		got = expand_captured(expr);
		EXPECT_EQ(got.cost, 100) << kind;
		EXPECT_EQ(got.messages, "1:1: error: internal front-end error: sizeof in expansion?\n") << kind;
		EXPECT_EQ(expr->ctype, &bad_ctype) << kind;
	}

	expression *call = t.call(t.function(0));
	call->callee->ctype = nullptr;
	got = expand_captured(call);
	EXPECT_EQ(got.cost, 10000);
	EXPECT_EQ(got.messages, "1:1: error: function has no type\n");
}

// Overlapping initializer entries: int a[4] = { [0] = 1, [0] = 2 } warns,
// int b[1] = { [0] = 1, [0] = 2 } does not (the first covers it all).
TEST_F(ExpressionTest, InitializerOverlaps)
{
	reset_diagnostics();
	tree_builder t;
	expression *first = t.position_entry(0, t.integer(1));
	expression *second = t.position_entry(0, t.integer(2));
	first->pos.column = 11;
	second->pos.column = 22;
	folding got = expand_captured(t.list(t.array_of(&int_ctype, 4), { first, second }));
	EXPECT_EQ(got.cost, 0);
	EXPECT_EQ(got.messages, "1:11: warning: Initializer entry defined twice\n"
	                        "1:22:   also defined here\n");
	got = expand_captured(t.list(t.array_of(&int_ctype, 1), { t.position_entry(0, t.integer(1)),
	                                                          t.position_entry(0, t.integer(2)) }));
	EXPECT_EQ(got.messages, "");
	// without the option nothing is checked
	Woverride_init = 0;
	got = expand_captured(t.list(t.array_of(&int_ctype, 4), { t.position_entry(0, t.integer(1)),
	                                                          t.position_entry(0, t.integer(2)) }));
	Woverride_init = 1;
	EXPECT_EQ(got.messages, "");
}

// Entries are sorted by offset (stably); a nested list is flattened into
// its outer one, each entry placed relative to the whole object.
TEST_F(ExpressionTest, InitializerSortingAndFlattening)
{
	reset_diagnostics();
	tree_builder t;
	expression *c = t.position_entry(8, t.integer(3));
	expression *a = t.position_entry(0, t.integer(1));
	expression *b = t.position_entry(4, t.integer(2));
	expression *list = t.list(t.array_of(&int_ctype, 3), { c, a, b });
	EXPECT_EQ(expand_expression(list), 0);
	EXPECT_EQ(entry_at(list->entries, 0), a);
	EXPECT_EQ(entry_at(list->entries, 1), b);
	EXPECT_EQ(entry_at(list->entries, 2), c);
	EXPECT_EQ(compare_initializer_entries(a, b), -1);
	EXPECT_EQ(compare_initializer_entries(b, a), 1);
	EXPECT_EQ(compare_initializer_entries(a, a), 0);

	// { [1] = { 5, [1] = 6 } } in an int[2][2]: the inner list at byte 8
	symbol *row = t.array_of(&int_ctype, 2);
	expression *five = t.integer(5);
	expression *six = t.position_entry(4, t.integer(6));
	expression *inner = t.list(row, { five, six });
	expression *outer_entry = t.position_entry(8, inner);
	expression *outer = t.list(t.array_of(row, 2), { outer_entry });
	EXPECT_EQ(expand_expression(outer), 0);
	expression *flat = entry_at(outer->entries, 0);
	ASSERT_EQ(flat->type, EXPR_INIT_LIST);
	EXPECT_EQ(flat->ctype, row);
	expression *wrapped = entry_at(flat->entries, 0);
	ASSERT_EQ(wrapped->type, EXPR_POS);
	EXPECT_EQ(wrapped->pos_offset, 8u);
	EXPECT_EQ(wrapped->pos_value, five);
	EXPECT_EQ(entry_at(flat->entries, 1), six);
	EXPECT_EQ(six->pos_offset, 12u);

	// a position of a position adds the offsets
	expression *nested = t.position_entry(4, t.position_entry(8, t.integer(7)));
	EXPECT_EQ(expand_expression(nested), 0);
	EXPECT_EQ(nested->pos_offset, 12u);
	EXPECT_EQ(folded_value(nested->pos_value), "int 0x7");
}

// Statements: costs, case labels that must fold, statement expressions.
TEST_F(ExpressionTest, StatementExpansion)
{
	reset_diagnostics();
	tree_builder t;
	EXPECT_EQ(expand_statement(nullptr), 0);
	EXPECT_EQ(expand_statement(t.expression_statement(t.local())), 1);
	EXPECT_EQ(expand_statement(new_statement(t.pos, STMT_EMPTY)), 10000);

	// ({ 5; }) becomes 5
	statement *block = new_statement(t.pos, STMT_COMPOUND);
	add_ptr_list(&block->statements, t.expression_statement(t.integer(5)));
	expression *stmt_expr = t.node(EXPR_STMT, &int_ctype);
	stmt_expr->statement = block;
	EXPECT_EQ(expand_expression(stmt_expr), 0);
	EXPECT_EQ(folded_value(stmt_expr), "int 0x5");

	// two statements: the sum, and the block stays
	statement *pair = new_statement(t.pos, STMT_COMPOUND);
	add_ptr_list(&pair->statements, t.expression_statement(t.local()));
	add_ptr_list(&pair->statements, t.expression_statement(t.binary('+', t.integer(1), t.integer(2))));
	EXPECT_EQ(expand_statement(pair), 1);
	EXPECT_EQ(pair->type, STMT_COMPOUND);
	EXPECT_EQ(folded_value(last_entry(pair->statements)->expression), "int 0x3");

	// an if without a usable condition costs 100 and expands nothing
	statement *bad_if = new_statement(t.pos, STMT_IF);
	bad_if->if_condition = t.node(EXPR_INTEGER, &bad_ctype);
	bad_if->then_statement = t.expression_statement(t.binary('+', t.integer(1), t.integer(2)));
	EXPECT_EQ(expand_statement(bad_if), 100);
	EXPECT_EQ(bad_if->then_statement->expression->type, EXPR_BINARY);

	// case labels: a label that does not fold is reported and becomes 0
	statement *label = new_statement(t.pos, STMT_CASE);
	label->case_low = t.local();
	label->case_low->pos.column = 6;
	label->case_high = t.binary('+', t.integer(1), t.integer(2));
	testing::internal::CaptureStderr();
	EXPECT_EQ(expand_statement(label), 10000);
	EXPECT_EQ(without_file_name(testing::internal::GetCapturedStderr()),
	          "1:6: error: Expected constant expression in case statement\n");
	EXPECT_EQ(folded_value(label->case_low), "int 0x0");
	EXPECT_EQ(label->case_low->ctype, &int_ctype);
	EXPECT_EQ(folded_value(label->case_high), "int 0x3");

	// a long else-if chain is walked without recursion
	statement *chain = nullptr;
	expression *innermost = nullptr;
	for (int i = 0; i < 200000; i++) {
		statement *s = new_statement(t.pos, STMT_IF);
		s->if_condition = t.local();
		s->else_statement = chain;
		if (!chain)
			s->then_statement = t.expression_statement(innermost = t.binary('*', t.integer(6), t.integer(7)));
		chain = s;
	}
	EXPECT_EQ(expand_statement(chain), 10000);
	EXPECT_EQ(folded_value(innermost), "int 0x2a");
}

// Two type names compare as types: equal when compatible, ordered by size.
TEST_F(ExpressionTest, TypeNameComparisons)
{
	reset_diagnostics();
	tree_builder t;
	auto type_name = [&](symbol *type) {
		expression *expr = t.node(EXPR_TYPE_NAME, &type_ctype);
		expr->type_symbol = type;
		return expr;
	};
	const struct {
		int op;
		symbol *left, *right;
		const char *value;
	} rows[] = {
		{ SPECIAL_EQUAL_EQUAL, &int_ctype, &int_ctype, "int 0x1" },
		{ SPECIAL_EQUAL_EQUAL, &int_ctype, &long_ctype, "int 0x0" },
		{ SPECIAL_NOT_EQUAL, &int_ctype, &uint_ctype, "int 0x1" },
		{ '<', &int_ctype, &long_ctype, "int 0x1" },
		{ SPECIAL_GREATER_EQUAL, &char_ctype, &short_ctype, "int 0x0" },
		{ SPECIAL_LESS_EQUAL, &int_ctype, &uint_ctype, "int 0x1" },
	};
	for (const auto &row : rows) {
		expression *expr = t.binary(row.op, type_name(row.left), type_name(row.right), &int_ctype,
		                            EXPR_COMPARISON);
		EXPECT_EQ(expand_expression(expr), 0);
		EXPECT_EQ(folded_value(expr), row.value) << show_typename(row.left) << " "
		                                         << show_typename(row.right);
	}
}

} // namespace
