// The counts that keep the sizes of variably modified types, on arm64: the
// parser puts each count in the declaration list ahead of the symbol whose
// type reaches its array, and the check judges whether its size is
// constant. No object stands for its initial value while the body is
// checked, whatever is known of it then.
#include <string>

#include "driver/driver.h"
#include "target_state.h"

namespace {

struct ArrayCountTest : Arm64Test {
	int saved_vla = Wvla;

	void SetUp() override
	{
		Arm64Test::SetUp();
		reset_diagnostics();
		Wvla = 0;
	}
	void TearDown() override
	{
		Wvla = saved_vla;
		Arm64Test::TearDown();
	}

	// Parses and checks one function definition in a file scope of its
	// own; the messages go to *messages.
	static symbol *checked_function(const char *text, std::string *messages)
	{
		new_file_scope();
		testing::internal::CaptureStderr();
		symbol_list list = parse_declarations(text);
		evaluate_symbol_list(list);
		*messages = testing::internal::GetCapturedStderr();
		return first_entry(list);
	}

	// The names of the symbols each declaration statement of the body
	// declares, one statement after another: "p.dim1 | k a.dim1 a".
	static std::string declared_names(symbol *function)
	{
		std::string names;
		for (statement *stmt : function->ctype.base_type->statement->statements) {
			if (!stmt || stmt->type != STMT_DECLARATION || ptr_list_is_empty(stmt->declarations))
				continue;
			if (!names.empty())
				names += " |";
			for (symbol *sym : stmt->declarations)
				names += std::string(" ") + show_ident(sym->ident);
		}
		return names.empty() ? names : names.substr(1);
	}

	static symbol *local(symbol *function, const char *name)
	{
		for (symbol *sym : function->symbols)
			if (sym && sym->ident && show_ident(sym->ident) == std::string(name))
				return sym;
		return nullptr;
	}
};

struct order_row {
	const char *source;
	const char *names;
};

TEST_F(ArrayCountTest, CountsStandAheadOfTheirDeclaration)
{
	const order_row rows[] = {
		{ "static int f(int n) { int k = n, a[n]; return 0; }", "k a.dim1 a" },
		{ "static int f(int n) { int m[n][n + 1]; return 0; }", "m.dim1 m.dim2 m" },
		{ "static int f(int n) { int (*p[n])[n]; return 0; }", "p.dim1 p.dim2 p" },
		{ "static int f(int n) { int m[3][n]; return 0; }", "m.dim2 m" },
		// A typedef's sizes are counted at the typedef, not again where
		// it is used.
		{ "static int f(int n) { typedef int T[n]; T t, *u; return 0; }", "T.dim1 | t u" },
		// A parameter's on entry, outermost first.
		{ "static int f(int n, int a[n][n]) { int x; return 0; }", "a.dim1 a.dim2 | x" },
		// Plain integers need no count; static and extern objects, and
		// the parameters of a declared function type, are not counted.
		{ "static int f(int n) { int a[4]; static int s[n]; int g(int b[n]); return 0; }", "a | s" },
	};
	for (const order_row &row : rows) {
		std::string messages;
		symbol *function = checked_function(row.source, &messages);
		ASSERT_NE(function, nullptr) << row.source;
		EXPECT_EQ(declared_names(function), row.names) << row.source;
	}
}

struct judge_row {
	const char *size;
	bool constant;
	long long value;   // the array's length when constant
};

TEST_F(ArrayCountTest, NoObjectFoldsIntoTheSize)
{
	const judge_row rows[] = {
		{ "n",                false, 0 },
		// Assigned nowhere, yet a later pass of a loop could find it
		// changed; and a const object is no constant expression.
		{ "k",                false, 0 },
		{ "c",                false, 0 },
		{ "k + c",            false, 0 },
		{ "(n, 5)",           false, 0 },
		{ "5 * 2 + 1",        true,  11 },
		{ "sizeof(int) * 2",  true,  8 },
		{ "sizeof k",         true,  4 },
		{ "sizeof(int[n])",   false, 0 },
	};
	for (const judge_row &row : rows) {
		std::string text = std::string("static int f(int n) { const int c = 3; int k = 3; int a[") +
		                   row.size + "]; return sizeof a; }";
		std::string messages;
		symbol *function = checked_function(text.c_str(), &messages);
		ASSERT_NE(function, nullptr) << row.size;
		symbol *count = local(function, "a.dim1");
		ASSERT_NE(count, nullptr) << row.size;
		EXPECT_TRUE(count->flags & SYMBOL_COUNT_JUDGED) << row.size;
		EXPECT_EQ(bool(count->flags & SYMBOL_CONSTANT_COUNT), row.constant) << row.size;
		symbol *array = local(function, "a")->ctype.base_type;
		ASSERT_EQ(array->type, SYM_ARRAY) << row.size;
		if (row.constant) {
			ASSERT_EQ(array->array_size->type, EXPR_INTEGER) << row.size;
			EXPECT_EQ((long long)array->array_size->value, row.value) << row.size;
			EXPECT_EQ(array->bit_size, row.value * 32) << row.size;
		} else {
			EXPECT_EQ(array_count_symbol(array->array_size), count) << row.size;
			EXPECT_EQ(array->bit_size, -1) << row.size;
		}
		EXPECT_EQ(messages, "") << row.size;
	}
}

} // namespace
