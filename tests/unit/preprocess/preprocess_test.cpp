// The preprocessor's walk, macro definitions, macro expansion and the
// dynamic macros. Each case tokenizes a text as stream 0 ("builtin"), runs
// `preprocess` in a fresh file scope and compares the tokens that come out
// (spelled by show_token, one blank between tokens) and everything written
// to standard error. Expected results are worked out by hand from the
// expansion rules; where gcc's cpp agrees, its output is the same.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <unistd.h>

#include "test_support.h"

namespace {

// One expected run: the text fed to the preprocessor, the tokens it should yield as spell writes
// them, and the exact standard-error text, "" when nothing may be reported.
// DumpsReadBackAsTheSameMacros reuses the third field for the expected standard output of the
// dump.
struct pp_case {
	const char *input;
	const char *output;
	const char *messages;
};

// Walks until it reaches &eof_token_entry, so any list passed in must end at that sentinel; the
// sentinel alone spells as "". Source spacing is not kept: "1 +  2" and "1 + 2" both come out as
// "1 + 2".
std::string spell(token *list)
{
	std::string out;
	for (token *t = list; t != &eof_token_entry; t = t->next) {
		if (!out.empty())
			out += ' ';
		out += show_token(t);
	}
	return out;
}

class Preprocess : public testing::Test {
protected:
	// The three scope pointers are saved before new_file_scope runs, so TearDown can put back
	// exactly the scopes that surrounded the test.
	void SetUp() override
	{
		ensure_symbols_initialized();
		saved_file = file_scope;
		saved_block = block_scope;
		saved_function = function_scope;
		new_file_scope();
		// __FILE__ and __BASE_FILE__ are both expected to read "builtin" in DynamicMacros;
		// TearDown sets base_filename back to "command-line".
		base_filename = stream_name(0);
		// Zero means no group is being skipped, and include_level 0 makes __INCLUDE_LEVEL__ read
		// 0. SkippedGroupsDropTokensAndOrdinaryDirectives sets false_nesting to 1 itself to see
		// the other side.
		false_nesting = 0;
		include_level = 0;
		// Most inputs end without a final newline, and the expected messages are written with no
		// report about that; the saved value is restored in TearDown.
		saved_newline_eof = Wnewline_eof;
		Wnewline_eof = 0;
		reset_diagnostics();
	}
	void TearDown() override
	{
		// The test's own file scope is closed first, while it is still current, and only then are
		// the saved pointers written back.
		close_file_scope();
		file_scope = saved_file;
		block_scope = saved_block;
		function_scope = saved_function;
		base_filename = "command-line";
		Wnewline_eof = saved_newline_eof;
	}

	// Preprocesses `text` and returns the tokens; messages go to *messages.
	std::string run(const std::string &text, std::string *messages)
	{
		// Diagnostics are reset and stderr is captured before tokenizing, so anything the
		// tokenizer reports also lands in *messages. preprocess is handed the whole chain, stream
		// markers included.
		reset_diagnostics();
		testing::internal::CaptureStderr();
		token *end;
		token *list = tokenize_buffer(text.data(), text.size(), &end);
		std::string out = spell(preprocess(list));
		*messages = testing::internal::GetCapturedStderr();
		return out;
	}

	// Both expectations run even when the first fails, and each prints the input, so a wrong
	// output and a wrong message are reported together.
	void check(const pp_case &c)
	{
		std::string messages;
		std::string out = run(c.input, &messages);
		EXPECT_EQ(out, c.output) << "input:\n" << c.input;
		EXPECT_EQ(messages, c.messages) << "input:\n" << c.input;
	}

	// Each row gets a new file scope, so a macro defined by one row is not seen by the next;
	// several tables define A or f again and rely on this.
	void check_all(const pp_case *cases, size_t count)
	{
		for (size_t i = 0; i < count; i++) {
			SCOPED_TRACE(cases[i].input);
			new_file_scope();
			check(cases[i]);
		}
	}

