// Declarations parsed by external_declaration on arm64 (LP64), inside a
// block scope so that file-scope linkage bits stay out of the type texts.
// Each row is a declaration and the type text (show_typename) of the
// symbol named `x`, worked out from the C declarator rules and the type
// printer's layout: qualifiers follow their type, pointers bind to the
// left of the name, suffixes to its right.
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "target_state.h"

namespace {

struct DeclarationTest : Arm64Test {
	void SetUp() override
	{
		Arm64Test::SetUp();
		reset_diagnostics();
		new_file_scope();
		push_block_scope();
	}
	void TearDown() override
	{
		pop_block_scope();
		TargetStateTest::TearDown();
	}

	// Parses the whole text and returns the ordinary or typedef symbol
	// named `name`; the messages go to *messages.
	symbol *declare(const char *text, const char *name, std::string *messages = nullptr)
	{
		testing::internal::CaptureStderr();
		parse_all(text);
		std::string captured = testing::internal::GetCapturedStderr();
		if (messages)
			*messages = captured;
		return lookup_symbol(built_in_ident(name), NS_ORDINARY | NS_TYPENAME);
	}
	static void parse_all(const char *text)
	{
		parse_declarations(text);
	}
};

TEST_F(DeclarationTest, TypeTexts)
{
	struct row {
		const char *source;
		const char *text;
	} rows[] = {
		// Specifier words.
		{ "unsigned x;", "unsigned int x" },
		{ "long double x;", "long double x" },
		{ "double long x;", "long double x" },
		{ "signed char x;", "signed char x" },
		{ "char x;", "char x" },
		{ "short int x;", "short x" },
		{ "signed x;", "signed int x" },
		{ "long x;", "long x" },
		{ "long long x;", "long long x" },
		{ "unsigned long long int x;", "unsigned long long x" },
		{ "int long unsigned x;", "unsigned long x" },
		{ "__int128 x;", "__int128 x" },
		{ "unsigned __int128 x;", "unsigned __int128 x" },
		{ "float x;", "float x" },
		{ "_Bool x;", "bool x" },
		// Qualifiers follow the type they qualify.
		{ "const int x;", "int const x" },
		{ "volatile int const x;", "int const volatile x" },
		{ "const char *x;", "char const *x" },
		{ "char *const x;", "char *const x" },
		{ "int *const *x;", "int *const *x" },
		// Pointers, arrays and functions.
		{ "int *x;", "int *x" },
		{ "int x[10];", "int x[10]" },
		{ "int x[3][4];", "int x[3][4]" },
		{ "int *x[3];", "int *x[3]" },
		{ "int (*x)[4];", "int ( *x )[4]" },
		{ "int *(*x)[2];", "int *( *x )[2]" },
		{ "int (*x)(void);", "int ( *x )( ... )" },
		{ "int (x);", "int x" },
		{ "int (((x)));", "int x" },
		// A function declaration is extern unless it is static.
		{ "void (*x(int, void (*)(int)))(int);", "void ( *extern x( ... ) )( ... )" },
		{ "static int x;", "int static x" },
		// Typedef names.
		{ "typedef int T; T x;", "int [usertype] x" },
		{ "typedef int *P; const P x;", "int *const [usertype] x" },
		{ "typedef char T; unsigned x, T;", "unsigned int x" },
		{ "__typeof__(int *) x;", "int *x" },
	};
	for (const row &r : rows) {
		std::string messages;
		symbol *x = declare(r.source, "x", &messages);
		ASSERT_NE(x, nullptr) << r.source;
		EXPECT_STREQ(show_typename(x), r.text) << r.source;
		EXPECT_EQ(messages, "") << r.source;
	}
}

// After a typedef of T, `unsigned T;` declares a variable T.
TEST_F(DeclarationTest, TypedefNameAfterUnsignedIsTheDeclaredName)
{
	symbol *t = declare("typedef int T; unsigned T;", "T");
	ASSERT_NE(t, nullptr);
	EXPECT_EQ(t->ns, unsigned(NS_ORDINARY));
	EXPECT_EQ(t->ctype.base_type, &uint_ctype);
}

TEST_F(DeclarationTest, ParameterLists)
{
	struct row {
		const char *source;
		int count;
		bool variadic;
	} rows[] = {
		{ "int x(void);", 0, false },
		{ "int x();", 0, false },
		{ "int x(int, char);", 2, false },
		{ "int x(int a, ...);", 1, true },
		{ "int x(a, b, c);", 3, false },
	};
	for (const row &r : rows) {
		symbol *x = declare(r.source, "x");
		ASSERT_NE(x, nullptr) << r.source;
		symbol *fn = x->ctype.base_type;
		ASSERT_EQ(fn->type, SYM_FUNCTION) << r.source;
		EXPECT_EQ(ptr_list_size(fn->arguments), r.count) << r.source;
		EXPECT_EQ(bool(fn->flags & SYMBOL_VARIADIC), r.variadic) << r.source;
	}
	// Names of an identifier list have no type yet.
	symbol *x = declare("int x(a);", "x");
	EXPECT_EQ(first_entry(x->ctype.base_type->arguments)->ctype.base_type, &incomplete_ctype);
}

// The alignment asked for before a `*` is the declared pointer's.
TEST_F(DeclarationTest, AlignmentStaysWithTheDeclaredObject)
{
	const char *sources[] = {
		"_Alignas(16) char *x;",
		"char _Alignas(16) *x;",
		"_Alignas(long double) char *x;",
		"__attribute__((aligned(16))) char *x;",
		"char __attribute__((aligned(16))) *x;",
		"char *__attribute__((aligned(16))) x;",
	};
	for (const char *source : sources) {
		symbol *x = declare(source, "x");
		ASSERT_NE(x, nullptr) << source;
		EXPECT_EQ(x->ctype.alignment, 16u) << source;
		EXPECT_STREQ(show_typename(x), "char *x") << source;
	}
}

// The alignment of a typedef's type is the pointed-to type's, not the
// pointer's.
TEST_F(DeclarationTest, TypedefAlignmentStaysWithThePointee)
{
	symbol *x = declare("typedef int __attribute__((aligned(16))) A; A *x;", "x");
	ASSERT_NE(x, nullptr);
	EXPECT_EQ(x->ctype.alignment, 0u);
	symbol *y = declare("typedef int __attribute__((aligned(16))) A; A y;", "y");
	ASSERT_NE(y, nullptr);
	EXPECT_EQ(y->ctype.alignment, 16u);
}

// Symbol modifiers go to the symbol; the pointer of `static int *x` is
// not static.
TEST_F(DeclarationTest, SymbolModifiersStayOffTheType)
{
	symbol *x = declare("static inline int *x;", "x");
	ASSERT_NE(x, nullptr);
	EXPECT_EQ(x->ctype.modifiers & (MOD_STATIC | MOD_INLINE), MOD_STATIC | MOD_INLINE);
	EXPECT_EQ(x->ctype.base_type->type, SYM_POINTER);
	EXPECT_EQ(x->ctype.base_type->ctype.modifiers, 0u);
}

// A nesting depth past the limit ends the run with a message instead of
// overflowing the stack, through every path of recursion.
TEST_F(DeclarationTest, DeepDeclaratorsEndTheRun)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	auto repeated = [](const char *piece, int count) {
		std::string text;
		for (int i = 0; i < count; i++)
			text += piece;
		return text;
	};
	const int deep = 100000;
	const std::string sources[] = {
		"int " + repeated("(", deep) + "x;",
		"int x" + repeated("(int (*)", deep) + ";",
		repeated("typeof(", deep) + "int" + repeated(")", deep) + " x;",
		repeated("_Alignas(", deep) + "int" + repeated(")", deep) + " int x;",
	};
	for (const std::string &source : sources)
		EXPECT_EXIT(parse_all(source.c_str()), testing::ExitedWithCode(1),
		            "error: declarator too deeply nested");
	// Below the limit nothing is reported.
	std::string messages;
	symbol *x = declare(("int " + repeated("(", 150) + "x" + repeated(")", 150) + ";").c_str(), "x",
	                    &messages);
	ASSERT_NE(x, nullptr);
	EXPECT_STREQ(show_typename(x), "int x");
	EXPECT_EQ(messages, "");
}

