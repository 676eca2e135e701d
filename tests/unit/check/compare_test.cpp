// describe_type_mismatch on pairs of declared types, on arm64 (LP64). Each
// row declares `a` and `b` in a fresh block scope and names the reason the
// comparison must give (none for compatible types), worked out from the
// comparison rules: typedefs, objects and enums are transparent, base
// types compare underlying base, then rank, then signedness and
// qualifiers; pointers compare their own qualifiers and then their
// targets; arrays ignore their sizes; functions compare variadic flags,
// parameter lists (top-level parameter qualifiers ignored) and returns;
// structs and unions compare by tag.
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "target_state.h"

namespace {

struct CompareTest : Arm64Test {
	void SetUp() override
	{
		Arm64Test::SetUp();
		reset_diagnostics();
		new_file_scope();
	}

	static symbol *lookup(const char *name)
	{
		symbol *sym = lookup_symbol(built_in_ident(name), NS_ORDINARY);
		return sym ? examine_type_size(sym) : nullptr;
	}

	// Declares the row's text in a block scope of its own and compares
	// `a` with `b`, and `b` with `a` into *reverse; the messages go to
	// *messages.
	static std::string compare(const char *text, uint64_t extra, std::string *messages,
	                           std::string *reverse = nullptr)
	{
		push_block_scope();
		testing::internal::CaptureStderr();
		parse_declarations(text);
		symbol *a = lookup("a"), *b = lookup("b");
		std::string forward = "(no symbols)";
		if (a && b) {
			const char *reason = describe_type_mismatch(&a->ctype, &b->ctype, extra, extra);
			forward = reason ? reason : "";
			if (reverse) {
				reason = describe_type_mismatch(&b->ctype, &a->ctype, extra, extra);
				*reverse = reason ? reason : "";
			}
		}
		*messages = testing::internal::GetCapturedStderr();
		pop_block_scope();
		return forward;
	}
};

constexpr uint64_t QUALIFIERS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT;

struct mismatch_row {
	const char *source;
	uint64_t extra;   // given to both sides
	const char *reason;   // "" for compatible
};

const mismatch_row mismatch_rows[] = {
	// Base types.
	{ "int a; int b;",                        0, "" },
	{ "int a; signed int b;",                 0, "" },
	// Plain char is unsigned on arm64.
	{ "char a; unsigned char b;",             0, "" },
	{ "char a; signed char b;",               0, "different signedness" },
	{ "int a; unsigned b;",                   0, "different signedness" },
	{ "signed char a; unsigned char b;",      0, "different signedness" },
	{ "int a; long b;",                       0, "different type sizes" },
	{ "long a; long long b;",                 0, "different type sizes" },
	{ "_Bool a; char b;",                     0, "different type sizes" },
	{ "float a; double b;",                   0, "different type sizes" },
	{ "double a; long double b;",             0, "different type sizes" },
	{ "int a; float b;",                      0, "different base types" },
	{ "long a; double b;",                    0, "different base types" },
	// Qualifiers at the top level, and the extra words that cancel them.
	{ "const int a; int b;",                  0, "different modifiers" },
	{ "const int a; int b;",                  MOD_CONST, "" },
	{ "volatile int a; const int b;",         QUALIFIERS, "" },
	{ "const unsigned a; int b;",             MOD_CONST, "different signedness" },
	// Typedef names are transparent.
	{ "typedef int T; T a; int b;",           0, "" },
	{ "typedef const int T; T a; int b;",     0, "different modifiers" },
	{ "typedef unsigned T; T a; int b;",      0, "different signedness" },
	// Pointers: qualifiers of the target count below the pointer, whatever
	// the extra words say.
	{ "int *a; int *b;",                      0, "" },
	{ "int *a; const int *b;",                0, "different modifiers" },
	{ "int *a; const int *b;",                QUALIFIERS, "different modifiers" },
	{ "int *const a; int *b;",                MOD_CONST, "" },
	{ "int *a; double *b;",                   0, "different base types" },
	{ "int *a; long *b;",                     0, "different type sizes" },
	{ "int *a; unsigned *b;",                 0, "different signedness" },
	{ "struct s; struct s *a; int **b;",      0, "different base types" },
	{ "void *a; int *b;",                     0, "different base types" },
	{ "int **a; int **b;",                    0, "" },
	{ "int **a; int *const *b;",              0, "different modifiers" },
	{ "int __attribute__((address_space(1))) *a; int *b;", 0, "different address spaces" },
	// Arrays: the sizes do not matter, the elements do.
	{ "int a[3]; int b[4];",                  0, "" },
	{ "int a[3]; long b[3];",                 0, "different type sizes" },
	{ "int a[2][3]; int b[2][5];",            0, "" },
	{ "int *a[3]; int b[3];",                 0, "different base types" },
	// Structs and unions compare by tag.
	{ "struct s { int x; } a; struct s b;",   0, "" },
	{ "struct s1 { int x; } a; struct s2 { int x; } b;", 0, "different base types" },
	{ "struct { int x; } a; struct { int x; } b;", 0, "different base types" },
	{ "typedef struct { int x; } T; T a; T b;", 0, "" },
	{ "typedef struct { int x; } T; typedef struct { int x; } U; T a; U b;", 0,
	  "different base types" },
	{ "struct s { int x; } a; union u { int x; } b;", 0, "different base types" },
	{ "struct s *a; struct s *b;",            0, "" },
	// Functions: counts, variadic flags, parameters, return types.
	{ "int (*a)(int); int (*b)(int);",        0, "" },
	{ "int (*a)(int); int (*b)(int, int);",   0, "different argument counts" },
	{ "int (*a)(int, int); int (*b)(int);",   0, "different argument counts" },
	{ "int (*a)(int); int (*b)(const int);",  0, "" },
	{ "int (*a)(int *); int (*b)(const int *);", 0,
	  "incompatible argument 1 (different modifiers)" },
	{ "int (*a)(int); int (*b)(long);",       0, "incompatible argument 1 (different type sizes)" },
	{ "int (*a)(int, signed char); int (*b)(int, unsigned char);", 0,
	  "incompatible argument 2 (different signedness)" },
	{ "int (*a)(int, ...); int (*b)(int);",   0, "incompatible variadic arguments" },
	{ "int (*a)(int[]); int (*b)(int *);",    0, "" },
	{ "int (*a)(int[4]); int (*b)(long *);",  0, "incompatible argument 1 (different type sizes)" },
	{ "int (*a)(int (int)); int (*b)(int (*)(int));", 0, "" },
	{ "int (*a)(void); long (*b)(void);",     0, "different type sizes" },
	{ "int (*a)(void); unsigned (*b)(void);", 0, "different signedness" },
	// A declaration without a prototype says nothing of the parameters: a
	// prototype matches it when it takes each argument as a call without
	// prototype passes it (promoted, no variable part). Returns still count.
	{ "int (*a)(); int (*b)();",              0, "" },
	{ "int (*a)(); int (*b)(void);",          0, "" },
	{ "int (*a)(); int (*b)(int, double, char *);", 0, "" },
	{ "int (*a)(); int (*b)(unsigned, long, short *);", 0, "" },
	{ "int (*a)(); int (*b)(char);",          0, "incompatible argument 1 (different type sizes)" },
	{ "int (*a)(); int (*b)(int, short);",    0, "incompatible argument 2 (different type sizes)" },
	{ "int (*a)(); int (*b)(unsigned char);", 0, "incompatible argument 1 (different type sizes)" },
	{ "int (*a)(); int (*b)(_Bool);",         0, "incompatible argument 1 (different type sizes)" },
	{ "int (*a)(); int (*b)(double, float);", 0, "incompatible argument 2 (different type sizes)" },
	{ "int (*a)(); int (*b)(int, ...);",      0, "incompatible variadic arguments" },
	{ "int (*a)(); long (*b)(int);",          0, "different type sizes" },
	// An argument reason inside an argument reason.
	{ "int (*a)(int, int (*)(char)); int (*b)(int, int (*)(short));", 0,
	  "incompatible argument 2 (incompatible argument 1 (different type sizes))" },
	// Enums compare as their underlying integer type.
	{ "enum e { E = -1 } a; enum e b;",       0, "" },
	{ "enum e { E = -1 } a; long b;",         0, "different type sizes" },
};

TEST_F(CompareTest, ReasonTable)
{
	for (const mismatch_row &row : mismatch_rows) {
		std::string messages;
		EXPECT_EQ(compare(row.source, row.extra, &messages), row.reason)
			<< row.source << " extra " << row.extra;
		EXPECT_EQ(messages, "") << row.source;
	}
}

// Every reason of the table is the same in both directions.
TEST_F(CompareTest, ReasonsAreSymmetric)
{
	for (const mismatch_row &row : mismatch_rows) {
		std::string messages, reverse;
		compare(row.source, row.extra, &messages, &reverse);
		EXPECT_EQ(reverse, row.reason) << row.source << " extra " << row.extra;
	}
}

// A reason nested three deep does not fit the 80-byte buffer: it is cut at
// 79 characters instead of running past the buffer.
TEST_F(CompareTest, LongArgumentReasonIsCut)
{
	std::string messages;
	std::string reason = compare(
		"int (*a)(int (*)(int (*)(int))); int (*b)(int (*)(int (*)(long)));", 0, &messages);
	std::string full = "incompatible argument 1 (incompatible argument 1 "
	                   "(incompatible argument 1 (different type sizes)))";
	EXPECT_EQ(reason, full.substr(0, 79));
	EXPECT_EQ(messages, "");
}

// The reason buffer is shared: a later argument reason replaces an earlier
// one, so a caller keeps a copy.
TEST_F(CompareTest, ArgumentReasonIsOverwritten)
{
	std::string messages;
	push_block_scope();
	testing::internal::CaptureStderr();
	symbol_list list{};
	token *tok = source_tokens("int (*a)(int); int (*b)(long); int (*c)(double *); int (*d)(int *);");
	while (token_type_of(tok) != TOKEN_END_OF_INPUT)
		tok = external_declaration(tok, &list, nullptr);
	symbol *a = lookup("a"), *b = lookup("b"), *c = lookup("c"), *d = lookup("d");
	const char *first = describe_type_mismatch(&a->ctype, &b->ctype, 0, 0);
	std::string kept = first;
	const char *second = describe_type_mismatch(&c->ctype, &d->ctype, 0, 0);
	testing::internal::GetCapturedStderr();
	pop_block_scope();
	EXPECT_EQ(kept, "incompatible argument 1 (different type sizes)");
	EXPECT_STREQ(second, "incompatible argument 1 (different base types)");
	EXPECT_EQ(first, second);
}

} // namespace