	// Filled by SetUp and read back only by TearDown.
	scope *saved_file, *saved_block, *saved_function;
	int saved_newline_eof;
};

// std::size needs a real array, so a pointer to a table does not compile here; every table passed
// is a local or namespace-level array.
#define CHECK_ALL(table) check_all(table, std::size(table))

// Object-like and function-like macros, nesting and recursion.
const pp_case expansion_cases[] = {
	{ "#define A 1\nA", "1", "" },
	{ "#define A B\n#define B 2\nA", "2", "" },
	{ "#define EMPTY\nx EMPTY y", "x y", "" },
	// A name inside its own expansion stays, and stays for good.
	{ "#define A A x\nA", "A x", "" },
	{ "#define A B\n#define B A\nA B", "A B", "" },
	// After the untaint token the name expands again.
	{ "#define A a A\nA A", "a A a A", "" },
	{ "#define f(x) x\n#define g f(g)\ng g", "g g", "" },
	{ "#define f(x) x\nf", "f", "" },
	{ "#define f(x) x\nf ()", "", "" },
	{ "#define f(x) x\nf\n(1)", "1", "" },
	{ "#define f(x) <x>\nf((a,b))", "< ( a , b ) >", "" },
	{ "#define f(x, y) y x\nf((a,(b,c)), [d)", "[ d ( a , ( b , c ) )", "" },
	{ "#define f(x) f(x)\nf(1)", "f ( 1 )", "" },
	{ "#define f(x) x+1\nf(f(1))", "1 + 1 + 1", "" },
	{ "#define f(x) x\n#define g(x) f(x) f\ng(2)(3)", "2 3", "" },
	{ "#define f(a,a) a\nf(1,2)", "1", "" },
	{ "#define f(x)x\nf(1)", "1", "" },
	{ "#define f (x) x\nf", "( x ) x", "" },
	{ "#define f() 7\nf()", "7", "" },
	// Arguments used several times, not at all, and nested.
	{ "#define d(x) x x\nd(\"s\")", "\"s\" \"s\"", "" },
	{ "#define z(x) 0\nz(undefined (stuff))", "0", "" },
	{ "#define A 5\n#define f(x) x #x\nf(A)", "5 \"A\"", "" },
	// A "#" from an object-like body never starts a directive.
	{ "#define OBJ # define X 1\nOBJ\nX", "# define X 1 X", "" },
	{ "a # b", "a # b", "" },
	{ "#\nx", "x", "" },
};

// Each row is traced by rescanning: in "#define A B\n#define B 2\nA", A becomes B and B is
// rescanned into 2. A function-like name with no "(" after it is left alone, so a bare "f" stays
// "f", while a newline between f and "(" still makes an invocation.
TEST_F(Preprocess, ExpandsMacros)
{
	CHECK_ALL(expansion_cases);
}

// "#" and "##", empty arguments, and variadic macros.
const pp_case operator_cases[] = {
	{ "#define s(x) #x\ns(a  \"b\\n\")", "\"a \\\"b\\\\n\\\"\"", "" },
	{ "#define s(x) #x\ns()", "\"\"", "" },
	{ "#define s(x) #x\ns( a  +\n b )", "\"a + b\"", "" },
	{ "#define s(x) #x\ns('\"')", "\"'\\\"'\"", "" },
	{ "#define c(a,b) a##b\nc(x,1)", "x1", "" },
	{ "#define c(a,b) a##b\nc(-,>)", "->", "" },
	{ "#define c(a,b) a##b\nc(.,5)", ".5", "" },
	{ "#define c(a,b) a##b\nc(<<,=)", "<<=", "" },
	{ "#define c(a,b) a##b\nc(L,'a')", "L'a'", "" },
	{ "#define c(a,b) a##b\nc(L,\"s\")", "L\"s\"", "" },
	{ "#define c(a,b) a##b\nc(1,x)", "1x", "" },
	{ "#define c(a,b) a##b\nc(1e,+)", "1e+", "" },
	{ "#define c3(a,b,d) a##b##d\nc3(1,e,+)", "1e+", "" },
	{ "#define c(a,b) a##b\nc(,)", "", "" },
	{ "#define c(a,b) a##b\nc(x,)", "x", "" },
	{ "#define c(a,b) a##b\nc(,y)", "y", "" },
	{ "#define c(a,b) a##b\nc(x y,z w)", "x yz w", "" },
	{ "#define c3(a,b,d) a##b##d\nc3(x,,z)", "xz", "" },
	{ "#define p(x,y) x ## ## y\np(a,b)", "ab", "" },
	{ "#define c(a,b) a##b\nc(+,x)", "+ x",
	  "builtin:2:1: error: '##' failed: concatenation is not a valid token\n" },
	{ "#define c(a,b) a##b\nc(x,+)", "x +",
	  "builtin:2:1: error: '##' failed: concatenation is not a valid token\n" },
	{ "#define c(a,b) a##b\nc(x,1.5)", "x 1.5",
	  "builtin:2:1: error: '##' failed: concatenation is not a valid token\n" },
	{ "#define c(a,b) a##b\nc(1,-)", "1 -",
	  "builtin:2:1: error: '##' failed: concatenation is not a valid token\n" },
	// A pasted name is expanded when rescanned.
	{ "#define AB 9\n#define c(a,b) a##b\nc(A,B)", "9", "" },
	{ "#define g(x, ...) x , ## __VA_ARGS__\ng(a)", "a", "" },
	{ "#define g(x, ...) x , ## __VA_ARGS__\ng(a,)", "a ,", "" },
	{ "#define g(x, ...) x , ## __VA_ARGS__\ng(a,b)", "a , b", "" },
	{ "#define g(x, ...) x , ## __VA_ARGS__\ng(a,b,c)", "a , b , c", "" },
	{ "#define h(...) __VA_ARGS__\nh()", "", "" },
	{ "#define h(...) [__VA_ARGS__]\nh(1,(2,3))", "[ 1 , ( 2 , 3 ) ]", "" },
	{ "#define w(args...) <args>\nw(1,2)", "< 1 , 2 >", "" },
	{ "#define e(fmt, args...) f(fmt , ## args)\ne(x)", "f ( x )", "" },
};

TEST_F(Preprocess, ResolvesStringifyAndPaste)
{
	CHECK_ALL(operator_cases);
}

// Messages of definitions and invocations, with their exact positions.
const pp_case message_cases[] = {
	{ "#define f(x) x\nf(1,2)", "f",
	  "builtin:2:1: error: macro \"f\" passed 2 arguments, but takes just 1\n" },
	{ "#define f(x,y) x\nf(1)", "f",
	  "builtin:2:1: error: macro \"f\" requires 2 arguments, but only 1 given\n" },
	{ "#define f(x,y,...) x\nf(1)", "f",
	  "builtin:2:1: error: macro \"f\" requires 3 arguments, but only 1 given\n" },
	{ "#define f() x\nf(1)", "f",
	  "builtin:2:1: error: macro \"f\" passed 1 arguments, but takes just 0\n" },
	{ "#define f() x\nf(,)", "f",
	  "builtin:2:1: error: macro \"f\" passed 2 arguments, but takes just 0\n" },
	{ "#define f(x) x\na f(1 b", "a f",
	  "builtin:2:3: error: unterminated argument list invoking macro \"f\"\n" },
	{ "#define\nx", "x", "builtin:1:2: error: expected identifier to 'define'\n" },
	{ "#define 3 x\nx", "x", "builtin:1:2: error: expected identifier to 'define'\n" },
	{ "#define f+1\nf", "+ 1", "builtin:1:10: warning: no whitespace before object-like macro body\n" },
	{ "#define f(__VA_ARGS__) x", "",
	  "builtin:1:11: error: __VA_ARGS__ can only appear in the expansion of a C99 variadic macro\n" },
	{ "#define f(a,,b) a\nf", "f", "builtin:1:13: error: parameter name missing\n" },
	{ "#define f(,) a", "", "builtin:1:11: error: parameter name missing\n" },
	{ "#define f(a\nf", "f", "builtin:1:11: error: missing ')' in macro parameter list\n" },
	{ "#define f(\nf", "f", "builtin:1:10: error: missing ')' in macro parameter list\n" },
	{ "#define f(... x) a", "", "builtin:1:11: error: missing ')' in macro parameter list\n" },
	{ "#define f(a... x) a", "", "builtin:1:12: error: missing ')' in macro parameter list\n" },
	{ "#define f(a b) a", "", "builtin:1:13: error: \"b\" may not appear in macro parameter list\n" },
	{ "#define f(1) a", "", "builtin:1:11: error: \"1\" may not appear in macro parameter list\n" },
	{ "#define f(a,) a", "", "builtin:1:13: error: \")\" may not appear in macro parameter list\n" },
	{ "#define f(x) ## x\nf", "f",
	  "builtin:1:14: error: '##' cannot appear at the ends of macro expansion\n" },
	{ "#define f(x) x ##\nf", "f",
	  "builtin:1:16: error: '##' cannot appear at the ends of macro expansion\n" },
	{ "#define A x ## ##\nA", "A",
	  "builtin:1:13: error: '##' cannot appear at the ends of macro expansion\n" },
	{ "#define f(x) #y\nf", "f", "builtin:1:14: error: '#' is not followed by a macro parameter\n" },
	{ "#define f(x) x #\nf", "f", "builtin:1:16: error: '#' is not followed by a macro parameter\n" },
	{ "#undef\nx", "x", "builtin:1:2: error: expected identifier to 'undef'\n" },
	{ "#undef \"s\"", "", "builtin:1:2: error: expected identifier to 'undef'\n" },
	{ "#foo bar  baz\nx", "x", "builtin:1:2: error: unrecognized preprocessor line 'foo bar baz'\n" },
	{ "#\"s\"\nx", "x", "builtin:1:2: error: unrecognized preprocessor line '\"s\"'\n" },
	{ "#define f(x) x\nf(1\n#define Z 2\nZ)", "1 2",
	  "builtin:3:1: warning: directive in macro's argument list\n" },
	{ "#define f(x) #x\nf(a\n#undef X\n b)", "\"a b\"",
	  "builtin:3:1: warning: directive in macro's argument list\n" },
	// Redefined inside its own argument list, the macro expands with the
	// definition the invocation started with; the next one takes the new.
	{ "#define f(x) [x]\nf(1\n#define f(a,b,c,d,e,g) e g\n)\nf(1,2,3,4,5,6)", "[ 1 ] 5 6",
	  "builtin:3:1: warning: directive in macro's argument list\n"
	  "builtin:3:9: warning: preprocessor token f redefined\n"
	  "builtin:1:9: this was the original definition\n" },
};

// Columns count from 1, with the directive name at column 2 after '#'. In "#define f+1" the
// columns run # 1, define 2 to 7, blank 8, f 9, so the warning at 10 points at '+', the first body
// token.
TEST_F(Preprocess, ReportsDefinitionAndInvocationErrors)
{
	CHECK_ALL(message_cases);
}

// The strengths of definitions and the redefinition warning.
const pp_case redefinition_cases[] = {
	{ "#define A 1\n#define A 1\nA", "1", "" },
	{ "#define A 1 +  2\n#define A 1 + 2\nA", "1 + 2", "" },
	{ "#define f(a) a\n#define f(a)  a\nf(1)", "1", "" },
	{ "#define A 1\n#define A 2\nA", "2",
	  "builtin:2:9: warning: preprocessor token A redefined\n"
	  "builtin:1:9: this was the original definition\n" },
	{ "#define f(a) a\n#define f(b) b\nf(1)", "1",
	  "builtin:2:9: warning: preprocessor token f redefined\n"
	  "builtin:1:9: this was the original definition\n" },
	{ "#define f(a) a\n#define f a\nf", "a",
	  "builtin:2:9: warning: preprocessor token f redefined\n"
	  "builtin:1:9: this was the original definition\n" },
	// A weak macro gives way silently unless the file has used it.
	{ "#weak_define A 1\n#define A 2\nA", "2", "" },
	{ "#weak_define A 1\nA\n#define A 2\nA", "1 2",
	  "builtin:3:9: warning: preprocessor token A redefined\n"
	  "builtin:1:14: this was the original definition\n" },
	{ "#weak_define A 1\n#weak_define A 2\nA", "2", "" },
	{ "#define A 1\n#weak_define A 2\nA", "1", "" },
	{ "#define A 1\n#weak_define A 1\n#define A 1\nA", "1", "" },
	// Only the strong directives touch a strong macro.
	{ "#strong_define A 1\n#define A 2\n#undef A\nA", "1", "" },
	{ "#strong_define A 1\n#strong_define A 2\nA", "2", "" },
	{ "#strong_define A 1\nA\n#strong_define A 2\nA", "1 2",
	  "builtin:3:16: warning: preprocessor token A redefined\n"
	  "builtin:1:16: this was the original definition\n" },
	{ "#strong_define A 1\n#strong_undef A\nA", "A", "" },
	{ "#strong_undef A\n#define A 1\n#weak_define A 2\nA", "A", "" },
	{ "#strong_undef A\n#strong_define A 1\nA", "1", "" },
	{ "#undef A\nA", "A", "" },
	{ "#define A 1\n#undef A\nA", "A", "" },
	{ "#define A 1\n#undef A\n#define A 2\nA", "2", "" },
	{ "#define A 1\n#undef A\n#define A 1\nA", "1", "" },
	{ "#define A 1\n#weak_define A 2\n#undef A\nA", "A", "" },
	// A refused definition leaves the earlier one.
	{ "#define A 1\n#define A ## x\nA", "1",
	  "builtin:2:11: error: '##' cannot appear at the ends of macro expansion\n" },
};

// The redefinition warning cites the macro name's position in both definitions: in "#strong_define
// A 1" the directive name fills columns 2 to 14, a blank is 15, so A sits at column 16, the column
// both messages of that row give.
TEST_F(Preprocess, AppliesStrengthsAndRedefinitionRules)
{
	CHECK_ALL(redefinition_cases);
}

TEST_F(Preprocess, LimitsParametersAndUses)
{
	// 1023 parameters are accepted, the 1024th (p1023, on line 1024) is not.
	std::string params = "#define f(p0";
	for (int i = 1; i < 1024; i++)
		params += ",\\\np" + std::to_string(i);
	std::string messages;
	// The line after the definition is a bare f, so only the definition's error is expected; the
	// output is not checked.
	run(params + ") 1\nf", &messages);
	EXPECT_EQ(messages, "builtin:1024:1: error: too many arguments in macro definition\n");

	new_file_scope();
	std::string ok = "#define f(p0";
	for (int i = 1; i < 1023; i++)
		ok += ",p" + std::to_string(i);
	// p0 to p1022 make the longest accepted list; 1022 commas split the call into 1023 arguments,
	// all empty except the last, z, which the body p1022 picks.
	EXPECT_EQ(run(ok + ") p1022\nf(" + std::string(1022, ',') + "z)", &messages), "z");
	EXPECT_EQ(messages, "");

	// 1023 uses of a parameter are accepted, the 1024th is not.
	new_file_scope();
	std::string uses = "#define g(x) x";
	for (int i = 1; i < 1024; i++)
		uses += " \\\nx";
	run(uses + "\ng", &messages);
	EXPECT_EQ(messages, "builtin:1024:1: error: too many instances of argument in body\n");
}

TEST_F(Preprocess, BoundsNestedArgumentExpansion)
{
	// nested(2) yields "#define f(x) x\nf(f(1))": the 1 sits inside depth invocations of f, each
	// the argument of the one around it.
	auto nested = [](int depth) {
		std::string s = "#define f(x) x\n";
		for (int i = 0; i < depth; i++)
			s += "f(";
		return s + "1" + std::string(size_t(depth), ')');
	};
	std::string messages;
	EXPECT_EQ(run(nested(MAX_EXPANSION_DEPTH), &messages), "1");
	EXPECT_EQ(messages, "");
	// Argument tokens take the place of the outermost invocation.
	new_file_scope();
	EXPECT_EQ(run(nested(MAX_EXPANSION_DEPTH + 1), &messages), "f ( 1 )");
	EXPECT_EQ(messages, "builtin:2:1: error: macro expansion nested too deeply\n");
}

TEST_F(Preprocess, StringifyIsBounded)
{
	// "abcd" and 1636 times " abcd" make 8184 characters; one more piece
	// would need 8190 bytes plus the terminator.
	std::string input = "#define s(x) #x\ns(abcd";
	for (int i = 0; i < 1700; i++)
		input += " abcd";
	std::string messages;
	std::string out = run(input + ")", &messages);
	EXPECT_EQ(messages, "builtin:2:1: error: too long token expansion\n");
	std::string expected = "abcd";
	for (int i = 0; i < 1637; i++)
		expected += " abcd";
	EXPECT_EQ(out, "\"" + expected + "\"");
}

TEST_F(Preprocess, PasteIsBounded)
{
	// Pasted text is at most 255 characters, whatever the operands' lengths.
	std::string long_name(200, 'a');
	// Each 4001-digit operand is longer than 255 characters on its own, so this paste fails
	// whatever the other side holds.
	std::string long_number(4001, '0');
	long_number[0] = '1';
	std::string messages;
	// 200 letters plus 55 make exactly 255, the most a pasted token may hold, so this paste
	// succeeds and reports nothing.
	std::string out = run("#define c(a,b) a##b\nc(" + long_name + "," + std::string(55, 'b') + ")",
	                      &messages);
	EXPECT_EQ(out, long_name + std::string(55, 'b'));
	EXPECT_EQ(messages, "");
	// One letter more, 256, is refused like any invalid paste: the operands come out as two tokens
	// with the usual error.
	out = run("#define c(a,b) a##b\nc(" + long_name + "," + std::string(56, 'b') + ")", &messages);
	EXPECT_EQ(out, long_name + " " + std::string(56, 'b'));
	EXPECT_EQ(messages, "builtin:2:1: error: '##' failed: concatenation is not a valid token\n");
	out = run("#define c(a,b) a##b\nc(" + long_number + "," + long_number + ")", &messages);
	EXPECT_EQ(out, long_number + " " + long_number);
	EXPECT_EQ(messages, "builtin:2:1: error: '##' failed: concatenation is not a valid token\n");
}

// The tokens of `text` without the stream markers.
token *bare_tokens(const std::string &text)
{
	token *end;
	// tokenize_buffer returns the stream-begin marker, so ->next is the first real token and end
	// is the stream-end marker; an empty text has the two markers next to each other.
	token *first = tokenize_buffer(text.data(), text.size(), &end)->next;
	if (first == end)
		return &eof_token_entry;
	token *last = first;
	while (last->next != end)
		last = last->next;
	// Relinking the last token to the sentinel drops the stream-end marker, so the list ends the
	// way show_token_sequence and spell expect.
	last->next = &eof_token_entry;
	return first;
}

TEST_F(Preprocess, ShowTokenSequenceLimits)
{
	EXPECT_STREQ(show_token_sequence(nullptr), "<none>");
	EXPECT_STREQ(show_token_sequence(&eof_token_entry), "");
	EXPECT_STREQ(show_token_sequence(bare_tokens(" a  b+c ( d )")), "a b+c ( d )");

	// "abc" and 2046 times " abc" make 8187 characters, " ab" makes 8190:
	// exactly the buffer with its terminator. " c" does not fit.
	std::string text;
	for (int i = 0; i < 2047; i++)
		text += "abc\n";
	std::string expected = "abc";
	for (int i = 1; i < 2047; i++)
		expected += " abc";
	expected += " ab";
	reset_diagnostics();
	testing::internal::CaptureStderr();
	std::string fits = show_token_sequence(bare_tokens(text + "ab"));
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	EXPECT_EQ(fits, expected);

	testing::internal::CaptureStderr();
	// The cut result equals the one that fitted: "c" and everything after it are dropped whole,
	// not shortened.
	std::string cut = show_token_sequence(bare_tokens(text + "ab\nc d"));
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "builtin:2049:1: error: too long token expansion\n");
	EXPECT_EQ(cut, expected);
}

