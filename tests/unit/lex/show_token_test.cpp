// Token and identifier display: show_special, show_ident, show_string,
// show_token and quote_token. Expected texts are written out by hand from
// the display rules, one row per case.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>

#include "test_support.h"

namespace {

// Builds a string record whose length counts the terminating zero, so "ab" gets length 3 and ""
// gets length 1. The bytes are copied by size, so zero bytes inside a string_view are kept.
string_record *make_string(std::string_view bytes)
{
	// One extra byte holds the terminating zero written below.
	string_record *s = __alloc_string(bytes.size() + 1);
	s->length = uint32_t(bytes.size() + 1);
	memcpy(s->data, bytes.data(), bytes.size());
	s->data[bytes.size()] = '\0';
	return s;
}

// An identifier record built by hand, for names the identifier table would
// not hold as given (a length shorter than the stored bytes).
ident *make_ident(std::string_view stored, uint16_t length)
{
	// No terminating zero is written here, so only `length` tells show_ident where the name ends.
	// That is how a stored "abcdefg" can be shown as "abc".
	ident *id = __alloc_ident(stored.size() + 1);
	id->length = length;
	memcpy(id->name, stored.data(), stored.size());
	return id;
}

// Any type from the first to the fourth inline code, narrow or wide, counts as inline; these are
// the tokens whose bytes live in `embedded` rather than in a string record.
bool is_inline(token_type type)
{
	return (type >= TOKEN_CHAR_INLINE_1 && type <= TOKEN_CHAR_INLINE_4) ||
	       (type >= TOKEN_WIDE_CHAR_INLINE_1 && type <= TOKEN_WIDE_CHAR_INLINE_4);
}

// The value of a hand-built token: an identifier's name (null for none), a
// number's text, a constant's stored bytes (inline types take up to four of
// them whatever the type's length), or nothing.
token *make_token(unsigned type, const char *value = nullptr, int special = 0)
{
	// Only the fields chosen by the switch below are set; `special` stays as the allocator left it
	// for every type except TOKEN_SPECIAL.
	token *t = __alloc_token(0);
	t->pos.type = type;
	switch (type) {
	case TOKEN_IDENT:
		// A null value leaves the identifier null, which the display shows as "<noident>".
		t->ident = value ? built_in_ident(value) : nullptr;
		break;
	case TOKEN_NUMBER:
		// The number text is a private copy. NumberIsItsOwnText compares the displayed pointer
		// with this copy, not with the test's literal.
		t->number_text = xstrdup(value);
		break;
	case TOKEN_CHAR:
	case TOKEN_WIDE_CHAR:
	case TOKEN_STRING:
	case TOKEN_WIDE_STRING:
		// The const char* becomes a string_view by stopping at its first zero. That is why
		// ZeroBytesAreKept replaces the record afterwards.
		t->string = make_string(value);
		break;
	case TOKEN_SPECIAL:
		t->special = special;
		break;
	default:
		// Inline types store up to four bytes whatever their own length, e.g. "abcd" for
		// CHAR_INLINE_2. The display must take only the type's count and show 'ab'. Non-inline
		// types with no value fall through without reading `value`.
		if (is_inline(token_type(type)))
			memcpy(t->embedded, value, strnlen(value, 4));
		break;
	}
	return t;
}

// One table row: a trace label, the arguments for make_token, and the exact text the display must
// return.
struct token_case {
	const char *what;
	unsigned type;
	const char *value;
	int special;
	const char *expected;
};

// Taking the display as a function pointer lets show_token and quote_token share one row format
// and one loop. Tokens built here are never freed.
void check_rows(const char *(*display)(const token *), std::initializer_list<token_case> rows)
{
	for (const token_case &row : rows) {
		SCOPED_TRACE(row.what);
		token *t = make_token(row.type, row.value, row.special);
		// The result is compared at once, before the next row's call can reuse the display's
		// storage.
		EXPECT_STREQ(display(t), row.expected);
	}
}

// ---------------------------------------------------------------------------
// show_special

TEST(ShowSpecial, CombinedOperatorsByCode)
{
	struct row {
		int code;
		const char *expected;
	};
	// The combined codes run consecutively from 256 to 284, so the row count must equal
	// SPECIAL_COUNT. The static_assert stops compilation if a code is added to the table without a
	// row here.
	const row rows[] = {
		{ 256, "+=" },  { 257, "++" },  { 258, "-=" },  { 259, "--" },  { 260, "->" },
		{ 261, "*=" },  { 262, "/=" },  { 263, "%=" },  { 264, "<=" },  { 265, ">=" },
		{ 266, "==" },  { 267, "!=" },  { 268, "&&" },  { 269, "&=" },  { 270, "||" },
		{ 271, "|=" },  { 272, "^=" },  { 273, "##" },  { 274, "<<" },  { 275, ">>" },
		{ 276, ".." },  { 277, "<<=" }, { 278, ">>=" }, { 279, "..." }, { 280, "" },
		{ 281, "<" },   { 282, ">" },   { 283, "<=" },  { 284, ">=" },
	};
	static_assert(std::size(rows) == SPECIAL_COUNT);
	for (const row &r : rows) {
		SCOPED_TRACE(r.code);
		EXPECT_STREQ(show_special(r.code), r.expected);
	}
	// The named constants must show the same texts as their numeric rows, so a renumbered constant
	// is caught by name as well as by code.
	EXPECT_STREQ(show_special(SPECIAL_LESS_LESS_ASSIGN), "<<=");
	EXPECT_STREQ(show_special(SPECIAL_ELLIPSIS), "...");
	EXPECT_STREQ(show_special(SPECIAL_UNSIGNED_GREATER_EQUAL), ">=");
}

TEST(ShowSpecial, SingleCharacterIsItselfAlone)
{
	struct row {
		int code;
		const char *expected;
	};
	// Codes below the combined range show as that one character. This includes 0x80 and 0xff,
	// which come back as the raw byte and not as an escape.
	const row rows[] = {
		{ 43, "+" }, { '(', "(" }, { '$', "$" }, { '@', "@" }, { '#', "#" },
		{ 0x80, "\x80" }, { 0xff, "\xff" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.code);
		EXPECT_STREQ(show_special(r.code), r.expected);
	}
	// A three-character text shown before must not leave its tail behind.
	show_special(SPECIAL_ELLIPSIS);
	EXPECT_STREQ(show_special('.'), ".");
}

TEST(ShowSpecial, CodePastTheTableIsMarkedNotRead)
{
	// SPECIAL_BASE + SPECIAL_COUNT is the first code past the table; it and a far larger code both
	// give the marker text.
	EXPECT_STREQ(show_special(SPECIAL_BASE + SPECIAL_COUNT), "<bad special>");
	EXPECT_STREQ(show_special(100000), "<bad special>");
}

// ---------------------------------------------------------------------------
// show_ident

TEST(ShowIdent, NameOrNoident)
{
	// The sizeof identifier is a static record, not one made by built_in_ident, and is shown the
	// same way.
	EXPECT_STREQ(show_ident(nullptr), "<noident>");
	EXPECT_STREQ(show_ident(built_in_ident("counter")), "counter");
	EXPECT_STREQ(show_ident(built_in_ident("x")), "x");
	EXPECT_STREQ(show_ident(&sizeof_ident), "sizeof");
}

TEST(ShowIdent, ShowsExactlyLengthBytes)
{
	// Length 3 over stored "abcdefg" yields "abc", and length 0 yields "".
	EXPECT_STREQ(show_ident(make_ident("abcdefg", 3)), "abc");
	EXPECT_STREQ(show_ident(make_ident("abcdefg", 0)), "");
}

TEST(ShowIdent, FifthCallOverwritesTheFirst)
{
	// show_ident cycles through four buffers. The fifth call returns the first call's pointer, now
	// holding "fifth", while calls two to four still hold their own names.
	const char *names[] = { "first", "second", "third", "fourth", "fifth" };
	const char *shown[5];
	for (int i = 0; i < 5; i++)
		shown[i] = show_ident(built_in_ident(names[i]));
	EXPECT_EQ(shown[0], shown[4]);
	EXPECT_STREQ(shown[0], "fifth");
	for (int i = 1; i < 4; i++) {
		SCOPED_TRACE(i);
		EXPECT_STREQ(shown[i], names[i]);
	}
}

TEST(ShowIdent, RotationIsSharedWithTokenDisplays)
{
	// The four turns are shared by show_ident, show_token and quote_token for identifiers. Here a
	// to d take one turn each, and the fifth display, e, lands in a's buffer while b is untouched.
	const char *a = show_ident(built_in_ident("alpha"));
	const char *b = show_token(make_token(TOKEN_IDENT, "beta"));
	const char *c = quote_token(make_token(TOKEN_IDENT, "gamma"));
	const char *d = show_ident(built_in_ident("delta"));
	EXPECT_STREQ(a, "alpha");
	EXPECT_STREQ(b, "beta");
	EXPECT_STREQ(c, "gamma");
	EXPECT_STREQ(d, "delta");
	const char *e = show_token(make_token(TOKEN_IDENT, "epsilon"));
	EXPECT_EQ(a, e);
	EXPECT_STREQ(a, "epsilon");
	EXPECT_STREQ(b, "beta");
}

TEST(ShowIdent, MissingIdentifierAlsoTakesATurn)
{
	// Turns go: "one" is first, null second, "two" third and "three" fourth, so `a` still reads
	// "one". The fifth turn, "four", then overwrites a's buffer.
	const char *a = show_ident(built_in_ident("one"));
	show_ident(nullptr);
	show_ident(built_in_ident("two"));
	show_ident(built_in_ident("three"));
	EXPECT_STREQ(a, "one");
	show_ident(built_in_ident("four"));
	EXPECT_STREQ(a, "four");
}

TEST(ShowIdent, LongNamesShownExactly)
{
	// The lengths sit around 256 so that both sides of the copy limit are covered. A distinct
	// first and last letter makes a dropped or shifted byte show up in the comparison.
	for (size_t length : { 255, 256, 257, 300, 1000 }) {
		SCOPED_TRACE(length);
		std::string name(length, 'n');
		name[0] = 'L';
		name[length - 1] = 'z';
		ident *id = built_in_ident(name.c_str());
		// This confirms that built_in_ident kept the full name before its display is judged.
		ASSERT_EQ(id->length, length);
		// Once in each of the four buffers.
		for (int turn = 0; turn < 4; turn++) {
			const char *shown = show_ident(id);
			EXPECT_EQ(std::string(shown), name);
			// Up to 256 characters the name is copied; beyond, the record's
			// own name is shown.
			EXPECT_EQ(shown == id->name, length > 256);
		}
	}
}

TEST(ShowIdent, NameLongerThanABufferIsTheRecordsOwn)
{
	// A 400-byte name is too long for a buffer, so the record's own pointer comes back. Four more
	// names then cycle through every buffer without reaching it.
	std::string name(400, 'p');
	ident *id = built_in_ident(name.c_str());
	const char *shown = show_ident(id);
	EXPECT_EQ(shown, id->name);
	// Four more identifiers go round every buffer; the long name is untouched.
	for (const char *other : { "q1", "q2", "q3", "q4" })
		show_ident(built_in_ident(other));
	EXPECT_EQ(std::string(shown), name);
}

// ---------------------------------------------------------------------------
// show_string

TEST(ShowString, EscapesByteByByte)
{
	struct row {
		std::string_view bytes;
		const char *expected;
	};
	using namespace std::literals;
	// Bytes with no letter escape get octal escapes, three digits only when a decimal digit
	// follows. For example, \x08 then '9' gives \010 then 9, while \x08 then 'x' gives \10x. Tab,
	// quote, newline and backslash get letter escapes, but \r, \v, \f and \x1b come out in octal.
	const row rows[] = {
		{ "a\x01"
		  "2"sv, "\"a\\0012\"" },               // digit follows: three octal digits
		{ "a\x01"
		  "b"sv, "\"a\\1b\"" },                 // no digit follows: shortest octal
		{ "\x01"sv, "\"\\1\"" },               // the terminating zero is no digit
		{ "\x05"
		  "a"sv, "\"\\5a\"" },                  // a hex letter is no decimal digit
		{ "\x08"
		  "9"sv, "\"\\0109\"" },
		{ "\x08"
		  "x"sv, "\"\\10x\"" },
		{ "\x00"
		  "1"sv, "\"\\0001\"" },                // a zero byte inside the text
		{ "\x00"sv, "\"\\0\"" },
		{ "\x7f\xff\x80"sv, "\"\\177\\377\\200\"" },
		{ "\r\v\f\x1b["sv, "\"\\15\\13\\14\\33[\"" },
		{ "\t\""sv, "\"\\t\\\"\"" },
		{ "line\n"sv, "\"line\\n\"" },
		{ "back\\slash"sv, "\"back\\\\slash\"" },
		{ "it's a ~test~ {0}"sv, "\"it's a ~test~ {0}\"" },
		{ ""sv, "\"\"" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.expected);
		EXPECT_STREQ(show_string(make_string(r.bytes)), r.expected);
	}
}

TEST(ShowString, BadStringForNoneOrLengthZero)
{
	// Both a missing record and a length-0 record give "<bad_string>". The length-0 record holds
	// "abc", so the stored bytes are ignored when the length is zero.
	EXPECT_STREQ(show_string(nullptr), "<bad_string>");
	string_record *empty_record = __alloc_string(4);
	empty_record->length = 0;
	memcpy(empty_record->data, "abc", 4);
	EXPECT_STREQ(show_string(empty_record), "<bad_string>");
	// Length 1 is the empty string: only its terminating zero.
	EXPECT_STREQ(show_string(make_string("")), "\"\"");
}

TEST(ShowString, LengthGovernsNotTheFirstZero)
{
	// The record keeps all six letters and its zero; only the length is shortened below.
	string_record *s = make_string("abcdef");
	s->length = 3;   // "ab" and its zero
	EXPECT_STREQ(show_string(s), "\"ab\"");
}

TEST(ShowString, LargestConstantFitsWhole)
{
	// Every byte of a maximal constant takes four characters.
	std::string bytes(MAX_STRING_LENGTH, '\x80');
	// The expected text is a quote, MAX_STRING_LENGTH escapes of four characters each, and a
	// closing quote: 4 * MAX_STRING_LENGTH + 2 characters that must all fit.
	std::string expected = "\"";
	for (int i = 0; i < MAX_STRING_LENGTH; i++)
		expected += "\\200";
	expected += "\"";
	EXPECT_EQ(std::string(show_string(make_string(bytes))), expected);
}

TEST(ShowString, OversizedRecordIsCutAndClosed)
{
	std::string bytes(MAX_STRING_LENGTH + 200, '\x80');
	std::string shown = show_string(make_string(bytes));
	ASSERT_GE(shown.size(), 2u);
	// Together with the lower bound on the body, this pins the body to exactly 4 *
	// MAX_STRING_LENGTH characters. The output is under 4 * MAX_STRING_LENGTH + 3, so the body is
	// at most that.
	EXPECT_LT(shown.size(), size_t(4 * MAX_STRING_LENGTH + 3));
	EXPECT_EQ(shown.front(), '"');
	EXPECT_EQ(shown.back(), '"');
	// Only whole escapes, and no fewer than a maximal constant gets.
	std::string body = shown.substr(1, shown.size() - 2);
	// A length that is not a multiple of four would mean an escape was cut partway.
	ASSERT_EQ(body.size() % 4, 0u);
	EXPECT_GE(body.size(), size_t(4 * MAX_STRING_LENGTH));
	for (size_t i = 0; i < body.size(); i += 4)
		ASSERT_EQ(body.compare(i, 4, "\\200"), 0) << "at " << i;
}

// ---------------------------------------------------------------------------
// show_token

TEST(ShowToken, EveryTokenType)
{
	EXPECT_STREQ(show_token(nullptr), "<no token>");
	// show_token writes constants as stored: char records inside single quotes, strings with their
	// escapes as written, and a raw tab left raw. Types it does not handle, including 63 past the
	// last, give "unhandled token type 'N' " with the number and a trailing space.
	check_rows(show_token, {
		// what                         type                      value        special  expected
		{ "end of input",               TOKEN_END_OF_INPUT,       nullptr,     0,   "end-of-input" },
		{ "syntax error",               TOKEN_SYNTAX_ERROR,       nullptr,     0,   "syntax error" },
		{ "identifier",                 TOKEN_IDENT,              "value",     0,   "value" },
		{ "no identifier",              TOKEN_IDENT,              nullptr,     0,   "<noident>" },
		{ "number",                     TOKEN_NUMBER,             "0x1p-3",    0,   "0x1p-3" },
		{ "char record",                TOKEN_CHAR,               "abcde",     0,   "'abcde'" },
		{ "empty char record",          TOKEN_CHAR,               "",          0,   "''" },
		{ "char escape kept",           TOKEN_CHAR,               "\\x41\\\"", 0,   "'\\x41\\\"'" },
		{ "inline 1",                   TOKEN_CHAR_INLINE_1,      "a",         0,   "'a'" },
		{ "inline 2, backslash n",      TOKEN_CHAR_INLINE_2,      "\\n",       0,   "'\\n'" },
		{ "inline 2 of four stored",    TOKEN_CHAR_INLINE_2,      "abcd",      0,   "'ab'" },
		{ "inline 3",                   TOKEN_CHAR_INLINE_3,      "\\0'",      0,   "'\\0''" },
		{ "inline 4",                   TOKEN_CHAR_INLINE_4,      "wxyz",      0,   "'wxyz'" },
		{ "wide char record",           TOKEN_WIDE_CHAR,          "abcde",     0,   "L'abcde'" },
		{ "wide inline 1",              TOKEN_WIDE_CHAR_INLINE_1, "a",         0,   "L'a'" },
		{ "wide inline 2",              TOKEN_WIDE_CHAR_INLINE_2, "\\t",       0,   "L'\\t'" },
		{ "wide inline 3",              TOKEN_WIDE_CHAR_INLINE_3, "abcd",      0,   "L'abc'" },
		{ "wide inline 4",              TOKEN_WIDE_CHAR_INLINE_4, "abcd",      0,   "L'abcd'" },
		{ "string, escapes as written", TOKEN_STRING,             "a\\n\\\"",  0,   "\"a\\n\\\"\"" },
		{ "empty string",               TOKEN_STRING,             "",          0,   "\"\"" },
		{ "raw tab not escaped",        TOKEN_STRING,             "a\tb",      0,   "\"a\tb\"" },
		{ "wide string",                TOKEN_WIDE_STRING,        "x\\\\",     0,   "L\"x\\\\\"" },
		{ "special 277",                TOKEN_SPECIAL,            nullptr,     277, "<<=" },
		{ "special plus",               TOKEN_SPECIAL,            nullptr,     43,  "+" },
		{ "special at sign",            TOKEN_SPECIAL,            nullptr,     '@', "@" },
		{ "untaint",                    TOKEN_UNTAINT,            nullptr,     0,   "<untaint>" },
		{ "argument count",             TOKEN_ARG_COUNT,          nullptr,     0,   "<argcnt>" },
		{ "silent error",               TOKEN_SILENT_ERROR,       nullptr,     0,   "unhandled token type '1' " },
		{ "zero ident",                 TOKEN_ZERO_IDENT,         nullptr,     0,   "unhandled token type '4' " },
		{ "macro arg",                  TOKEN_MACRO_ARG,          nullptr,     0,   "unhandled token type '21' " },
		{ "stringify arg",              TOKEN_STRINGIFY_ARG,      nullptr,     0,   "unhandled token type '22' " },
		{ "paste arg",                  TOKEN_PASTE_ARG,          nullptr,     0,   "unhandled token type '23' " },
		{ "paste",                      TOKEN_PASTE,              nullptr,     0,   "unhandled token type '24' " },
		{ "va comma",                   TOKEN_VA_COMMA,           nullptr,     0,   "unhandled token type '25' " },
		{ "cond active",                TOKEN_COND_ACTIVE,        nullptr,     0,   "unhandled token type '28' " },
		{ "cond skipped",               TOKEN_COND_SKIPPED,       nullptr,     0,   "unhandled token type '29' " },
		{ "cond else",                  TOKEN_COND_ELSE,          nullptr,     0,   "unhandled token type '30' " },
		{ "type past the last",         63,                       nullptr,     0,   "unhandled token type '63' " },
	});
}

TEST(ShowToken, NumberIsItsOwnText)
{
	// Both displays return the token's own number text pointer, so numbers take no buffer turn in
	// either function.
	token *t = make_token(TOKEN_NUMBER, "1.2.3");
	EXPECT_EQ(show_token(t), t->number_text);
	EXPECT_EQ(quote_token(t), t->number_text);
}

TEST(ShowToken, LargestConstantFitsWhole)
{
	std::string bytes(MAX_STRING_LENGTH, 'x');
	// show_token does not escape, so a maximal wide string needs L, two quotes and
	// MAX_STRING_LENGTH bytes: MAX_STRING_LENGTH + 3 characters.
	EXPECT_EQ(std::string(show_token(make_token(TOKEN_WIDE_STRING, bytes.c_str()))),
	          "L\"" + bytes + "\"");
	EXPECT_EQ(std::string(show_token(make_token(TOKEN_WIDE_CHAR, bytes.c_str()))),
	          "L'" + bytes + "'");
}

TEST(ShowToken, OversizedConstantIsCutAndClosed)
{
	std::string bytes(MAX_STRING_LENGTH + 1000, 'x');
	for (unsigned type : { TOKEN_STRING, TOKEN_WIDE_STRING, TOKEN_CHAR, TOKEN_WIDE_CHAR }) {
		SCOPED_TRACE(type);
		// The constant is 1000 bytes too long. It must come back cut, with its opening kept, its
		// own closing quote, and at least MAX_STRING_LENGTH bytes of body.
		std::string shown = show_token(make_token(type, bytes.c_str()));
		bool wide = type == TOKEN_WIDE_STRING || type == TOKEN_WIDE_CHAR;
		char quote = type == TOKEN_STRING || type == TOKEN_WIDE_STRING ? '"' : '\'';
		std::string opening = std::string(wide ? "L" : "") + quote;
		ASSERT_GT(shown.size(), opening.size());
		EXPECT_LT(shown.size(), size_t(MAX_STRING_LENGTH + 5));
		EXPECT_EQ(shown.compare(0, opening.size(), opening), 0);
		EXPECT_EQ(shown.back(), quote);
		std::string body = shown.substr(opening.size(), shown.size() - opening.size() - 1);
		EXPECT_GE(body.size(), size_t(MAX_STRING_LENGTH));
		EXPECT_EQ(body.find_first_not_of('x'), std::string::npos);
	}
}

TEST(ShowToken, MessageBufferIsNotQuoteTokens)
{
	// quote_token's own unhandled message must not overwrite the one show_token returned, so the
	// two write into separate storage.
	const char *shown = show_token(make_token(TOKEN_ZERO_IDENT));
	quote_token(make_token(TOKEN_MACRO_ARG));
	EXPECT_STREQ(shown, "unhandled token type '4' ");
}

// ---------------------------------------------------------------------------
// show_token: stream markers

TEST(ShowTokenStream, MarkersNameTheStream)
{
	ensure_symbols_initialized();
	// The registered name is what both stream markers quote, as the number in pos.stream refers to
	// it.
	int stream = init_stream(nullptr, "f.c", -1, nullptr);
	ASSERT_GE(stream, 0);
	token *begin = make_token(TOKEN_STREAM_BEGIN);
	begin->pos.stream = stream;
	token *end = make_token(TOKEN_STREAM_END);
	end->pos.stream = stream;
	EXPECT_STREQ(show_token(begin), "<beginning of 'f.c'>");
	EXPECT_STREQ(show_token(end), "<end of 'f.c'>");
}

TEST(ShowTokenStream, BadStreamNumber)
{
	ensure_symbols_initialized();
	init_stream(nullptr, "g.c", -1, nullptr);
	// The current value of input_stream_nr and STREAM_NONE are both treated as stream numbers with
	// no name.
	for (unsigned number : { unsigned(input_stream_nr), unsigned(STREAM_NONE) }) {
		SCOPED_TRACE(number);
		token *begin = make_token(TOKEN_STREAM_BEGIN);
		begin->pos.stream = number;
		token *end = make_token(TOKEN_STREAM_END);
		end->pos.stream = number;
		EXPECT_STREQ(show_token(begin), "<beginning of '<bad stream>'>");
		EXPECT_STREQ(show_token(end), "<end of '<bad stream>'>");
	}
}

TEST(ShowTokenStream, LongNameIsCutToTheBuffer)
{
	// Static, so the name's storage lasts for the rest of the run.
	static const std::string name = std::string(400, 'd') + ".c";
	ensure_symbols_initialized();
	int stream = init_stream(nullptr, name.c_str(), -1, nullptr);
	ASSERT_GE(stream, 0);
	token *begin = make_token(TOKEN_STREAM_BEGIN);
	begin->pos.stream = stream;
	token *end = make_token(TOKEN_STREAM_END);
	end->pos.stream = stream;
	std::string full_begin = "<beginning of '" + name + "'>";
	std::string full_end = "<end of '" + name + "'>";
	// Cutting to 255 characters drops the closing quote and bracket. "<beginning of '" takes 15
	// characters, leaving 240 letters of the name; "<end of '" takes 9, leaving 246.
	EXPECT_EQ(std::string(show_token(begin)), full_begin.substr(0, 255));
	EXPECT_EQ(std::string(show_token(end)), full_end.substr(0, 255));
}

// ---------------------------------------------------------------------------
// quote_token

TEST(ShowTokenQuote, EveryTokenType)
{
	EXPECT_STREQ(quote_token(nullptr), "<no token>");
	// quote_token escapes backslashes and double quotes inside constants, and wraps strings in
	// escaped double quotes. Types it does not handle give the unhandled message, including end of
	// input, stream markers, untaint and argument count, all of which show_token does handle.
	check_rows(quote_token, {
		// what                         type                      value        special  expected
		{ "syntax error",               TOKEN_SYNTAX_ERROR,       nullptr,     0,   "syntax error" },
		{ "identifier",                 TOKEN_IDENT,              "value",     0,   "value" },
		{ "no identifier",              TOKEN_IDENT,              nullptr,     0,   "<noident>" },
		{ "number",                     TOKEN_NUMBER,             "1e+5",      0,   "1e+5" },
		{ "char record",                TOKEN_CHAR,               "a\"b\\",    0,   "'a\\\"b\\\\'" },
		{ "empty char record",          TOKEN_CHAR,               "",          0,   "''" },
		{ "inline 1, double quote",     TOKEN_CHAR_INLINE_1,      "\"",        0,   "'\\\"'" },
		{ "inline 2, backslash n",      TOKEN_CHAR_INLINE_2,      "\\n",       0,   "'\\\\n'" },
		{ "inline 2, quote kept",       TOKEN_CHAR_INLINE_2,      "\\'",       0,   "'\\\\''" },
		{ "inline 3 of four stored",    TOKEN_CHAR_INLINE_3,      "abcd",      0,   "'abc'" },
		{ "inline 4",                   TOKEN_CHAR_INLINE_4,      "\\\\\\\\",  0,   "'\\\\\\\\\\\\\\\\'" },
		{ "wide char record",           TOKEN_WIDE_CHAR,          "ab\\c",     0,   "L'ab\\\\c'" },
		{ "wide inline 1",              TOKEN_WIDE_CHAR_INLINE_1, "a",         0,   "L'a'" },
		{ "wide inline 2",              TOKEN_WIDE_CHAR_INLINE_2, "\\\"",      0,   "L'\\\\\\\"'" },
		{ "wide inline 3",              TOKEN_WIDE_CHAR_INLINE_3, "xyz",       0,   "L'xyz'" },
		{ "wide inline 4",              TOKEN_WIDE_CHAR_INLINE_4, "wxyz",      0,   "L'wxyz'" },
		{ "string a backslash n",       TOKEN_STRING,             "a\\n",      0,   "\\\"a\\\\n\\\"" },
		{ "string with quotes",         TOKEN_STRING,             "say \\\"hi\\\"", 0, "\\\"say \\\\\\\"hi\\\\\\\"\\\"" },
		{ "empty string",               TOKEN_STRING,             "",          0,   "\\\"\\\"" },
		{ "single quote in string",     TOKEN_STRING,             "it's",      0,   "\\\"it's\\\"" },
		{ "wide string",                TOKEN_WIDE_STRING,        "x",         0,   "L\\\"x\\\"" },
		{ "special ellipsis",           TOKEN_SPECIAL,            nullptr,     279, "..." },
		{ "special hash",               TOKEN_SPECIAL,            nullptr,     '#', "#" },
		{ "end of input",               TOKEN_END_OF_INPUT,       nullptr,     0,   "unhandled token type '0' " },
		{ "silent error",               TOKEN_SILENT_ERROR,       nullptr,     0,   "unhandled token type '1' " },
		{ "zero ident",                 TOKEN_ZERO_IDENT,         nullptr,     0,   "unhandled token type '4' " },
		{ "stream begin",               TOKEN_STREAM_BEGIN,       nullptr,     0,   "unhandled token type '19' " },
		{ "stream end",                 TOKEN_STREAM_END,         nullptr,     0,   "unhandled token type '20' " },
		{ "macro arg",                  TOKEN_MACRO_ARG,          nullptr,     0,   "unhandled token type '21' " },
		{ "stringify arg",              TOKEN_STRINGIFY_ARG,      nullptr,     0,   "unhandled token type '22' " },
		{ "paste arg",                  TOKEN_PASTE_ARG,          nullptr,     0,   "unhandled token type '23' " },
		{ "paste",                      TOKEN_PASTE,              nullptr,     0,   "unhandled token type '24' " },
		{ "va comma",                   TOKEN_VA_COMMA,           nullptr,     0,   "unhandled token type '25' " },
		{ "untaint",                    TOKEN_UNTAINT,            nullptr,     0,   "unhandled token type '26' " },
		{ "argument count",             TOKEN_ARG_COUNT,          nullptr,     0,   "unhandled token type '27' " },
		{ "cond active",                TOKEN_COND_ACTIVE,        nullptr,     0,   "unhandled token type '28' " },
		{ "cond skipped",               TOKEN_COND_SKIPPED,       nullptr,     0,   "unhandled token type '29' " },
		{ "cond else",                  TOKEN_COND_ELSE,          nullptr,     0,   "unhandled token type '30' " },
	});
}

TEST(ShowTokenQuote, LargestConstantFitsWhole)
{
	// Every byte doubles: a maximal wide string of backslashes fills the buffer.
	std::string bytes(MAX_STRING_LENGTH, '\\');
	// Each backslash doubles, so the body is 2 * MAX_STRING_LENGTH characters between L\" and \",
	// 2 * MAX_STRING_LENGTH + 5 in all.
	std::string expected = "L\\\"" + std::string(2 * MAX_STRING_LENGTH, '\\') + "\\\"";
	EXPECT_EQ(std::string(quote_token(make_token(TOKEN_WIDE_STRING, bytes.c_str()))), expected);
}

TEST(ShowTokenQuote, OversizedConstantIsCutBetweenEscapes)
{
	std::string bytes(MAX_STRING_LENGTH + 1000, '"');
	for (unsigned type : { TOKEN_STRING, TOKEN_WIDE_STRING, TOKEN_WIDE_CHAR }) {
		SCOPED_TRACE(type);
		// Every double quote becomes the two-character escape \", so the body must be whole pairs.
		// For the plain and wide strings, the size bound and the lower bound leave exactly 2 *
		// MAX_STRING_LENGTH characters.
		std::string shown = quote_token(make_token(type, bytes.c_str()));
		bool wide = type != TOKEN_STRING;
		std::string quote = type == TOKEN_WIDE_CHAR ? "'" : "\\\"";
		std::string opening = (wide ? "L" : "") + quote;
		ASSERT_GE(shown.size(), opening.size() + quote.size());
		EXPECT_LT(shown.size(), size_t(2 * MAX_STRING_LENGTH + 6));
		EXPECT_EQ(shown.compare(0, opening.size(), opening), 0);
		EXPECT_EQ(shown.compare(shown.size() - quote.size(), quote.size(), quote), 0);
		std::string body = shown.substr(opening.size(),
		                                shown.size() - opening.size() - quote.size());
		// An odd body would mean a backslash was kept without the quote it escapes.
		ASSERT_EQ(body.size() % 2, 0u);
		EXPECT_GE(body.size(), size_t(2 * MAX_STRING_LENGTH));
		for (size_t i = 0; i < body.size(); i += 2)
			ASSERT_EQ(body.compare(i, 2, "\\\""), 0) << "at " << i;
	}
}


// A constant that holds a zero byte is shown whole: the texts come with
// their lengths, and the -E output and stringification print by length.
TEST(ShowTokenText, ZeroBytesAreKept)
{
	using namespace std::string_view_literals;
	struct row {
		const char *what;
		unsigned type;
		std::string_view stored;
		std::string_view shown;
		std::string_view quoted;
	};
	const row rows[] = {
		// what               type                  stored       shown             quoted
		{ "string",           TOKEN_STRING,         "x\0y"sv,    "\"x\0y\""sv,      "\\\"x\0y\\\""sv },
		{ "wide string",      TOKEN_WIDE_STRING,    "\0\0"sv,    "L\"\0\0\""sv,     "L\\\"\0\0\\\""sv },
		{ "char record",      TOKEN_CHAR,           "a\0\"b"sv,  "'a\0\"b'"sv,      "'a\0\\\"b'"sv },
		{ "inline char",      TOKEN_CHAR_INLINE_1,  "\0"sv,      "'\0'"sv,         "'\0'"sv },
		{ "wide inline char", TOKEN_WIDE_CHAR_INLINE_3, "a\0b"sv, "L'a\0b'"sv,      "L'a\0b'"sv },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.what);
		// make_token is given an empty value, and the real bytes go in afterwards. Its string_view
		// conversion and its strnlen would both stop at the first zero byte.
		token *t = make_token(r.type, "");
		if (is_inline(token_type(r.type)))
			memcpy(t->embedded, r.stored.data(), r.stored.size());
		else
			t->string = make_string(r.stored);
		// The expected views include their zero bytes, so a text cut at its first zero fails the
		// comparison. Quoting escapes the double quote beside a zero but leaves the zero as it is.
		EXPECT_EQ(show_token_text(t), r.shown);
		EXPECT_EQ(quote_token_text(t), r.quoted);
	}
}

} // namespace