namespace {

// Checks each file-scope symbol of the text against its earlier
// declarations, as the symbol walk does, and returns the messages.
std::string check_file_scope(const char *text, int wdecl, std::string *stream)
{
	int saved = Wdecl;
	Wdecl = wdecl;
	testing::internal::CaptureStderr();
	symbol_list list{};
	token *tok = source_tokens(text);
	*stream = stream_name(tok->pos.stream);
	while (token_type_of(tok) != TOKEN_END_OF_INPUT)
		tok = external_declaration(tok, &list, nullptr);
	for (symbol *sym : list)
		check_redeclarations(sym);
	Wdecl = saved;
	return testing::internal::GetCapturedStderr();
}

const char undeclared_source[] = "int x;\n"
                                 "static int y;\n"
                                 "int main;\n"
                                 "int z;\n"
                                 "int z;\n";

} // namespace

// Symbols of external linkage stay bound for the rest of the process, so
// each check runs in a fresh copy of the test program, which exits 0 when
// the messages are the expected ones.
void expect_file_scope_messages(int wdecl, bool warns)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			std::string stream;
			std::string got = check_file_scope(undeclared_source, wdecl, &stream);
			std::string want;
			if (warns)
				want = stream + ":1:5: warning: symbol 'x' was not declared. Should it be static?\n" +
				       stream + ":4:5: warning: symbol 'z' was not declared. Should it be static?\n";
			if (got != want) {
				fprintf(stderr, "got:\n%s\nwanted:\n%s", got.c_str(), want.c_str());
				exit(1);
			}
			exit(0);
		},
		testing::ExitedWithCode(0), "");
}

// A file-scope symbol with external linkage and no earlier declaration is
// reported under -Wdecl, except main; a static one or a redeclaration is
// not.
TEST_F(CompareTest, UndeclaredExternalSymbolWarns)
{
	expect_file_scope_messages(1, true);
}

TEST_F(CompareTest, UndeclaredExternalSymbolQuietWithoutWdecl)
{
	expect_file_scope_messages(0, false);
}