TEST_F(Preprocess, DynamicMacros)
{
	const pp_case cases[] = {
		{ "__LINE__\n\n__LINE__", "1 3", "" },
		{ "#define L __LINE__\nL\nL", "2 3", "" },
		{ "#define f(x) x __LINE__\nf(\n1\n)", "1 2", "" },
		{ "__FILE__", "\"builtin\"", "" },
		{ "__BASE_FILE__", "\"builtin\"", "" },
		{ "__COUNTER__ __COUNTER__ __COUNTER__", "0 1 2", "" },
		{ "__COUNTER__", "0", "" },
		{ "__INCLUDE_LEVEL__", "0", "" },
		{ "__has_extension(c_static_assert) __has_extension(c_alignas)", "1 1", "" },
		{ "__has_extension(foo)", "0", "" },
		{ "#define F c_generic_selections\n__has_extension(F)", "1", "" },
		{ "__has_builtin(no_such_builtin)", "0", "" },
		{ "__has_attribute(no_such_attribute)", "0", "" },
		{ "__has_attribute x", "__has_attribute x", "" },
		{ "__has_attribute(1) x", "__has_attribute x", "builtin:1:1: error: identifier expected\n" },
	};
	CHECK_ALL(cases);
}

TEST_F(Preprocess, HasFeatureFollowsTheStandard)
{
	// standard is global and decides the answer: under C99 c_static_assert is only an extension,
	// under GNU11 a feature, while c_generic reads 0 even there. The saved value is put back so
	// later tests see the old standard.
	int saved = standard;
	const pp_case c99[] = { { "__has_feature(c_static_assert)", "0", "" },
		                { "__has_extension(c_static_assert)", "1", "" } };
	const pp_case c11[] = { { "__has_feature(c_static_assert)", "1", "" },
		                { "__has_feature(c_generic)", "0", "" } };
	standard = STANDARD_C99;
	CHECK_ALL(c99);
	standard = STANDARD_GNU11;
	CHECK_ALL(c11);
	standard = saved;
}

