// The token scanner and the identifier table: token kinds, operator codes,
// numbers, constants, comments and flags, the list's markers and
// eof_token_entry, identifier interning and its statistics, the static
// identifiers and hex_digit_value. Expected values are worked out by hand
// from the scanning rules; hash chains from h = h * 11 + byte and
// (h + (h >> 13)) mod 8192.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "test_support.h"

using namespace std::string_literals;

namespace {

// Indexed directly by a token's type value, so the order must follow the numbering of the token
// types (CHAR at 6, CHAR1 to CHAR4 right after it). A type past the end of the table prints as its
// number.
const char *const type_names[] = {
	"END_OF_INPUT", "SILENT_ERROR", "SYNTAX_ERROR", "IDENT", "ZERO_IDENT", "NUMBER",
	"CHAR", "CHAR1", "CHAR2", "CHAR3", "CHAR4",
	"WCHAR", "WCHAR1", "WCHAR2", "WCHAR3", "WCHAR4",
	"STRING", "WSTRING", "SPECIAL", "BEGIN", "END",
};

// One token as "TYPE value": an identifier's name, a number's text, an
// operator's code, inline bytes, or a string record's length and bytes.
std::string describe(const token *t)
{
	unsigned type = t->pos.type;
	// std::size keeps the bound tied to the table, so a new token type that is missing from it
	// prints as a number instead of reading past the end.
	std::string out = type < std::size(type_names) ? type_names[type] : std::to_string(type);
	switch (type) {
	case TOKEN_IDENT:
		return out + " " + std::string(t->ident->name, t->ident->length);
	case TOKEN_NUMBER:
		return out + " " + t->number_text;
	case TOKEN_SPECIAL:
		return out + " " + std::to_string(t->special);
	// Case ranges are a GNU extension. The inline kinds follow their base kind directly, so the
	// difference is the number of embedded bytes: CHAR3 is 9, minus CHAR at 6, gives 3.
	case TOKEN_CHAR_INLINE_1 ... TOKEN_CHAR_INLINE_4:
		return out + " " + std::string(t->embedded, type - TOKEN_CHAR);
	case TOKEN_WIDE_CHAR_INLINE_1 ... TOKEN_WIDE_CHAR_INLINE_4:
		return out + " " + std::string(t->embedded, type - TOKEN_WIDE_CHAR);
	case TOKEN_CHAR:
	case TOKEN_WIDE_CHAR:
	case TOKEN_STRING:
	case TOKEN_WIDE_STRING:
		// A string record's length counts one byte past the text, so length - 1 bytes are printed.
		// An empty string shows as "STRING[1] " and "ab c" as "STRING[5] ab c".
		return out + "[" + std::to_string(t->string->length) + "] " +
		       std::string(t->string->data, t->string->length - 1);
	default:
		return out;
	}
}

// Packs the two position flags into an index, with newline as bit 0 and whitespace as bit 1. A
// token with both flags set gives 1 | 2 = 3, which is "nl,ws".
const char *flags_of(const token *t)
{
	static const char *const names[] = { "-", "nl", "ws", "nl,ws" };
	return names[t->pos.newline | t->pos.whitespace << 1];
}

// Follows next links until the stream-end marker. The list must contain one, or the loop runs off
// the chain.
token *end_of(token *begin)
{
	token *t = begin;
	while (token_type_of(t) != TOKEN_STREAM_END)
		t = t->next;
	return t;
}

// The tokens between the stream markers, joined by " | ".
std::string describe_list(token *begin)
{
	std::string out;
	// Starting at begin->next skips the stream-begin marker. An empty stream gives an empty
	// string.
	for (token *t = begin->next; token_type_of(t) != TOKEN_STREAM_END; t = t->next)
		out += (out.empty() ? "" : " | ") + describe(t);
	return out;
}

// Tokenizes `text` from a file whose stream is named `name` (kept by
// address, so a literal), with diagnostics going to `messages`.
token *scan_file(const std::string &text, const char *name, std::string *messages = nullptr)
{
	// The scanner interns identifiers, so the symbol table must exist before any scan.
	ensure_symbols_initialized();
	char path[] = "/tmp/corvel-scan-XXXXXX";
	// mkstemp replaces the XXXXXX in place and opens the file, which is why the path is a writable
	// array rather than a literal.
	int fd = mkstemp(path);
	EXPECT_GE(fd, 0);
	EXPECT_EQ(write(fd, text.data(), text.size()), ssize_t(text.size()));
	// Rewinds after the write, so tokenize reads the text from its first byte.
	lseek(fd, 0, SEEK_SET);
	// Unlinking drops the name while the descriptor stays open, so no file is left behind when the
	// descriptor is closed.
	unlink(path);
	base_filename = name;
	testing::internal::CaptureStderr();
	// A null end token makes the stream end link to eof_token_entry (see
	// ListMarkersAndEofTokenEntry). Diagnostics are caught from stderr instead of being printed.
	token *begin = tokenize(nullptr, name, fd, nullptr, nullptr);
	std::string got = testing::internal::GetCapturedStderr();
	// The whole token list exists once tokenize returns, so the descriptor is no longer needed.
	close(fd);
	if (messages)
		*messages = got;
	return begin;
}

// Tokenizes a memory text as stream 0. Short texts need no final newline;
// any other diagnostic fails the test.
token *scan(const std::string &text)
{
	ensure_symbols_initialized();
	// Clearing Wnewline_eof keeps short texts without a final newline from warning. The saved
	// value is put back afterwards, so later scans keep their setting.
	int saved = Wnewline_eof;
	Wnewline_eof = 0;
	testing::internal::CaptureStderr();
	token *end;
	token *begin = tokenize_buffer(text.data(), text.size(), &end);
	// Any text on stderr, such as an unterminated constant, fails the test. Rows that expect
	// diagnostics go through scan_file instead.
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "text: " << text;
	Wnewline_eof = saved;
	return begin;
}

// Fixture for scanner tests. SetUp makes sure the symbol table exists and clears earlier
// diagnostics. TearDown restores the globals that tests change (tabstop, Wnewline_eof, has_error),
// so one test's settings never leak into the next.
class Scanner : public testing::Test {
protected:
	void SetUp() override
	{
		ensure_symbols_initialized();
		reset_diagnostics();
	}
	void TearDown() override
	{
		tabstop = 8;
		Wnewline_eof = 1;
		has_error = 0;
	}
};

// ---------------------------------------------------------------------------
// Tokens of every kind
// ---------------------------------------------------------------------------

struct scan_row {
	const char *what;
	std::string text;
	std::string tokens;
};

// Each row is scanned from memory and compared with the describe_list text. SCOPED_TRACE names the
// row in any failure.
void expect_scans(const std::vector<scan_row> &rows)
{
	for (const scan_row &r : rows) {
		SCOPED_TRACE(r.what);
		EXPECT_EQ(describe_list(scan(r.text)), r.tokens) << "text: " << r.text;
	}
}

TEST_F(Scanner, EveryScannedTokenType)
{
	// Up to four bytes are kept inline in the token. Zero bytes, or more than four, need a string
	// record: '' gives CHAR[1], and 'abcde' gives CHAR[6]. A lone operator byte is coded as its
	// own value, so '+' is 43.
	expect_scans({
		{ "identifier", "x_1", "IDENT x_1" },
		{ "number", "42", "NUMBER 42" },
		{ "char 1", "'a'", "CHAR1 a" },
		{ "char 2", "'ab'", "CHAR2 ab" },
		{ "char 3", "'abc'", "CHAR3 abc" },
		{ "char 4", "'abcd'", "CHAR4 abcd" },
		{ "empty char", "''", "CHAR[1] " },
		{ "long char", "'abcde'", "CHAR[6] abcde" },
		{ "wide char 1", "L'a'", "WCHAR1 a" },
		{ "wide char 2", "L'ab'", "WCHAR2 ab" },
		{ "wide char 3", "L'abc'", "WCHAR3 abc" },
		{ "wide char 4", "L'abcd'", "WCHAR4 abcd" },
		{ "empty wide char", "L''", "WCHAR[1] " },
		{ "long wide char", "L'abcde'", "WCHAR[6] abcde" },
		{ "empty string", "\"\"", "STRING[1] " },
		{ "string", "\"ab c\"", "STRING[5] ab c" },
		{ "wide string", "L\"ab\"", "WSTRING[3] ab" },
		{ "operator", "+", "SPECIAL 43" },
	});
}

TEST_F(Scanner, ConstantsKeepEscapesAsWritten)
{
	// Escapes stay as their source bytes. '\'' holds a backslash and a quote, so it is CHAR2.
	// "a\\" ends at the second quote because the backslash pair is consumed as one escape. The NUL
	// row uses an s-literal, so the embedded zero byte survives into the text.
	expect_scans({
		{ "escaped quote in char", "'\\''", "CHAR2 \\'" },
		{ "escaped double quote", "\"a\\\"b\"", "STRING[5] a\\\"b" },
		{ "escaped backslash ends", "\"a\\\\\" x", "STRING[4] a\\\\ | IDENT x" },
		{ "octal and hex", "'\\0' \"\\x41\\n\"", "CHAR2 \\0 | STRING[7] \\x41\\n" },
		{ "other quote inside", "\"'\" '\"'", "STRING[2] ' | CHAR1 \"" },
		{ "nul byte inside", "\"a\0b\""s, "STRING[4] a\0b"s },
	});
}

TEST_F(Scanner, OnlyALoneLMakesAWideConstant)
{
	// A wide constant needs an identifier that is exactly "L" with the quote right behind it. A
	// blank, another letter or another prefix leaves an ordinary identifier followed by a narrow
	// constant.
	expect_scans({
		{ "L, blank, string", "L \"s\"", "IDENT L | STRING[2] s" },
		{ "L, blank, char", "L 'c'", "IDENT L | CHAR1 c" },
		{ "u prefix", "u'a'", "IDENT u | CHAR1 a" },
		{ "u8 prefix", "u8\"a\"", "IDENT u8 | STRING[2] a" },
		{ "LL", "LL'a'", "IDENT LL | CHAR1 a" },
		{ "xL", "xL\"a\"", "IDENT xL | STRING[2] a" },
		{ "lower l", "l'a'", "IDENT l | CHAR1 a" },
	});
}

TEST_F(Scanner, Numbers)
{
	// A sign joins a number only right after an exponent letter (e, E, p, P), even when that e is
	// a hex digit, as in 0xe+1. Only one sign is taken: "1e+-2" ends the number at "1e+". A
	// leading dot starts a number, but ".." before a digit is the two-dot operator 276. '$' and a
	// quote end a number; '_' and suffix letters do not.
	expect_scans({
		{ "exponent sign", "1e+5", "NUMBER 1e+5" },
		{ "binary exponent", "0x1p-3", "NUMBER 0x1p-3" },
		{ "two dots", "1.2.3", "NUMBER 1.2.3" },
		{ "not an exponent", "1+5", "NUMBER 1 | SPECIAL 43 | NUMBER 5" },
		{ "hex digit e takes a sign", "0xe+1", "NUMBER 0xe+1" },
		{ "upper exponents", "1E-2 1P+2", "NUMBER 1E-2 | NUMBER 1P+2" },
		{ "one sign only", "1e+-2", "NUMBER 1e+ | SPECIAL 45 | NUMBER 2" },
		{ "leading dot", ".5", "NUMBER .5" },
		{ "leading dot, exponent", ".5e-1x", "NUMBER .5e-1x" },
		{ "suffixes", "10ULL 1.0f", "NUMBER 10ULL | NUMBER 1.0f" },
		{ "underscore", "1_000", "NUMBER 1_000" },
		{ "dollar ends a number", "1$", "NUMBER 1 | SPECIAL 36" },
		{ "quote ends a number", "1'a'", "NUMBER 1 | CHAR1 a" },
		{ "dot dot digit", "..5", "SPECIAL 276 | NUMBER 5" },
		{ "dot after ident", "a.5", "IDENT a | NUMBER .5" },
	});
}

TEST_F(Scanner, OperatorsAndPunctuators)
{
	// Operators are matched longest first, up to three characters. "<<<" gives << (274) and then
	// '<', and "...." gives ... (279) and then '.'. A blank keeps two characters apart, but a
	// backslash-newline splice does not, so "+\\\n=" is += (256). Every byte above 127, and a NUL
	// byte, becomes its own SPECIAL with its byte value.
	expect_scans({
		{ "x<<=y", "x<<=y", "IDENT x | SPECIAL 277 | IDENT y" },
		{ ">>=", "a>>=b", "IDENT a | SPECIAL 278 | IDENT b" },
		{ "a..b", "a..b", "IDENT a | SPECIAL 276 | IDENT b" },
		{ "four dots", "....", "SPECIAL 279 | SPECIAL 46" },
		{ "ellipsis", "...", "SPECIAL 279" },
		{ "<<<", "<<<", "SPECIAL 274 | SPECIAL 60" },
		{ "-->", "-->", "SPECIAL 259 | SPECIAL 62" },
		{ "+++", "+++", "SPECIAL 257 | SPECIAL 43" },
		{ "<<==", "<<==", "SPECIAL 277 | SPECIAL 61" },
		{ "no pair =<", "=<", "SPECIAL 61 | SPECIAL 60" },
		{ "no pair +-", "+-", "SPECIAL 43 | SPECIAL 45" },
		{ "no pair *+", "*+", "SPECIAL 42 | SPECIAL 43" },
		{ "no pair ^^", "^^", "SPECIAL 94 | SPECIAL 94" },
		{ "single hash", "#", "SPECIAL 35" },
		{ "blank splits a pair", "+ =", "SPECIAL 43 | SPECIAL 61" },
		{ "splice joins a pair", "+\\\n=", "SPECIAL 256" },
		{ "dollar", "$", "SPECIAL 36" },
		{ "at sign", "@", "SPECIAL 64" },
		{ "backquote", "`", "SPECIAL 96" },
		{ "backslash", "\\ x", "SPECIAL 92 | IDENT x" },
		{ "byte above 127", "\xc3\xa9", "SPECIAL 195 | SPECIAL 169" },
		{ "nul byte", "\0="s, "SPECIAL 0 | SPECIAL 61" },
		{ "punctuators", "()[]{};,?:~", "SPECIAL 40 | SPECIAL 41 | SPECIAL 91 | SPECIAL 93 | "
		  "SPECIAL 123 | SPECIAL 125 | SPECIAL 59 | SPECIAL 44 | SPECIAL 63 | SPECIAL 58 | "
		  "SPECIAL 126" },
	});
}

// The 29 operator texts, by code.
TEST_F(Scanner, CombinationsTable)
{
	// Code = SPECIAL_BASE + index; "+=" is 256. Index 24 holds an empty text. The last four repeat
	// comparison texts, and the last of them is SPECIAL_UNSIGNED_GREATER_EQUAL at 256 + 28 = 284.
	static const char *const texts[] = {
		"+=", "++", "-=", "--", "->", "*=", "/=", "%=", "<=", ">=",
		"==", "!=", "&&", "&=", "||", "|=", "^=", "##", "<<", ">>",
		"..", "<<=", ">>=", "...", "", "<", ">", "<=", ">=",
	};
	// Ties the expected table to SPECIAL_COUNT at compile time, so adding a code without updating
	// this list does not build.
	static_assert(std::size(texts) == SPECIAL_COUNT);
	for (int i = 0; i < SPECIAL_COUNT; i++)
		EXPECT_STREQ(combinations[i], texts[i]) << "code " << SPECIAL_BASE + i;
	EXPECT_EQ(SPECIAL_ELLIPSIS, 279);
	EXPECT_EQ(SPECIAL_UNSIGNED_GREATER_EQUAL, 284);
}

// Each of the 21 two-character operators and the three longer ones scans as
// its own code; if two pairs shared a slot of the operator table, one of them
// would come out as two single characters.
TEST_F(Scanner, EveryScannedOperatorIsFound)
{
	// Codes 256 to 279: the 21 pairs up to ".." (276), then <<=, >>= and ... . Blanks around each
	// operator keep it from joining the identifiers beside it.
	for (int code = SPECIAL_BASE; code <= SPECIAL_ELLIPSIS; code++) {
		SCOPED_TRACE(combinations[code - SPECIAL_BASE]);
		std::string text = "a "s + combinations[code - SPECIAL_BASE] + " b";
		EXPECT_EQ(describe_list(scan(text)),
		          "IDENT a | SPECIAL " + std::to_string(code) + " | IDENT b");
	}
}

// A pair whose second character could follow another first character must
// not be taken for a pair it is not.
TEST_F(Scanner, EveryOtherPairIsTwoTokens)
{
	std::set<std::string> pairs;
	// Collects only the two-character texts, at codes up to SPECIAL_DOT_DOT (276).
	for (int code = SPECIAL_BASE; code <= SPECIAL_DOT_DOT; code++)
		pairs.insert(combinations[code - SPECIAL_BASE]);
	// The seconds are the characters that can end a pair, the same set marked CC_OPERATOR2 in
	// CharClass. The firsts add characters that start no pair at all.
	const std::string firsts = "!#%&*+-./<=>^|$@:~?";
	const std::string seconds = "#&+-<=>|.";
	for (char c1 : firsts) {
		for (char c2 : seconds) {
			std::string pair = { c1, c2 };
			if (pairs.count(pair))
				continue;
			// Only the first token is checked. For "-<" it must be '-' (45); how the second
			// character scans is left to other tests.
			token *first = scan(pair + " ")->next;
			EXPECT_EQ(describe(first), "SPECIAL " + std::to_string(int(c1))) << pair;
		}
	}
}

// ---------------------------------------------------------------------------
// Comments, white space and positions
// ---------------------------------------------------------------------------

// Each token as "name@line:column/flags".
std::string positions(token *begin)
{
	std::string out;
	for (token *t = begin->next; token_type_of(t) != TOKEN_STREAM_END; t = t->next) {
		if (!out.empty())
			out += ' ';
		std::string d = describe(t);
		// Keeps only the part after the type name, so identifiers show their name and operators
		// their code ("47@1:2/-"). A token with no value has no space, and npos + 1 wraps to 0,
		// which keeps the whole name.
		out += d.substr(d.find(' ') + 1) + "@" + std::to_string(t->pos.line) + ":" +
		       std::to_string(t->pos.column) + "/" + flags_of(t);
	}
	return out;
}

TEST_F(Scanner, CommentsAndFlags)
{
	struct row {
		const char *what;
		const char *text;
		const char *expected;
	};
	// Columns count from 1, and the first token of a stream has the newline flag. A comment with
	// no blank on either side leaves no whitespace flag, and a newline inside a block comment
	// advances the line without setting nl. The newline that ends a line comment gives nl to the
	// next token. CR and CRLF each end a line.
	const row rows[] = {
		{ "empty block comment", "a/**/b", "a@1:1/nl b@1:6/-" },
		{ "blank before the comment", "a /**/b", "a@1:1/nl b@1:7/ws" },
		{ "blank after the comment", "a/**/ b", "a@1:1/nl b@1:7/ws" },
		{ "newline inside does not count", "a/*\n*/b", "a@1:1/nl b@2:3/-" },
		{ "newline before the comment", "a\n/*x*/b", "a@1:1/nl b@2:6/nl,ws" },
		{ "comment opens the file", "/* x */a", "a@1:8/nl" },
		{ "star slash needs its own star", "/*/ x */y", "y@1:9/nl" },
		{ "stars inside", "/***/z", "z@1:6/nl" },
		{ "line comment", "a// c\nb", "a@1:1/nl b@2:1/nl" },
		{ "line comment after a blank", "a // c\nb", "a@1:1/nl b@2:1/nl,ws" },
		{ "spliced line comment", "a// c\\\nd\nb", "a@1:1/nl b@3:1/nl" },
		{ "comment markers in a string", "\"/*\" x", "/*@1:1/nl x@1:6/ws" },
		{ "slash alone", "a/b", "a@1:1/nl 47@1:2/- b@1:3/-" },
		{ "slash-assign", "a/=b", "a@1:1/nl 262@1:2/- b@1:4/-" },
		{ "leading blanks", "  x", "x@1:3/nl,ws" },
		{ "form feed and vertical tab", "a\f\vb", "a@1:1/nl b@1:4/ws" },
		{ "blank line", "a\n\n b", "a@1:1/nl b@3:2/nl,ws" },
		{ "tab then token", "\tx", "x@1:9/nl,ws" },
		{ "spliced identifier", "a\\\nb", "ab@1:1/nl" },
		{ "CRLF lines", "a\r\nb\rc", "a@1:1/nl b@2:1/nl,ws c@3:1/nl,ws" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.what);
		EXPECT_EQ(positions(scan(r.text)), r.expected);
	}
}

// Names, blanks and comments are taken in runs within one read block; each
// row puts its text across the end of the first block (`first` bytes of it
// in the first block), behind newlines that fill the rest of that block.
TEST_F(Scanner, RunsAcrossReadBlocks)
{
	// Rows where the scanner must carry a run of identifier, comment or blank bytes from one read
	// block into the next.
	struct row {
		const char *what;
		std::string text;
		size_t first;
		std::string expected;   // positions; "L" stands for the text's line
	};
	const std::string q300(300, 'q');
	// "identifier" puts "abc" in the first block and "def;" in the second, yet it still yields one
	// six-letter name at column 1. The 300-letter row still splits at 256, and the tail starts at
	// column 257 with no flags.
	const row rows[] = {
		{ "identifier", "abcdef;", 3, "abcdef@L:1/nl,ws 59@L:7/-" },
		{ "star and slash apart", "/* x */y", 6, "y@L:8/nl,ws" },
		{ "stars and slash apart", "/**/y", 3, "y@L:5/nl,ws" },
		{ "slash first in the next block", "/* * /* x*/y", 8, "y@L:12/nl,ws" },
		{ "line comment", "// abc def\nz", 5, "z@M:1/nl,ws" },
		{ "blanks", "a      b", 4, "a@L:1/nl,ws b@L:8/ws" },
		{ "long identifier", q300, 100, q300.substr(0, 256) + "@L:1/nl,ws " + q300.substr(256) + "@L:257/-" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.what);
		// pad newlines fill the first block up to the text, so the row's first `first` bytes are
		// the last bytes of that block. The text sits on line pad + 1, and the line after it is
		// pad + 2.
		size_t pad = SCAN_BUFFER_SIZE - r.first;
		std::string expected = r.expected;
		for (size_t at; (at = expected.find("@L:")) != std::string::npos;)
			expected.replace(at, 3, "@" + std::to_string(pad + 1) + ":");
		for (size_t at; (at = expected.find("@M:")) != std::string::npos;)
			expected.replace(at, 3, "@" + std::to_string(pad + 2) + ":");
		// Read from a file so the input comes in blocks. The final newline keeps the
		// missing-newline warning away.
		EXPECT_EQ(positions(scan_file(std::string(pad, '\n') + r.text + "\n", "runs.c")), expected);
	}
}

// Block comments are skipped many bytes at a time; one byte that matters
// (a newline, a tab, a splice, a lone star) at every offset of a long
// comment still moves the position of the token behind it.
TEST_F(Scanner, LongCommentsKeepLinesAndColumns)
{
	struct row {
		const char *piece;
		int lines;   // lines the piece adds
	};
	const row rows[] = { { "\n", 1 }, { "\t", 0 }, { "\\\n", 1 }, { "*", 0 }, { "**", 0 } };
	for (const row &r : rows) {
		for (int k = 0; k <= 40; k++) {
			// The piece sits after k filler bytes, so as k runs from 0 to 40 it lands at every
			// offset of the bytes skipped together. "*" and "**" followed by 'b' must not close
			// the comment.
			std::string text = "/*" + std::string(k, 'a') + r.piece + std::string(20, 'b') + "*/x";
			int column;
			if (r.lines)
				column = 20 + 2 + 1;
			else if (r.piece[0] == '\t')
				column = (2 + k) + 8 - (2 + k) % 8 + 20 + 2 + 1;
			else
				column = 2 + k + int(strlen(r.piece)) + 20 + 2 + 1;
			std::string expected = "x@" + std::to_string(1 + r.lines) + ":" + std::to_string(column) + "/nl";
			EXPECT_EQ(positions(scan(text)), expected) << "piece " << r.piece << " at " << k;
		}
	}
}

TEST_F(Scanner, TabstopSetsColumns)
{
	struct row {
		int tab;
		const char *text;
		const char *expected;
	};
	// A tab moves to just past the next multiple of the tabstop. With tabstop 1 each tab adds one
	// column: "ab" takes 1 and 2, the tabs reach 3 and 4, and x lands at 5. With tabstop 4, "a\tx"
	// puts x at 5.
	const row rows[] = {
		{ 8, "\tx", "x@1:9/nl,ws" },
		{ 8, "ab\tx", "ab@1:1/nl x@1:9/ws" },
		{ 8, "\t\tx", "x@1:17/nl,ws" },
		{ 1, "\tx", "x@1:2/nl,ws" },
		{ 1, "ab\t\tx", "ab@1:1/nl x@1:5/ws" },
		{ 4, "a\tx", "a@1:1/nl x@1:5/ws" },
	};
	for (const row &r : rows) {
		// tabstop is global; TearDown resets it to 8.
		tabstop = r.tab;
		EXPECT_EQ(positions(scan(r.text)), r.expected) << "tabstop " << r.tab;
	}
}

TEST_F(Scanner, ColumnOfAWideLineIsModulo1024)
{
	token *t = scan(std::string(1030, ' ') + "x")->next;
	// x is at column 1031, and the column is kept modulo 1024, so the expected value is 7.
	EXPECT_EQ(t->pos.column, 1031u % 1024);
}

TEST_F(Scanner, ListMarkersAndEofTokenEntry)
{
	token *begin = scan_file("int x;\n", "markers.c");
	// The stream just opened by scan_file is the last one numbered.
	int nr = input_stream_nr - 1;
	EXPECT_STREQ(stream_name(nr), "markers.c");
	EXPECT_EQ(token_type_of(begin), TOKEN_STREAM_BEGIN);
	EXPECT_EQ(begin->pos.stream, unsigned(nr));
	EXPECT_EQ(begin->pos.line, 1u);
	EXPECT_EQ(begin->pos.column, 0u);
	EXPECT_EQ(begin->pos.newline, 1u);

	token *end = end_of(begin);
	EXPECT_EQ(end->pos.stream, unsigned(nr));
	EXPECT_EQ(end->pos.line, 2u);
	EXPECT_EQ(end->pos.column, 0u);
	EXPECT_EQ(end->pos.newline, 1u);
	EXPECT_EQ(end->next, &eof_token_entry);

	EXPECT_EQ(token_type_of(&eof_token_entry), TOKEN_END_OF_INPUT);
	// eof_token_entry links to itself, so walking past the end never reaches a null. It takes the
	// stream and position of the end marker.
	EXPECT_EQ(eof_token_entry.next, &eof_token_entry);
	EXPECT_EQ(eof_token_entry.pos.stream, unsigned(nr));
	EXPECT_EQ(eof_token_entry.pos.line, 2u);
	EXPECT_EQ(eof_token_entry.pos.column, 0u);
	EXPECT_EQ(eof_token_entry.pos.newline, 1u);
}

// eof_token_entry follows the stream scanned last; a file without a final
// newline ends at the column of its last character.
TEST_F(Scanner, EofTokenEntryFollowsTheLatestScan)
{
	// Turns off the missing-newline warning for this file; TearDown turns it back on.
	Wnewline_eof = 0;
	scan_file("a\nbc", "first.c");
	int first = input_stream_nr - 1;
	EXPECT_EQ(eof_token_entry.pos.stream, unsigned(first));
	EXPECT_EQ(eof_token_entry.pos.line, 2u);
	EXPECT_EQ(eof_token_entry.pos.column, 2u);
	EXPECT_EQ(eof_token_entry.pos.newline, 1u);

	token *end;
	tokenize_buffer("x\n\n\n", 4, &end);
	EXPECT_EQ(eof_token_entry.pos.stream, 0u);
	EXPECT_EQ(eof_token_entry.pos.line, 4u);
	EXPECT_EQ(eof_token_entry.pos.column, 0u);
	EXPECT_EQ(eof_token_entry.pos.type, 0u);
}

// The stream-end token has the newline flag and the reader's white-space
// flag: a comment gives back the flag it took, a dropped string does not.
TEST_F(Scanner, FlagsOfTheStreamEnd)
{
	struct row {
		const char *text;
		const char *flags;
	};
	const row rows[] = {
		{ "a\n", "nl,ws" },
		{ "a", "nl" },
		{ "a ", "nl,ws" },
		{ "a /* x\n", "nl,ws" },
		{ "a/* x\n", "nl" },
		{ "a \"abc", "nl" },
		{ "a //", "nl,ws" },
	};
	for (const row &r : rows)
		EXPECT_STREQ(flags_of(end_of(scan_file(r.text, "flags.c"))), r.flags) << r.text;
}

TEST_F(Scanner, GivenEndTokenFollowsTheStreamEnd)
{
	token *rest = scan("rest");
	// Descriptor -1 gives a stream with only its two markers here. The given token replaces
	// eof_token_entry as the end marker's successor.
	token *begin = tokenize(nullptr, "empty.c", -1, rest, nullptr);
	token *end = begin->next;
	EXPECT_EQ(token_type_of(end), TOKEN_STREAM_END);
	EXPECT_EQ(end->next, rest);
}

TEST_F(Scanner, TokenizeBufferUsesStreamZero)
{
	token *end = nullptr;
	const char text[] = "a b\n";
	token *begin = tokenize_buffer(text, 4, &end);
	ASSERT_NE(end, nullptr);
	EXPECT_EQ(token_type_of(end), TOKEN_STREAM_END);
	EXPECT_EQ(end->next, &eof_token_entry);
	EXPECT_EQ(end_of(begin), end);
	// All tokens, the markers included, carry stream 0. The walk stops at eof_token_entry, which
	// links to itself.
	for (token *t = begin; t != &eof_token_entry; t = t->next)
		EXPECT_EQ(t->pos.stream, 0u);
	EXPECT_EQ(describe_list(begin), "IDENT a | IDENT b");
}

// ---------------------------------------------------------------------------
// Diagnostics of the scanner
// ---------------------------------------------------------------------------

struct diag_row {
	const char *what;
	std::string text;
	std::string tokens;
	std::string messages;
};

// Each row resets diagnostics first, so errors from an earlier row cannot change this one. The
// captured stderr is compared exactly, order included.
void expect_diagnostics(const std::vector<diag_row> &rows)
{
	for (const diag_row &r : rows) {
		SCOPED_TRACE(r.what);
		reset_diagnostics();
		std::string messages;
		token *begin = scan_file(r.text, "diag.c", &messages);
		EXPECT_EQ(describe_list(begin), r.tokens);
		EXPECT_EQ(messages, r.messages);
	}
}

TEST_F(Scanner, UnterminatedConstants)
{
	expect_diagnostics({
		{ "newline in a string", "\"ab\nx\n", "STRING[4] ab\n | IDENT x",
		  "diag.c:2:0: warning: missing terminating \" character\n" },
		{ "newline in a char", "'a\nx\n", "CHAR2 a\n | IDENT x",
		  "diag.c:2:0: warning: missing terminating ' character\n" },
		{ "newline in a wide string", "L\"\n", "WSTRING[2] \n",
		  "diag.c:2:0: warning: missing terminating \" character\n" },
		{ "end of input in a string", "a \"abc", "IDENT a",
		  "diag.c:1:6: warning: no newline at end of file\n"
		  "diag.c:1:6: warning: End of file in middle of string\n" },
		{ "end of input after a backslash", "'\\", "",
		  "diag.c:1:2: warning: no newline at end of file\n"
		  "diag.c:1:2: warning: End of file in middle of string\n" },
		{ "end of input in a block comment", "a /* x\n", "IDENT a",
		  "diag.c:2:0: warning: End of file in the middle of a comment\n" },
		{ "line comment at the end", "a // x", "IDENT a",
		  "diag.c:1:6: warning: no newline at end of file\n" },
	});
}

TEST_F(Scanner, HexEscapeWithoutDigits)
{
	// The warning is placed at the byte after the x. In "\"\\xg\"", that byte is g at column 4.
	// Upper \X is no hex escape, and neither is an x that follows an escaped backslash.
	expect_diagnostics({
		{ "digits follow", "\"\\x41\" '\\xA' '\\xf'\n", "STRING[5] \\x41 | CHAR3 \\xA | CHAR3 \\xf",
		  "" },
		{ "letter follows", "\"\\xg\"\n", "STRING[4] \\xg",
		  "diag.c:1:4: warning: \\x used with no following hex digits\n" },
		{ "constant ends", "'\\x'\n", "CHAR2 \\x",
		  "diag.c:1:4: warning: \\x used with no following hex digits\n" },
		{ "upper X is no hex escape", "\"\\X\"\n", "STRING[3] \\X", "" },
		{ "escaped backslash then x", "\"\\\\x\"\n", "STRING[4] \\\\x", "" },
	});
}

TEST_F(Scanner, LongConstantsAreCut)
{
	std::string fits(8191, 'a'), longer(8192, 'b');
	expect_diagnostics({
		{ "8191 bytes", "\"" + fits + "\"\n", "STRING[8192] " + fits, "" },
		{ "8192 bytes", "\"" + longer + "\"\n", "STRING[8192] " + longer.substr(0, 8191),
		  "diag.c:2:0: warning: string too long (8192 bytes, 8191 bytes max)\n" },
		// The reader stands on the blank after the constant: column 8195, kept as 3.
		{ "char constant", "'" + longer + "' x\n", "CHAR[8192] " + longer.substr(0, 8191) + " | IDENT x",
		  "diag.c:1:3: warning: string too long (8192 bytes, 8191 bytes max)\n" },
	});
}

// A number of 4095 characters or more is an error; its text becomes "1".
TEST_F(Scanner, LongNumbers)
{
	// 4094 characters is the longest number that scans unchanged without setting has_error.
	std::string fits = "1" + std::string(4093, '0');   // 4094 characters
	std::string longer = "2" + std::string(4094, '0');   // 4095 characters, columns 4-4098
	EXPECT_EQ(describe_list(scan_file(fits + "\n", "num.c")), "NUMBER " + fits);
	EXPECT_EQ(has_error, 0);

	reset_diagnostics();
	std::string messages;
	token *begin = scan_file("   " + longer + ";\n", "num.c", &messages);
	EXPECT_EQ(describe_list(begin), "NUMBER 1 | SPECIAL 59");
	// The reader has read the ';' after the number: column 4099, kept as 3.
	EXPECT_EQ(messages, "num.c:1:3: error: number token exceeds 4095 characters\n");
	// Only bit 0 of has_error is checked, the bit the error is expected to set.
	EXPECT_EQ(has_error & 1, 1);
}

// ---------------------------------------------------------------------------
// Identifiers
// ---------------------------------------------------------------------------

TEST_F(Scanner, LongIdentifiersSplitAt256)
{
	// 300 letters split into a 256-letter name and a 44-letter name. The second starts at column
	// 257 with no whitespace flag, and nothing follows it.
	std::string letters300(300, 'q');
	token *begin = scan(letters300 + "\n");
	token *first = begin->next, *second = first->next;
	ASSERT_EQ(token_type_of(first), TOKEN_IDENT);
	ASSERT_EQ(token_type_of(second), TOKEN_IDENT);
	EXPECT_EQ(first->ident->length, 256);
	EXPECT_EQ(std::string(first->ident->name), std::string(256, 'q'));
	EXPECT_EQ(second->ident->length, 44);
	EXPECT_EQ(std::string(second->ident->name), std::string(44, 'q'));
	EXPECT_EQ(second->pos.column, 257u);
	EXPECT_EQ(second->pos.whitespace, 0u);
	EXPECT_EQ(token_type_of(second->next), TOKEN_STREAM_END);
}

TEST_F(Scanner, IdentifiersOf256CharactersStayDistinct)
{
	// The names differ only in their 256th byte, so they must stay two records. The third token
	// repeats a and must get a's record back. Their first 255 bytes are equal, and those 255 bytes
	// name a third record.
	std::string a = std::string(255, 'z') + "a", b = std::string(255, 'z') + "b";
	token *begin = scan(a + " " + b + " " + a);
	ident *ia = begin->next->ident, *ib = begin->next->next->ident;
	EXPECT_NE(ia, ib);
	EXPECT_EQ(ia->length, 256);
	EXPECT_EQ(ib->length, 256);
	EXPECT_EQ(begin->next->next->next->ident, ia);
	EXPECT_EQ(lookup_ident(a.data(), a.size()), ia);
	EXPECT_EQ(lookup_ident(a.data(), 255), lookup_ident(b.data(), 255));
	EXPECT_NE(lookup_ident(a.data(), 255), ia);
}

TEST_F(Scanner, InterningCountsHitsAndMisses)
{
	// The counters are global and other tests move them, so only differences from these starting
	// values are checked.
	int hits = ident_hits, misses = ident_misses;
	ident *first = built_in_ident("interning_probe_name");
	EXPECT_EQ(ident_misses, misses + 1);
	EXPECT_EQ(ident_hits, hits);
	EXPECT_EQ(first->length, 20);
	EXPECT_EQ(first->flags, 0);
	EXPECT_EQ(first->symbols, nullptr);
	EXPECT_STREQ(first->name, "interning_probe_name");

	EXPECT_EQ(built_in_ident("interning_probe_name"), first);
	EXPECT_EQ(ident_hits, hits + 1);
	// Only the first 20 bytes are used, so a longer buffer still finds the record, and that counts
	// as a hit.
	EXPECT_EQ(lookup_ident("interning_probe_name_and_more", 20), first);
	EXPECT_EQ(ident_hits, hits + 2);

	// The scanner interns through the same table.
	token *begin = scan("interning_probe_name");
	EXPECT_EQ(begin->next->ident, first);
	EXPECT_EQ(ident_hits, hits + 3);
	EXPECT_EQ(ident_misses, misses + 1);
}

TEST_F(Scanner, HashChains)
{
	struct row {
		const char *name;
		unsigned chain;
	};
	// chain = (h + (h >> 13)) mod 8192. For "ab", h = 97 * 11 + 98 = 1165, and 1165 >> 13 is 0, so
	// the chain is 1165. For "abcd", 142154 >> 13 is 17.
	static const row rows[] = {
		{ "a", 97 },        // h = 97
		{ "ab", 1165 },     // h = 97 * 11 + 98
		{ "abcd", 2907 },   // h = 142154; 142154 + 17 = 142171, mod 8192
		{ "sizeof", 2325 },
	};
	for (const row &r : rows) {
		ident *id = built_in_ident(r.name);
		bool found = false;
		// The whole chain is searched, so the test does not depend on where the record sits in it.
		for (ident *x = ident_hash_table[r.chain]; x; x = x->hash_next)
			found |= x == id;
		EXPECT_TRUE(found) << r.name << " not in chain " << r.chain;
	}
}

// "aaw" and "abl" both hash to 12923 (chain 4732), which no static
// identifier uses; a new name joins the end of its chain.
TEST_F(Scanner, NewNamesJoinTheEndOfTheirChain)
{
	// "aaw": 97 * 11 + 97 = 1164, 1164 * 11 + 119 = 12923. "abl": 1165 * 11 + 108 = 12923. 12923
	// >> 13 is 1, so 12924 mod 8192 = 4732.
	ident *first = built_in_ident("aaw");
	ident *second = built_in_ident("abl");
	EXPECT_NE(first, second);
	ident *last = ident_hash_table[4732];
	ASSERT_NE(last, nullptr);
	while (last->hash_next)
		last = last->hash_next;
	EXPECT_EQ(last, second);
	bool first_before = false;
	for (ident *x = ident_hash_table[4732]; x; x = x->hash_next)
		if (x == first)
			first_before = x->hash_next != nullptr;
	EXPECT_TRUE(first_before);
}

// Names longer than a chunk of the identifier allocator still intern.
TEST_F(Scanner, LookupLimits)
{
	// Each length must intern with its full name ending in a NUL (strlen equals length), and a
	// second lookup must return the same record.
	for (size_t length : { size_t(32728), size_t(32729), size_t(MAX_IDENT_LENGTH) }) {
		std::string name(length, 'k');
		ident *id = lookup_ident(name.data(), name.size());
		EXPECT_EQ(id->length, length);
		EXPECT_EQ(strlen(id->name), length);
		EXPECT_EQ(lookup_ident(name.data(), name.size()), id);
	}
	ident *empty = lookup_ident("", 0);
	EXPECT_EQ(empty->length, 0);
	// Only `length` bytes are compared, so "x" with length 0 finds the empty name's record.
	EXPECT_EQ(lookup_ident("x", 0), empty);
}

TEST(ScannerDeathTest, TooLongIdentifierIsFatal)
{
	std::string too_long(size_t(MAX_IDENT_LENGTH) + 1, 'k');
	// One byte over MAX_IDENT_LENGTH must end the process with status 1 and this message. The test
	// runs in a child process, so no fixture is used.
	EXPECT_EXIT(lookup_ident(too_long.data(), too_long.size()), testing::ExitedWithCode(1),
	            "identifier too long");
}

TEST_F(Scanner, TokenForIdent)
{
	int nr = test_file_stream("made.c");
	ident *id = built_in_ident("made_up");
	// The token is given the stream, with line and column 0, and is not linked into any list (next
	// is null).
	token *t = token_for_ident(nr, id);
	EXPECT_EQ(token_type_of(t), TOKEN_IDENT);
	EXPECT_EQ(t->pos.stream, unsigned(nr));
	EXPECT_EQ(t->pos.line, 0u);
	EXPECT_EQ(t->pos.column, 0u);
	EXPECT_EQ(t->ident, id);
	EXPECT_EQ(t->next, nullptr);
}

// ---------------------------------------------------------------------------
// Static identifiers
// ---------------------------------------------------------------------------

TEST_F(Scanner, StaticIdentifiersAreEnteredAndFound)
{
	// Listed in the order of static_idents, indices 0 to 68. sizeof is at 0, __pragma__ at 53 and
	// __assert_const at 68, as checked below.
	static const char *const names[] = {
		"sizeof", "if", "else", "return", "switch", "case", "default", "break", "continue",
		"for", "while", "do", "goto", "struct", "union", "enum", "__attribute", "__attribute__",
		"volatile", "__volatile", "__volatile__", "double", "static", "restrict", "__restrict",
		"__restrict__", "_Bool", "_Complex", "_Imaginary", "_Alignas", "_Alignof", "_Atomic",
		"_Generic", "_Noreturn", "_Static_assert", "_Thread_local", "L", "asm", "__asm",
		"__asm__", "alignof", "__alignof", "__alignof__", "__sizeof_ptr__",
		"__builtin_types_compatible_p", "__builtin_offsetof", "__label__", "defined", "once",
		"c_alignas", "c_alignof", "c_generic_selections", "c_static_assert", "__pragma__",
		"__VA_ARGS__", "__func__", "__FUNCTION__", "__PRETTY_FUNCTION__", "__context__",
		"__range__", "memset", "memcpy", "copy_to_user", "copy_from_user", "main", "__assume",
		"__assert", "__assert_eq", "__assert_const",
	};
	static const std::set<std::string> reserved = {
		"sizeof", "if", "else", "return", "switch", "case", "default", "break", "continue",
		"for", "while", "do", "goto", "_Complex", "_Imaginary", "_Alignof", "_Generic",
		"_Static_assert", "__asm", "__asm__", "__alignof", "__alignof__", "__sizeof_ptr__",
		"__builtin_types_compatible_p", "__builtin_offsetof", "__label__", "__context__",
		"__range__",
	};
	static_assert(std::size(names) == STATIC_IDENT_COUNT);
	// Guards the set against a missing or duplicated name.
	EXPECT_EQ(reserved.size(), 28u);
	for (int i = 0; i < STATIC_IDENT_COUNT; i++) {
		SCOPED_TRACE(names[i]);
		ident *record = static_idents[i];
		EXPECT_STREQ(record->name, names[i]);
		EXPECT_EQ(record->length, strlen(names[i]));
		// Keyword registration may reserve more of them later; these are
		// reserved from the moment they are entered.
		if (reserved.count(names[i])) {
			EXPECT_TRUE(record->flags & IDENT_RESERVED);
		}
		// Looking up a static name returns the static record itself, not a new one.
		EXPECT_EQ(built_in_ident(names[i]), record);
	}
	EXPECT_EQ(static_idents[0], &sizeof_ident);
	EXPECT_EQ(static_idents[53], &pragma_ident);
	EXPECT_EQ(static_idents[68], &__assert_const_ident);
	EXPECT_EQ(scan("main")->next->ident, &main_ident);
}

// insert_static_ident pushes onto the head of the record's chain.
TEST_F(Scanner, InsertStaticIdentPushesAtTheHead)
{
	// "aca": 97 * 11 + 99 = 1166, and 1166 * 11 + 97 = 12923, the same chain as "aaw". The record
	// is static because the table keeps pointing to it after the test.
	static ident probe = { nullptr, nullptr, 3, 0, "aca" };   // h = 12923, chain 4732
	// Interning "aaw" first ensures the chain is not empty, so the pushed record must link to the
	// older head.
	ident *older = built_in_ident("aaw");
	int misses = ident_misses, hits = ident_hits;
	insert_static_ident(&probe);
	EXPECT_EQ(ident_hash_table[4732], &probe);
	EXPECT_NE(probe.hash_next, nullptr);
	// Inserting counts as a miss. The two lookups after it are hits, and the older record is still
	// found behind the new head.
	EXPECT_EQ(ident_misses, misses + 1);
	EXPECT_EQ(built_in_ident("aca"), &probe);
	EXPECT_EQ(built_in_ident("aaw"), older);
	EXPECT_EQ(ident_hits, hits + 2);
}

// ---------------------------------------------------------------------------
// Small helpers
// ---------------------------------------------------------------------------

TEST(HexDigitValue, AllClassesOfCharacters)
{
	struct row {
		int c;
		int value;
	};
	// Every byte that is not a hex digit gives 256: letters past f, the neighbours of the digit
	// ranges, NUL, -1 and 0xe1. 256 + '1' is not '1', so it gives 256 too.
	static const row rows[] = {
		{ '0', 0 },   { '5', 5 },   { '9', 9 },   { 'a', 10 },  { 'c', 12 },  { 'f', 15 },
		{ 'A', 10 },  { 'D', 13 },  { 'F', 15 },  { 'g', 256 }, { 'G', 256 }, { 'x', 256 },
		{ '/', 256 }, { ':', 256 }, { '@', 256 }, { '`', 256 }, { ' ', 256 }, { 0, 256 },
		{ -1, 256 },  { 0xe1, 256 }, { 256 + '1', 256 },
	};
	for (const row &r : rows)
		EXPECT_EQ(hex_digit_value(r.c), r.value) << "character " << r.c;
}

TEST(CharClass, ClassesOfBytes)
{
	struct row {
		int c;
		unsigned bits;
	};
	// E, e, P and p may start an exponent, but only E and e are hex digits. CC_OPERATOR2 marks
	// exactly the characters that can end a pair, so '*' has none. '$' is no letter, which is why
	// it ends a number.
	static const row rows[] = {
		{ 'A', CC_LETTER | CC_HEX },   { 'E', CC_LETTER | CC_HEX | CC_EXPONENT },
		{ 'e', CC_LETTER | CC_HEX | CC_EXPONENT }, { 'P', CC_LETTER | CC_EXPONENT },
		{ 'p', CC_LETTER | CC_EXPONENT }, { 'g', CC_LETTER }, { 'Z', CC_LETTER },
		{ '_', CC_LETTER }, { '0', CC_DIGIT | CC_HEX }, { '9', CC_DIGIT | CC_HEX },
		{ '.', CC_DOT | CC_OPERATOR2 }, { '#', CC_OPERATOR2 }, { '&', CC_OPERATOR2 },
		{ '+', CC_OPERATOR2 }, { '-', CC_OPERATOR2 }, { '<', CC_OPERATOR2 },
		{ '=', CC_OPERATOR2 }, { '>', CC_OPERATOR2 }, { '|', CC_OPERATOR2 },
		{ '"', CC_QUOTE }, { '\'', CC_QUOTE }, { '$', 0 }, { '@', 0 }, { '*', 0 },
		{ ' ', 0 }, { 0, 0 }, { 0x80, 0 }, { 0xff, 0 },
	};
	for (const row &r : rows)
		EXPECT_EQ(char_class[r.c], r.bits) << "byte " << r.c;
	int letters = 0;
	for (int c = 0; c < 256; c++)
		letters += (char_class[c] & CC_LETTER) != 0;
	// 26 lower-case letters, 26 upper-case letters and '_'.
	EXPECT_EQ(letters, 53);
}

// Only the static identifiers, without anything else start-up may add.
void enter_static_idents()
{
	// Fills the table with the static records alone, so the child processes below start from 69
	// records and 69 misses.
	for (int i = 0; i < STATIC_IDENT_COUNT; i++)
		insert_static_ident(static_idents[i]);
}

// In a fresh process the table holds the 69 static identifiers: two of
// them ("continue" and "_Imaginary") share a chain, 67 chains hold one,
// the other 8124 are empty.
TEST(IdentifierStats, ReportFormat)
{
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			enter_static_idents();
			report_identifier_stats();
		},
		"identifiers: 0 hits, 69 misses\n"
		" 0: 8124 buckets\n"
		" 1: 67 buckets\n"
		" 2: 1 buckets\n");
	// "aaw" and "abl" are misses (71) and share chain 4732, making a second two-record chain. The
	// next "aaw", "sizeof" and "continue" are 3 hits.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			enter_static_idents();
			built_in_ident("aaw");
			built_in_ident("abl");
			built_in_ident("aaw");
			built_in_ident("sizeof");
			built_in_ident("continue");
			report_identifier_stats();
		},
		"identifiers: 3 hits, 71 misses\n"
		" 0: 8123 buckets\n"
		" 1: 67 buckets\n"
		" 2: 2 buckets\n");
}

// Chains of 99 records or more share the last class.
TEST(IdentifierStats, LongChainsShareClass99)
{
	// 120 inserts add 120 misses, so 69 + 120 = 189. All 120 records land in chain 4732, which is
	// counted once under class 99.
	EXPECT_STDERR_IN_FRESH_PROCESS(
		{
			enter_static_idents();
			// 120 records in chain 4732 ("abl": h = 12923).
			for (int i = 0; i < 120; i++) {
				ident *record = __alloc_ident(3);
				record->length = 3;
				memcpy(record->name, "abl", 3);
				insert_static_ident(record);
			}
			report_identifier_stats();
		},
		"identifiers: 0 hits, 189 misses\n"
		" 0: 8123 buckets\n"
		" 1: 67 buckets\n"
		" 2: 1 buckets\n"
		"99: 1 buckets\n");
}

} // namespace
