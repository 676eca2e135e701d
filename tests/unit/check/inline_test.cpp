// Inlining on arm64: calls that must stay calls. Each case checks a C text
// and folds its symbols in a fresh process, so that a tree that contains
// itself, whose folding never ends, fails the case instead of the program.
#include "driver/driver.h"
#include "target_state.h"

namespace {

struct InlineTest : Arm64Test {
	void SetUp() override
	{
		Arm64Test::SetUp();
		reset_diagnostics();
		new_file_scope();
	}
};

// As the driver reads a file: checking appends the inline functions used
// as values to the file's list.
symbol_list checked_symbols(const char *text)
{
	translation_unit_used_list = symbol_list{};
	token *tok = source_tokens(text);
	while (token_type_of(tok) != TOKEN_END_OF_INPUT)
		tok = external_declaration(tok, &translation_unit_used_list, nullptr);
	evaluate_symbol_list(translation_unit_used_list);
	return translation_unit_used_list;
}

symbol *named(symbol_list list, const char *name)
{
	for (symbol *sym : list)
		if (sym && sym->ident && !strcmp(sym->ident->name, name))
			return sym;
	return nullptr;
}

// The value of the first return statement of a function's body.
expression *first_return_value(symbol *function)
{
	symbol *fn = function ? function->ctype.base_type : nullptr;
	if (!fn || !fn->statement)
		return nullptr;
	for (statement *stmt : fn->statement->statements)
		if (stmt && stmt->type == STMT_RETURN)
			return stmt->return_value;
	return nullptr;
}

// The nested function s is shared by every copy of pick's body, and so is
// its body: inlining the call of pick inside it would put a declaration of
// s into s's own body. A body that defines a nested function is therefore
// not inlined anywhere; folding every symbol then ends.
TEST_F(InlineTest, BodyDefiningANestedFunctionIsNotInlined)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(
		{
			testing::internal::CaptureStderr();
			symbol_list list = checked_symbols(
				"inline int pick(void) { int s(void) { return pick(); } return s(); }\n"
				"int (*p)(void) = pick;\n"
				"int use(void) { return pick(); }\n");
			for (symbol *sym : list)
				expand_symbol_definition(sym);
			testing::internal::GetCapturedStderr();
			// pick's out-of-line body declares s first.
			symbol *pick = named(list, "pick");
			statement *body = pick ? pick->ctype.base_type->statement : nullptr;
			statement *decl = body ? first_entry(body->statements) : nullptr;
			symbol *s = decl && decl->type == STMT_DECLARATION ? first_entry(decl->declarations) : nullptr;
			expression *in_s = first_return_value(s);
			expression *in_use = first_return_value(named(list, "use"));
			if (!in_s || in_s->type != EXPR_FUNC_CALL || !in_use || in_use->type != EXPR_FUNC_CALL)
				exit(2);
			exit(0);
		},
		testing::ExitedWithCode(0), "");
}

} // namespace