TEST_F(Preprocess, DateAndTimeDescribeOneInstant)
{
	std::string messages;
	std::string out = run("__DATE__ __TIME__ __DATE__ __TIME__", &messages);
	EXPECT_EQ(messages, "");
	std::smatch m;
	// Group 1 is a quoted date of month abbreviation, blank-padded day and four-digit year, group
	// 2 a quoted hh:mm:ss, and group 3 the second pair, which must equal the first, so both uses
	// within one run show the same instant.
	ASSERT_TRUE(std::regex_match(out, m,
	                             std::regex("(\"[A-Z][a-z]{2} [ 1-3][0-9] [0-9]{4}\") "
	                                        "(\"[0-2][0-9]:[0-5][0-9]:[0-6][0-9]\") (.*)")))
		<< out;
	EXPECT_EQ(m[3].str(), m[1].str() + " " + m[2].str());
}

TEST_F(Preprocess, CounterRestartsInEveryCall)
{
	std::string messages;
	// Each preprocess run starts __COUNTER__ again from 0, so the second run reads 0 rather than
	// 2.
	EXPECT_EQ(run("__COUNTER__ __COUNTER__", &messages), "0 1");
	EXPECT_EQ(run("__COUNTER__", &messages), "0");
}

// Splices the chain of `inner` (with its stream markers) after the first
// token of `outer`, as #include does.
token *nested_chains(const char *outer, const char *inner)
{
	// The result runs: outer begin marker, a, inner begin marker, inner tokens, inner end marker,
	// then the rest of outer. list->next is a; the inner end marker takes over a's old successor
	// before a is pointed at the inner chain, and swapping the two stores would lose the rest of
	// outer.
	token *outer_end, *inner_end;
	token *list = tokenize_buffer(outer, strlen(outer), &outer_end);
	token *nested = tokenize_buffer(inner, strlen(inner), &inner_end);
	inner_end->next = list->next->next;
	list->next->next = nested;
	return list;
}

