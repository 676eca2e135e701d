// Initializers as parsed (before any checking against a type) and static
// assertions, on arm64. Each row is one initializer or assertion with every
// message it must print and the shape of the tree it built, written as a
// small text: a list is "{...}", entries separated by ", ", ".f=" a member
// designator, "[a...b]=" an index designator, a value its integer.
#include <string>

#include "driver/driver.h"
#include "target_state.h"

namespace {

std::string shape(expression *expr)
{
	if (!expr)
		return "<none>";
	switch (expr->type) {
	case EXPR_INIT_LIST: {
		std::string text = expr->brace_zero ? "{0:" : "{";
		const char *separator = "";
		for (expression *entry : expr->entries) {
			text += separator + shape(entry);
			separator = ", ";
		}
		return text + "}";
	}
	case EXPR_FIELD_DESIG:
		return "." + std::string(expr->field_ident->name) + "=" + shape(expr->field_init);
	case EXPR_INDEX_DESIG:
		return "[" + std::to_string(expr->index_first) + "..." + std::to_string(expr->index_last) +
		       "]=" + shape(expr->index_init);
	case EXPR_INTEGER:
		return std::to_string(expr->value);
	default:
		return "?";
	}
}

struct InitializerTest : Arm64Test {
};

enum : unsigned { OPT_UNIVERSAL = 0x1, OPT_NO_OLD_INITIALIZER = 0x2 };

struct row {
	const char *source;
	unsigned options;
	std::string messages;
	std::string shape;
};

TEST_F(InitializerTest, InitializerTrees)
{
	const row rows[] = {
		{ "5", 0, "", "5" },
		{ "{ 1, 2, }", 0, "", "{1, 2}" },
		{ "{ }", 0, "", "{}" },
		{ "{ 0 }", 0, "", "{0:0}" },
		{ "{ 0, }", 0, "", "{0}" },
		{ "{ 0 }", OPT_UNIVERSAL, "", "{0}" },
		{ "{ 00 }", 0, "", "{0}" },
		{ "{ { 1 }, { 2, 3 } }", 0, "", "{{1}, {2, 3}}" },
		{ "{ .a = 1, .b.c = 2 }", 0, "", "{.a=1, .b=.c=2}" },
		{ "{ [1] = 4, [2 ... 3] = 5 }", 0, "", "{[1...1]=4, [2...3]=5}" },
		{ "{ [0][1] = 7, .s[2] = 8 }", 0, "", "{[0...0]=[1...1]=7, .s=[2...2]=8}" },
		// A single index without "=" still designates.
		{ "{ [1] 5 }", 0, "1:7: warning: obsolete array initializer, use C99 syntax\n", "{[1...1]=5}" },
		{ "{ a: 1 }", 0, "1:3: warning: obsolete struct initializer, use C99 syntax\n", "{.a=1}" },
		{ "{ a: 1 }", OPT_NO_OLD_INITIALIZER, "", "{.a=1}" },
		{ "{ [5 ... 2] = 1 }", 0, "1:4: warning: nonsense array initializer index range\n",
		  "{[5...2]=1}" },
		{ "{ [-1 ... 2] = 1 }", 0, "1:4: warning: nonsense array initializer index range\n",
		  "{[-1...2]=1}" },
		// Member then index without "=": the chain has no value and is dropped.
		{ "{ .a[1] 2 }", 0,
		  "1:9: error: Expected = at end of initializer index\n1:9: error: got 2\n", "{}" },
		{ "{ [] = 1 }", 0,
		  "1:4: error: Expected constant expression\n"
		  "1:4: error: Expected } at end of initializer\n1:4: error: got ]\n",
		  "{}" },
		// Indexes that do not fit the designator are refused, not cut down.
		{ "{ [0x100000000] = 1, [2] = 3 }", 0, "1:4: error: index out of range\n", "{[2...2]=3}" },
		{ "{ [1 ... 0x80000000] = 1 }", 0, "1:10: error: index out of range\n", "{}" },
		// A chain without a value ends the list and is not kept.
		{ "{ 1, .a = }", 0, "", "{1}" },
		{ "{ 1 2 }", 0, "1:5: error: Expected } at end of initializer\n1:5: error: got 2\n", "{1}" },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.source);
		reset_diagnostics();
		Wuniversal_initializer = (r.options & OPT_UNIVERSAL) != 0;
		Wold_initializer = !(r.options & OPT_NO_OLD_INITIALIZER);
		testing::internal::CaptureStderr();
		expression *init = nullptr;
		parse_initializer_value(&init, source_tokens(r.source));
		std::string messages = without_file_name(testing::internal::GetCapturedStderr());
		Wuniversal_initializer = 0;
		Wold_initializer = 1;
		EXPECT_EQ(messages, r.messages);
		EXPECT_EQ(shape(init), r.shape);
	}
}

TEST_F(InitializerTest, EmptyInitializerLeavesSlotEmpty)
{
	reset_diagnostics();
	expression *init = nullptr;
	token *first = source_tokens(";");
	EXPECT_EQ(parse_initializer_value(&init, first), first);
	EXPECT_EQ(init, nullptr);
}

using InitializerDeathTest = InitializerTest;

TEST_F(InitializerDeathTest, NestingHasALimit)
{
	std::string text(MAX_EXPRESSION_DEPTH + 1, '{');
	text += std::string(MAX_EXPRESSION_DEPTH + 1, '}');
	EXPECT_EXIT(
		{
			reset_diagnostics();
			expression *init = nullptr;
			parse_initializer_value(&init, source_tokens(text.c_str()));
			exit(0);
		},
		testing::ExitedWithCode(1), "initializer nested too deeply");
}

TEST_F(InitializerTest, StaticAssertions)
{
	struct assertion_row {
		const char *source;
		std::string messages;
	};
	const assertion_row rows[] = {
		{ "_Static_assert(1, \"fine\");", "" },
		{ "_Static_assert(1);", "" },
		{ "_Static_assert(2 > 3, \"too small\");", "1:18: error: static assertion failed: too small\n" },
		{ "_Static_assert(0);", "1:16: error: static assertion failed\n" },
		// The message text is an argument, never a format.
		{ "_Static_assert(0, \"%s %d\");", "1:16: error: static assertion failed: %s %d\n" },
		// Without its string the condition is not checked.
		{ "_Static_assert(0, 1);",
		  "1:19: error: string literal expected for _Static_assert()\n" },
		{ "_Static_assert();",
		  "1:16: error: Expected constant expression\n" },
		{ "_Static_assert 1;",
		  "1:16: error: Expected ( after _Static_assert\n1:16: error: got 1\n" },
		{ "_Static_assert(0, \"m\") int",
		  "1:24: error: Expected ; after _Static_assert()\n1:24: error: got int\n"
		  "1:16: error: static assertion failed: m\n" },
	};
	for (const assertion_row &r : rows) {
		SCOPED_TRACE(r.source);
		reset_diagnostics();
		testing::internal::CaptureStderr();
		parse_static_assertion(source_tokens(r.source), nullptr);
		EXPECT_EQ(without_file_name(testing::internal::GetCapturedStderr()), r.messages);
	}
}

} // namespace
