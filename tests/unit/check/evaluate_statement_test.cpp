// The statement and initializer checks on arm64 (LP64, 32-bit int): the
// default promotions of arguments without a parameter, the finished
// positions of braced initializers, and the flags read from asm constraint
// strings. Expected types and offsets are C's (6.5.2.2p6 promotions, the
// struct layout gcc gives the same declarations); expected flags follow
// the constraint letters one by one.
#include <cstring>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "target_state.h"

namespace {

struct EvaluateStatementTest : Arm64Test {
	void SetUp() override
	{
		Arm64Test::SetUp();
		reset_diagnostics();
		new_file_scope();
	}

	// Parses and checks the text; the messages go to *messages.
	static void check(const char *text, std::string *messages)
	{
		testing::internal::CaptureStderr();
		symbol_list list = parse_declarations(text);
		evaluate_symbol_list(list);
		*messages = testing::internal::GetCapturedStderr();
	}

	static symbol *lookup(const char *name)
	{
		return lookup_symbol(built_in_ident(name), NS_ORDINARY);
	}
};

// The argument at `index` (from 0) of the call that is the first
// statement of t().
expression *argument_of_t(int index)
{
	symbol *t = EvaluateStatementTest::lookup("t");
	if (!t || !t->ctype.base_type || !t->ctype.base_type->statement)
		return nullptr;
	statement *body = t->ctype.base_type->statement;
	statement *first = first_entry(body->statements);
	if (!first || first->type != STMT_EXPRESSION || first->expression->type != EXPR_FUNC_CALL)
		return nullptr;
	return entry_at(first->expression->arguments, index);
}

symbol *strip(symbol *type)
{
	while (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	return type;
}

struct promotion_row {
	const char *declaration;   // declares what the argument uses
	const char *argument;      // passed after the one named parameter
	symbol *promoted;          // the type the argument is cast to; none: no cast
};

TEST_F(EvaluateStatementTest, DefaultPromotions)
{
	const promotion_row rows[] = {
		// declaration                          argument  passed as
		{ "static float x;",                    "x",      &double_ctype },
		{ "static char x;",                     "x",      &int_ctype },
		{ "static signed char x;",              "x",      &int_ctype },
		{ "static unsigned char x;",            "x",      &int_ctype },
		{ "static short x;",                    "x",      &int_ctype },
		{ "static unsigned short x;",           "x",      &int_ctype },
		{ "static _Bool x;",                    "x",      &int_ctype },
		{ "static struct { int f : 3; } y;",    "y.f",    &int_ctype },
		{ "static int x;",                      "x",      nullptr },
		{ "static unsigned int x;",             "x",      nullptr },
		{ "static long x;",                     "x",      nullptr },
		{ "static double x;",                   "x",      nullptr },
		{ "static long double x;",              "x",      nullptr },
	};
	for (const promotion_row &row : rows) {
		new_file_scope();
		std::string text = std::string(row.declaration) +
		                   "\nstatic int g(int, ...);\nstatic void t(void) { g(0, " + row.argument +
		                   "); }\n";
		std::string messages;
		check(text.c_str(), &messages);
		SCOPED_TRACE(row.declaration);
		EXPECT_EQ(messages, "");
		expression *arg = argument_of_t(1);
		ASSERT_NE(arg, nullptr);
		if (row.promoted) {
			EXPECT_EQ(arg->type, EXPR_CAST_IMPLICIT);
			EXPECT_EQ(arg->ctype, row.promoted);
		} else {
			EXPECT_NE(arg->type, EXPR_CAST_IMPLICIT);
		}
	}
}

TEST_F(EvaluateStatementTest, NullPointerArgumentBecomesVoidPointer)
{
	std::string messages;
	check("static int g(int, ...);\nstatic void t(void) { g(0, (void *)0); }\n", &messages);
	EXPECT_EQ(messages, "");
	expression *arg = argument_of_t(1);
	ASSERT_NE(arg, nullptr);
	EXPECT_EQ(arg->type, EXPR_CAST_IMPLICIT);
	EXPECT_EQ(arg->ctype, &ptr_ctype);
}

TEST_F(EvaluateStatementTest, ArrayArgumentDecays)
{
	std::string messages;
	check("static int a[4];\nstatic int g(int, ...);\nstatic void t(void) { g(0, a); }\n",
	      &messages);
	EXPECT_EQ(messages, "");
	expression *arg = argument_of_t(1);
	ASSERT_NE(arg, nullptr);
	symbol *type = strip(arg->ctype);
	ASSERT_NE(type, nullptr);
	EXPECT_EQ(type->type, SYM_POINTER);
}

TEST_F(EvaluateStatementTest, ArrayParameterBecomesPointer)
{
	std::string messages;
	check("static void f(int a[3]) { }\n", &messages);
	EXPECT_EQ(messages, "");
	symbol *f = lookup("f");
	ASSERT_NE(f, nullptr);
	symbol *param = first_entry(f->ctype.base_type->arguments);
	ASSERT_NE(param, nullptr);
	symbol *type = strip(param->ctype.base_type);
	ASSERT_NE(type, nullptr);
	EXPECT_EQ(type->type, SYM_POINTER);
	EXPECT_EQ(strip(type->ctype.base_type), &int_ctype);
	EXPECT_EQ(param->bit_size, 64);
	// A second adjustment finds a pointer and leaves it alone.
	adjust_parameter_types(f->ctype.base_type);
	EXPECT_EQ(strip(param->ctype.base_type), type);
}

// One finished entry: its byte offset, count, and either an integer value
// or one nested entry.
struct position_row {
	uint32_t offset;
	int32_t count;
	int value;                  // the integer, when there is no nested entry
	uint32_t inner_offset;      // the nested entry's offset; ~0u: none
	int inner_value;
};

void expect_positions(const char *name, const std::vector<position_row> &rows)
{
	SCOPED_TRACE(name);
	symbol *sym = EvaluateStatementTest::lookup(name);
	ASSERT_NE(sym, nullptr);
	expression *list = sym->initializer;
	ASSERT_NE(list, nullptr);
	ASSERT_EQ(list->type, EXPR_INIT_LIST);
	std::vector<expression *> entries;
	for (expression *entry : list->entries)
		if (entry)
			entries.push_back(entry);
	ASSERT_EQ(entries.size(), rows.size());
	for (size_t i = 0; i < rows.size(); i++) {
		const position_row &row = rows[i];
		expression *entry = entries[i];
		ASSERT_EQ(entry->type, EXPR_POS);
		EXPECT_EQ(entry->pos_offset, row.offset);
		EXPECT_EQ(entry->pos_count, row.count);
		expression *value = entry->pos_value;
		if (row.inner_offset != ~0u) {
			ASSERT_EQ(value->type, EXPR_POS);
			EXPECT_EQ(value->pos_offset, row.inner_offset);
			EXPECT_EQ(value->pos_count, 1);
			value = value->pos_value;
			ASSERT_EQ(value->type, EXPR_INTEGER);
			EXPECT_EQ(int(value->value), row.inner_value);
		} else {
			ASSERT_EQ(value->type, EXPR_INTEGER);
			EXPECT_EQ(int(value->value), row.value);
		}
	}
}

constexpr uint32_t NONE = ~0u;

TEST_F(EvaluateStatementTest, BraceElisionFillsInnerMembersInOrder)
{
	std::string messages;
	check("static struct { struct { int a, b; } in; int c; } s = { 1, 2, 3 };\n", &messages);
	EXPECT_NE(messages.find("missing braces around initializer"), std::string::npos);
	// in.a at 0, in.b at 4, c at 8.
	expect_positions("s", {
		{ 0, 1, 0, 0, 1 },
		{ 0, 1, 0, 4, 2 },
		{ 8, 1, 3, NONE, 0 },
	});
}

TEST_F(EvaluateStatementTest, IndexRangesAndPositionalAdvance)
{
	std::string messages;
	check("static int a[6] = { [1 ... 2] = 5, 6, [5] = 7 };\n", &messages);
	EXPECT_EQ(messages, "");
	expect_positions("a", {
		{ 4, 2, 5, NONE, 0 },
		{ 12, 1, 6, NONE, 0 },
		{ 20, 1, 7, NONE, 0 },
	});
}

TEST_F(EvaluateStatementTest, FieldDesignatorThenNextMember)
{
	std::string messages;
	check("static struct { char c; int i; int l; } s = { .i = 1, 2 };\n", &messages);
	EXPECT_EQ(messages, "");
	expect_positions("s", {
		{ 4, 1, 1, NONE, 0 },
		{ 8, 1, 2, NONE, 0 },
	});
}

TEST_F(EvaluateStatementTest, MembersOfUnnamedStructAreFound)
{
	std::string messages;
	check("static struct { int a; struct { int b, c; }; int d; } s = { .c = 3, 4 };\n", &messages);
	EXPECT_EQ(messages, "");
	// c is reached through the unnamed member at 4, where it lies at 4; the
	// next entry goes on after the unnamed member, to d at 12.
	expect_positions("s", {
		{ 4, 1, 0, 4, 3 },
		{ 12, 1, 4, NONE, 0 },
	});
}

TEST_F(EvaluateStatementTest, FullListDropsEveryFurtherEntry)
{
	std::string messages;
	check("static int a[2] = { 1, 2, 3, 4 };\n", &messages);
	expect_positions("a", {
		{ 0, 1, 1, NONE, 0 },
		{ 4, 1, 2, NONE, 0 },
	});
}

TEST_F(EvaluateStatementTest, RefusedEntriesLeaveTheList)
{
	std::string messages;
	check("static int a[2] = { 1, [-1] = 2, [1 ... 0] = 3, 4, 5 };\n", &messages);
	EXPECT_NE(messages.find("index out of bounds in initializer"), std::string::npos);
	EXPECT_NE(messages.find("invalid initializer"), std::string::npos);
	// The 5 has no place left; its warning is held back after the errors.
	expect_positions("a", {
		{ 0, 1, 1, NONE, 0 },
		{ 4, 1, 4, NONE, 0 },
	});
}

// A constraint string as the parser leaves it; the records live for the
// whole run, as the parser's do.
expression *constraint(const char *text)
{
	static std::vector<std::vector<uint64_t>> storage;
	size_t length = strlen(text) + 1;
	storage.emplace_back((sizeof(string_record) + length) / sizeof(uint64_t) + 1);
	auto *record = reinterpret_cast<string_record *>(storage.back().data());
	record->length = uint32_t(length);
	record->immutable = 1;
	memcpy(record->data, text, length);
	expression *expr = alloc_expression(position{}, EXPR_STRING_LIT);
	expr->string = record;
	return expr;
}

uint8_t scan(const char *text)
{
	asm_operand op = {};
	op.constraint = constraint(text);
	scan_asm_constraint(&op);
	return op.asm_flags;
}

struct constraint_row {
	const char *text;
	uint8_t flags;
	bool error;
};

TEST_F(EvaluateStatementTest, ConstraintFlags)
{
	const constraint_row rows[] = {
		// constraint   flags                                              error
		{ "=r",         ASMOP_OUTPUT | ASMOP_REGISTER,                      false },
		{ "+r",         ASMOP_OUTPUT | ASMOP_INPUT_TOO | ASMOP_REGISTER,    false },
		{ "=&r",        ASMOP_OUTPUT | ASMOP_EARLY_CLOBBER | ASMOP_REGISTER, false },
		{ "m",          ASMOP_MEMORY,                                       false },
		{ "Q",          ASMOP_MEMORY,                                       false },
		{ "V",          ASMOP_MEMORY,                                       false },
		{ "o",          ASMOP_MEMORY,                                       false },
		{ "rm",         ASMOP_REGISTER,                                     false },
		{ "=mr",        ASMOP_OUTPUT | ASMOP_REGISTER,                      false },
		{ "%0",         ASMOP_COMMUTATIVE,                                  false },
		{ "<>,9",       0,                                                  false },
		{ "g",          0,                                                  false },
		{ "rm[x]",      ASMOP_REGISTER | ASMOP_MEMORY,                      false },
		{ "[x]rm",      0,                                                  false },
		{ "r=",         ASMOP_REGISTER,                                     true },
		{ "=+r",        ASMOP_OUTPUT | ASMOP_REGISTER,                      true },
		{ "",           0,                                                  true },
	};
	for (const constraint_row &row : rows) {
		SCOPED_TRACE(row.text);
		reset_diagnostics();
		testing::internal::CaptureStderr();
		EXPECT_EQ(scan(row.text), row.flags);
		std::string messages = testing::internal::GetCapturedStderr();
		EXPECT_EQ(messages.find("invalid ASM constraint") != std::string::npos, row.error);
	}
}

// Hooks that misbehave: the scan must still move on and stay inside the
// string.
int hook_calls;
const char *hook_stays(asm_operand *, int, const char *rest) { hook_calls++; return rest - 1; }
const char *hook_none(asm_operand *, int, const char *) { hook_calls++; return nullptr; }
const char *hook_far(asm_operand *, int, const char *rest) { hook_calls++; return rest + 1000; }
const char *hook_memory(asm_operand *op, int, const char *rest)
{
	hook_calls++;
	op->asm_flags |= ASMOP_MEMORY;
	return rest + 1;   // takes one more character with it
}

TEST_F(EvaluateStatementTest, ArchHookAlwaysMakesProgress)
{
	target_desc fake = *arch_target;
	const target_desc *saved = arch_target;
	arch_target = &fake;
	const struct {
		const char *(*hook)(asm_operand *, int, const char *);
		const char *text;
		int calls;
		uint8_t flags;
	} rows[] = {
		{ hook_stays,  "gg", 2, 0 },
		{ hook_none,   "gg", 2, 0 },
		{ hook_far,    "gg", 1, 0 },
		{ hook_memory, "gxm", 1, ASMOP_MEMORY },
		{ hook_memory, "gxr", 1, ASMOP_REGISTER },
	};
	for (const auto &row : rows) {
		SCOPED_TRACE(row.text);
		fake.asm_constraint_arch = row.hook;
		hook_calls = 0;
		EXPECT_EQ(scan(row.text), row.flags);
		EXPECT_EQ(hook_calls, row.calls);
	}
	arch_target = saved;
}

} // namespace