TEST_F(Preprocess, IncludeLevelFollowsStreamMarkers)
{
	reset_diagnostics();
	int before = include_level;
	// Between the inner markers __INCLUDE_LEVEL__ reads 1, and after the inner end marker it is
	// back to 0, giving "a 1 b 0".
	token *list = preprocess(nested_chains("a __INCLUDE_LEVEL__", "__INCLUDE_LEVEL__ b"));
	EXPECT_EQ(spell(list), "a 1 b 0");
	EXPECT_EQ(include_level, before);
}

TEST_F(Preprocess, UnterminatedConditionalAtStreamEnd)
{
	// A stream that ends with an open conditional: the innermost entry is
	// reported, the guard given up and skipping stops.
	token *end;
	const char text[] = "x y";
	token *list = tokenize_buffer(text, strlen(text), &end);
	token *entry = __alloc_token(0);
	entry->pos = test_position(0, 7, 3);
	entry->pos.type = TOKEN_COND_SKIPPED;
	stream *s = &input_streams[0];
	// Stream 0 is made to look as if it were inside that skipped group and still within its guard,
	// and false_nesting 1 makes x and y skipped.
	s->cond_stack = entry;
	s->outside_guard = 0;
	false_nesting = 1;
	reset_diagnostics();
	testing::internal::CaptureStderr();
	std::string out = spell(preprocess(list));
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "builtin:7:3: error: unterminated preprocessor conditional\n");
	// Everything is reset after the report: nothing was output, false_nesting is 0, the stack is
	// empty and the stream counts as outside its guard.
	EXPECT_EQ(out, "");
	EXPECT_EQ(false_nesting, 0);
	EXPECT_EQ(input_streams[0].cond_stack, nullptr);
	EXPECT_EQ(input_streams[0].outside_guard, 1);
}

