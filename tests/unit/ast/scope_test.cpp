#include <string>
#include <vector>

#include "test_support.h"

namespace {

struct ScopeTest : testing::Test {
	int file = 0;
	void SetUp() override
	{
		file = test_file_stream("scope.c");
		reset_diagnostics();
		new_file_scope();
	}
	void TearDown() override
	{
		while (label_scope)
			pop_function_scope();
		new_file_scope();
	}
	symbol *label(const char *name, int line, bool defined)
	{
		symbol *sym = alloc_symbol(test_position(file, line, 1), SYM_LABEL);
		bind_symbol(sym, built_in_ident(name), NS_LABEL);
		if (defined)
			sym->statement = reinterpret_cast<statement *>(sym);   // any non-null body marks a definition
		return sym;
	}
};

TEST_F(ScopeTest, StartOfRunState)
{
	EXPECT_EQ(builtin_scope_record.enclosing, &builtin_scope_record);
	EXPECT_EQ(global_scope, &builtin_scope_record);
	EXPECT_EQ(file_scope->enclosing, &builtin_scope_record);
	EXPECT_EQ(function_scope, file_scope);
	EXPECT_EQ(block_scope, file_scope);
}

TEST_F(ScopeTest, UnusedLabels)
{
	struct row {
		const char *name;
		bool defined;
		bool used;
		bool unused_attribute;
		bool warns;
	} rows[] = {
		{ "l_defined", true, false, false, true },
		{ "l_used", true, true, false, false },
		{ "l_only_used", false, true, false, false },
		{ "l_attribute", true, false, true, false },
	};
	push_function_scope();
	EXPECT_EQ(function_scope, label_scope);
	std::string expected;
	int line = 10;
	for (const row &r : rows) {
		symbol *sym = label(r.name, line, r.defined);
		EXPECT_EQ(sym->scope, function_scope);
		if (r.used) {
			EXPECT_EQ(lookup_symbol(sym->ident, NS_LABEL), sym);
		}
		if (r.unused_attribute)
			sym->label_modifiers = MOD_UNUSED;
		if (r.warns)
			expected += "scope.c:" + std::to_string(line) + ":1: warning: unused label '" + r.name + "'\n";
		line++;
	}
	testing::internal::CaptureStderr();
	pop_function_scope();
	EXPECT_EQ(testing::internal::GetCapturedStderr(), expected);
	EXPECT_EQ(built_in_ident("l_defined")->symbols, nullptr);
	// Outside any function labels belong to the file again.
	EXPECT_EQ(label_scope, nullptr);
	EXPECT_EQ(function_scope, file_scope);
}

TEST_F(ScopeTest, BlocksUnbindInnermostFirst)
{
	ident *id = built_in_ident("blk_x");
	symbol *outer = alloc_symbol(test_position(file, 1, 1), SYM_NODE);
	bind_symbol(outer, id, NS_TYPENAME);
	push_block_scope();
	symbol *inner = alloc_symbol(test_position(file, 2, 1), SYM_NODE);
	bind_symbol(inner, id, NS_TYPENAME);
	EXPECT_EQ(inner->scope, block_scope);
	EXPECT_EQ(lookup_symbol(id, NS_TYPENAME), inner);
	pop_block_scope();
	EXPECT_EQ(lookup_symbol(id, NS_TYPENAME), outer);
	EXPECT_EQ(inner->scope->enclosing, file_scope);   // fields stay as they were
}

TEST_F(ScopeTest, UnbindFromTheMiddleOfAChain)
{
	// A macro bound while a block is open goes to the file scope, so it sits
	// above the block's symbol in the chain when the block ends.
	ident *id = built_in_ident("mid_x");
	symbol *a = alloc_symbol(test_position(file, 1, 1), SYM_NODE);
	bind_symbol(a, id, NS_TYPENAME);
	push_block_scope();
	symbol *b = alloc_symbol(test_position(file, 2, 1), SYM_NODE);
	bind_symbol(b, id, NS_TYPENAME);
	symbol *c = alloc_symbol(test_position(file, 3, 1), SYM_NODE);
	bind_symbol(c, id, NS_MACRO);
	EXPECT_EQ(c->scope, file_scope);
	pop_block_scope();
	EXPECT_EQ(id->symbols, c);
	EXPECT_EQ(c->next_same_ident, a);
	EXPECT_EQ(a->next_same_ident, nullptr);
}

// Ending a scope takes out every one of its symbols, wherever they lie in
// their chains, and leaves those of other scopes in their order.
TEST_F(ScopeTest, EndingAScopeTakesOutManySymbolsOfOneName)
{
	ident *id = built_in_ident("many_x");
	auto bind = [&](int line, unsigned ns) {
		symbol *sym = alloc_symbol(test_position(file, line, 1), SYM_NODE);
		bind_symbol(sym, id, ns);
		return sym;
	};
	symbol *outer = bind(1, NS_TYPENAME);
	push_block_scope();
	for (int line = 2; line < 6; line++)
		bind(line, NS_TYPENAME);
	// Macros of the file's scope come between the block's symbols.
	symbol *first_macro = bind(6, NS_MACRO);
	for (int line = 7; line < 10; line++)
		bind(line, NS_TYPENAME);
	symbol *second_macro = bind(10, NS_MACRO);
	bind(11, NS_TYPENAME);
	pop_block_scope();
	EXPECT_EQ(id->symbols, second_macro);
	EXPECT_EQ(second_macro->next_same_ident, first_macro);
	EXPECT_EQ(first_macro->next_same_ident, outer);
	EXPECT_EQ(outer->next_same_ident, nullptr);
	EXPECT_EQ(lookup_symbol(id, NS_TYPENAME), outer);

	// The file's scope ends below the symbols of the scope that outlives it.
	ident *global = built_in_ident("many_g");
	std::vector<symbol *> kept;
	for (int line = 20; line < 30; line++) {
		symbol *sym = alloc_symbol(test_position(file, line, 1), SYM_NODE);
		attach_symbol_to_ident(sym, global, NS_TYPENAME, line % 2 ? global_scope : file_scope);
		if (line % 2)
			kept.insert(kept.begin(), sym);
	}
	new_file_scope();
	symbol *sym = global->symbols;
	for (symbol *expected : kept) {
		EXPECT_EQ(sym, expected);
		sym = sym ? sym->next_same_ident : nullptr;
	}
	EXPECT_EQ(sym, nullptr);
}

TEST_F(ScopeTest, MoveSymbolToScope)
{
	symbol *sym = alloc_symbol(test_position(file, 1, 1), SYM_STRUCT);
	bind_symbol(sym, built_in_ident("mv_tag"), NS_TAG);
	scope *from = sym->scope;
	move_symbol_to_scope(sym, from);
	EXPECT_EQ(ptr_list_size(from->symbols), 1);
	push_block_scope();
	scope *to = block_scope;
	move_symbol_to_scope(sym, to);
	EXPECT_EQ(sym->scope, to);
	EXPECT_EQ(ptr_list_size(from->symbols), 0);
	EXPECT_EQ(ptr_list_size(to->symbols), 1);
	pop_block_scope();
	EXPECT_EQ(lookup_symbol(built_in_ident("mv_tag"), NS_TAG), nullptr);

	symbol *loose = alloc_symbol(test_position(file, 2, 1), SYM_STRUCT);
	set_symbol_block_scope(loose);
	EXPECT_EQ(loose->scope, block_scope);
	EXPECT_FALSE(ptr_list_contains(block_scope->symbols, loose));
}

TEST_F(ScopeTest, CurrentBlockTest)
{
	EXPECT_FALSE(scope_is_not_current_block(block_scope));
	// At file level a global counts as declared in the current block.
	EXPECT_FALSE(scope_is_not_current_block(&builtin_scope_record));
	push_block_scope();
	EXPECT_TRUE(scope_is_not_current_block(&builtin_scope_record));
	EXPECT_TRUE(scope_is_not_current_block(file_scope));
	pop_block_scope();
}

TEST_F(ScopeTest, LabelVisibility)
{
	push_function_scope();
	scope *function = label_scope;
	push_label_scope();   // a statement expression
	scope *inner = label_scope;
	EXPECT_EQ(function_scope, function);
	EXPECT_TRUE(scope_is_visible_from(inner, inner));
	EXPECT_TRUE(scope_is_visible_from(function, inner));
	EXPECT_FALSE(scope_is_visible_from(inner, function));
	// Scopes with no relation must not walk off the end of the chain.
	scope unrelated = { { nullptr }, nullptr };
	EXPECT_FALSE(scope_is_visible_from(&unrelated, inner));
	EXPECT_FALSE(scope_is_visible_from(inner, &unrelated));
	EXPECT_FALSE(scope_is_visible_from(inner, &builtin_scope_record));
	pop_label_scope();
	pop_function_scope();
}

} // namespace