// debug_symbol names symbols by creation number: consecutive symbols get
// consecutive numbers, built-in types 0.
TEST_F(DeclarationTest, DebugSymbolDump)
{
	int stream = test_file_stream("t.c");
	symbol *ptr = alloc_symbol(test_position(stream, 2, 9), SYM_POINTER);
	symbol *node = alloc_symbol(test_position(stream, 3, 5), SYM_NODE);
	node->ident = built_in_ident("p");
	node->ctype.base_type = ptr;
	node->ctype.modifiers = MOD_CONST;
	node->ctype.alignment = 8;
	node->bit_size = 64;
	ptr->ctype.base_type = &int_ctype;

	testing::internal::CaptureStderr();
	debug_symbol(node);
	std::string dump = testing::internal::GetCapturedStderr();

	size_t hash = dump.find('#');
	ASSERT_NE(hash, std::string::npos);
	long number = strtol(dump.c_str() + hash + 1, nullptr, 10);
	EXPECT_GT(number, 1);
	std::string expected = "node 64:8 const p (as: ) #" + std::to_string(number) + " (t.c:3:5) \n" +
	                       "  ptr.  0:0 <noident> (as: ) #" + std::to_string(number - 1) +
	                       " (t.c:2:9) \n";
	EXPECT_EQ(dump.substr(0, expected.size()), expected);
	std::string rest = dump.substr(expected.size());
	EXPECT_EQ(rest.substr(0, 12), "    base 32:");
	EXPECT_NE(rest.find(" #0 (builtin:"), std::string::npos);
	// int, then its abstract base (a record of kind 0), one step further in.
	EXPECT_NE(rest.find(") int\n      none  0:0 <noident> (as: ) #0 (builtin:0:0) abstract int\n"),
	          std::string::npos);
	EXPECT_EQ(rest.substr(rest.size() - 15), ") abstract int\n");
}

TEST_F(DeclarationTest, DebugSymbolTagsKeywords)
{
	symbol *keyword = lookup_symbol(built_in_ident("typedef"), NS_TYPENAME);
	ASSERT_NE(keyword, nullptr);
	testing::internal::CaptureStderr();
	debug_symbol(keyword);
	std::string dump = testing::internal::GetCapturedStderr();
	EXPECT_EQ(dump.substr(0, 8), "kwrd  0:");
	EXPECT_NE(dump.find(" typedef (as: )"), std::string::npos);
}

} // namespace