TEST_F(Preprocess, SkippedGroupsDropTokensAndOrdinaryDirectives)
{
	// With false_nesting 1 from the start, a and b are dropped, the #define is not carried out and
	// the unknown "#foo" draws no error; the last run, with skipping off, shows Q was never
	// defined.
	false_nesting = 1;
	std::string messages;
	EXPECT_EQ(run("a\n#define Q 1\n#foo\nb", &messages), "");
	EXPECT_EQ(messages, "");
	false_nesting = 0;
	EXPECT_EQ(run("Q", &messages), "Q");
}

TEST_F(Preprocess, GuardVerdictAndMarking)
{
	// An empty file lies wholly inside its (absent) guard; any token does not.
	token *empty = tokenize(nullptr, "empty.h", -1, nullptr, nullptr);
	// A stream with no text gets verdict 3: nothing in it lies outside a guard.
	int nr = empty->pos.stream;
	preprocess(empty);
	EXPECT_EQ(input_streams[nr].guard_verdict, 3);

	const char text[] = "x";
	char path[] = "/tmp/corvel-pp-XXXXXX";
	// The one-byte file is rewound so tokenize reads it from the start; unlinking at once is
	// enough because the open descriptor still reads the data.
	int fd = mkstemp(path);
	ASSERT_GE(fd, 0);
	ASSERT_EQ(write(fd, text, 1), 1);
	lseek(fd, 0, SEEK_SET);
	unlink(path);
	token *one = tokenize(nullptr, "one.h", fd, nullptr, nullptr);
	close(fd);
	nr = one->pos.stream;
	EXPECT_EQ(spell(preprocess(one)), "x");
	// The single token x lies outside any guard, so the verdict is 0 and the stream is marked
	// outside.
	EXPECT_EQ(input_streams[nr].guard_verdict, 0);
	EXPECT_EQ(input_streams[nr].outside_guard, 1);

	// Marking keeps the candidate guard only while its #ifndef is open.
	ident *g = built_in_ident("GUARD_H");
	token ifndef = {};
	// Three fresh streams cover the cases: open.h with a recorded #ifndef keeps GUARD_H, closed.h
	// without one loses it, and done.h, already outside its guard, is left as it was.
	int open = init_stream(nullptr, "open.h", -1, nullptr);
	input_streams[open].guard_macro = g;
	input_streams[open].guard_ifndef = &ifndef;
	mark_outside_guard(open);
	EXPECT_EQ(input_streams[open].outside_guard, 1);
	EXPECT_EQ(input_streams[open].guard_macro, g);

	int closed = init_stream(nullptr, "closed.h", -1, nullptr);
	input_streams[closed].guard_macro = g;
	mark_outside_guard(closed);
	EXPECT_EQ(input_streams[closed].guard_macro, nullptr);

	int done = init_stream(nullptr, "done.h", -1, nullptr);
	input_streams[done].outside_guard = 1;
	input_streams[done].guard_macro = g;
	mark_outside_guard(done);
	EXPECT_EQ(input_streams[done].guard_macro, g);
}

TEST_F(Preprocess, PredefineFamily)
{
	int saved = standard;
	// PD_EMPTY with no format and PD_EMPTY2 with an empty string both give an empty body, shown as
	// "[ ]". The weak and strong calls build names from their formats, PD_WEAK_3 and PD_STRONG_X,
	// and each such macro expands to 1.
	predefine("PD_NUMBER", 0, "%d", 42);
	predefine("PD_EMPTY", 1, nullptr);
	predefine("PD_EMPTY2", 1, "%s", "");
	predefine("PD_IDENT", 1, "%s", "__ORDER_X__");
	predefine("PD_LONG", 1, "%s", std::string(300, 'q').c_str());
	predefine_weak("PD_WEAK_%d", 3);
	predefine_strong("PD_STRONG_%s", "X");
	predefine_weak("PD_WEAK_%d", 4);
	predefine_strong("PD_STRONG_%s", "Y");
	// predefine_nostd consults standard: under STANDARD_C99 pd_strict stays undefined and comes
	// out as itself, under STANDARD_GNU99 pd_gnu expands to 1.
	standard = STANDARD_C99;
	predefine_nostd("pd_strict");
	standard = STANDARD_GNU99;
	predefine_nostd("pd_gnu");
	standard = saved;
	std::string messages;
	EXPECT_EQ(run("PD_NUMBER [PD_EMPTY PD_EMPTY2] PD_IDENT PD_WEAK_3 PD_STRONG_X pd_strict pd_gnu",
	              &messages),
	          "42 [ ] __ORDER_X__ 1 1 pd_strict 1");
	EXPECT_EQ(messages, "");
	// A 300-character value comes back cut to 255 characters.
	EXPECT_EQ(run("PD_LONG", &messages), std::string(255, 'q'));

	// Unused, the weak one gives way silently; the normal one warns, with
	// the position of its value token. Once used, the weak one warns too.
	EXPECT_EQ(run("#define PD_WEAK_4 2\n#define PD_STRONG_Y 3\nPD_WEAK_4 PD_STRONG_Y", &messages),
	          "2 3");
	// The original definition of a predefined macro is reported at position 0:0 of stream 0, since
	// it came from no source line.
	EXPECT_EQ(messages, "builtin:2:9: warning: preprocessor token PD_STRONG_Y redefined\n"
	                    "builtin:0:0: this was the original definition\n");
	EXPECT_EQ(run("#define PD_WEAK_3 2\nPD_WEAK_3", &messages), "2");
	EXPECT_EQ(messages, "builtin:1:9: warning: preprocessor token PD_WEAK_3 redefined\n"
	                    "builtin:0:0: this was the original definition\n");
}

TEST_F(Preprocess, TokenListDifferent)
{
	struct row {
		const char *a, *b;
		int different;
	} rows[] = {
		{ "x 1 \"s\" 'c' +", "x  1 \"s\"   'c' +", 0 },
		{ "x", "y", 1 },     { "1", "1L", 1 },  { "\"s\"", "\"t\"", 1 }, { "'a'", "'b'", 1 },
		{ "+", "-", 1 },     { "x", "x y", 1 }, { "x y", "x", 1 },       { "\"ab\"", "\"a\"", 1 },
		{ "L'a'", "'a'", 1 }, { "", "", 0 },
	};
	// Spacing never matters; spelling, kind and length do: "1" and "1L" differ, "'a'" and "L'a'"
	// differ, and a longer list differs from its prefix whichever side is longer.
	for (const row &r : rows) {
		token *end;
		// The stream-end tokens become untaint tokens: same kind, equal.
		token *a = tokenize_buffer(r.a, strlen(r.a), &end)->next;
		end->pos.type = TOKEN_UNTAINT;
		token *b = tokenize_buffer(r.b, strlen(r.b), &end)->next;
		end->pos.type = TOKEN_UNTAINT;
		EXPECT_EQ(token_list_different(a, b), r.different) << r.a << " / " << r.b;
	}
	token *end;
	// a here is the stream-begin marker with the whole chain after it: a list equals itself,
	// differs from null, and two nulls are equal.
	token *a = tokenize_buffer("x", 1, &end);
	EXPECT_EQ(token_list_different(a, a), 0);
	EXPECT_EQ(token_list_different(a, nullptr), 1);
	EXPECT_EQ(token_list_different(nullptr, nullptr), 0);
}

TEST_F(Preprocess, DumpsReadBackAsTheSameMacros)
{
	// Here the third field holds the expected dump, and the output is "" because definitions alone
	// yield no tokens. The dump writes no blank after a comma in the parameter list, as "fmt,..."
	// shows, and an #undef'd macro is absent.
	const pp_case cases[] = {
		{ "#define E", "", "#define E\n" },
		{ "#define O 1 + 2", "", "#define O 1 + 2\n" },
		{ "#define G(x)x", "", "#define G(x)x\n" },
		{ "#define F(a,b) a ## b #a x", "", "#define F(a,b) a ## b #a x\n" },
		{ "#define V(fmt, ...) fmt , ## __VA_ARGS__", "", "#define V(fmt,...) fmt , ## __VA_ARGS__\n" },
		{ "#define W(args...) args", "", "#define W(args...) args\n" },
		{ "#define S \"a\" 'b' #", "", "#define S \"a\" 'b' #\n" },
		{ "#define A 1\n#define B 2\n#undef A", "", "#define B 2\n" },
	};
	for (const pp_case &c : cases) {
		SCOPED_TRACE(c.input);
		new_file_scope();
		// The macro table is emptied too, so the dump shows only what this row defined.
		macros = {};
		std::string messages;
		EXPECT_EQ(run(c.input, &messages), c.output);
		EXPECT_EQ(messages, "");
		testing::internal::CaptureStdout();
		dump_macro_definitions();
		EXPECT_EQ(testing::internal::GetCapturedStdout(), c.messages);
	}
}

TEST_F(Preprocess, UntaintAndDirectiveTokensNeverReachTheOutput)
{
	std::string messages;
	// A becomes B, and B followed by (1) is invoked as the function-like B, giving 1; the second A
	// becomes B with no "(", so B stays; after #undef A the last A is itself.
	std::string out = run("#define A B\n#define B(x) x\nA(1) A\n#undef A\nA", &messages);
	EXPECT_EQ(out, "1 B A");
	EXPECT_EQ(messages, "");
}

} // namespace

namespace {

// Strings that more than one token will share are immutable, so that
// joining adjacent strings in place can never change another token.
TEST_F(Preprocess, SharedStringRecordsAreImmutable)
{
	struct row {
		const char *input;
		bool shared;       // the first two tokens share one record
		bool immutable;    // the first token's record is immutable
	} rows[] = {
		{ "#define twice(x) x x\ntwice(\"s\")", true, true },
		{ "#define s2(x) #x #x\ns2(a)", true, true },
		{ "#define both(x) x x##y\nboth(\"s\")", true, true },
		{ "#define twice(x) x x\ntwice(__FILE__)", true, true },
		{ "#define twice(x) x x\n#define str(x) #x\ntwice(str(a))", true, true },
		{ "#define body \"b\" \"b\"\nbody", false, true },
		{ "#define once(x) x\nonce(\"s\") \"t\"", false, false },
		{ "#define s1(x) #x\ns1(a) \"t\"", false, false },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.input);
		new_file_scope();
		reset_diagnostics();
		testing::internal::CaptureStderr();
		token *end;
		// The whole chain is preprocessed and whatever it writes to stderr is discarded; only the
		// records of the first two output tokens matter.
		token *list = preprocess(tokenize_buffer(r.input, strlen(r.input), &end));
		testing::internal::GetCapturedStderr();
		// These asserts end the row before list->next or list->string is read when there are fewer
		// than two tokens or the first is not a string.
		ASSERT_NE(list, &eof_token_entry);
		ASSERT_NE(list->next, &eof_token_entry);
		ASSERT_EQ(token_type_of(list), TOKEN_STRING);
		// Pointer equality tells whether the two tokens share one record; the body row "b" "b"
		// shows two records can each be immutable without being shared.
		EXPECT_EQ(list->string == list->next->string, r.shared);
		EXPECT_EQ(bool(list->string->immutable), r.immutable);
	}
}

// A conditional directive inside an argument list warns only under
// -Wpedantic; an ordinary one always does.
TEST_F(Preprocess, ConditionalDirectiveInArgumentsWarnsOnlyWhenPedantic)
{
	const char *input = "#define id(x) x\nid(1\n#ifdef NOT_DEFINED\n2\n#endif\n3)";
	int saved = Wpedantic;
	std::string messages;
	Wpedantic = 0;
	EXPECT_EQ(run(input, &messages), "1 3");
	EXPECT_EQ(messages, "");
	new_file_scope();
	Wpedantic = 1;
	EXPECT_EQ(run(input, &messages), "1 3");
	EXPECT_EQ(messages, "builtin:3:1: warning: directive in macro's argument list\n"
	                    "builtin:5:1: warning: directive in macro's argument list\n");
	// Put back so later tests see the earlier setting.
	Wpedantic = saved;
}

// A line marker is a directive like any other: it is accepted and dropped.
TEST_F(Preprocess, LineMarkerIsDropped)
{
	std::string messages;
	EXPECT_EQ(run("# 33 \"other.c\" 1\nx", &messages), "x");
	EXPECT_EQ(messages, "");
}

} // namespace
