/*
 * Exercises symbol binding, scoping and linkage through a fixture that builds symbols directly
 * instead of parsing source. The declare helper allocates a node, binds it to a name in a
 * namespace and, if the bind succeeds, links it to any earlier declaration. Each test then checks
 * the scope the symbol landed in, the modifiers it gained, its earlier_decl link, or the
 * diagnostics captured from stderr. Scope and diagnostic state are global, so SetUp starts a fresh
 * file scope with shadow warnings off, and TearDown closes any function scope a test left open.
 */
#include <string>

#include "test_support.h"

namespace {

struct SymbolTest : testing::Test {
	// Stream id of the fake source "sym.c"; every position in a test refers to it, so messages
	// read "sym.c:line:1".
	int file = 0;
	// Base type given to declared nodes when a test names none.
	symbol *int_type = nullptr;
	// Base type that makes a declaration a function, which the shadowing and extern inline checks
	// treat differently from objects.
	symbol *function_type = nullptr;

	void SetUp() override
	{
		file = test_file_stream("sym.c");
		// Counts from earlier tests would otherwise ration or silence this test's diagnostics.
		reset_diagnostics();
		// Shadow warnings stay off unless a test turns them on, because this setting outlives each
		// test.
		Wshadow = 0;
		new_file_scope();
		int_type = alloc_symbol(at(1), SYM_BASETYPE);
		function_type = alloc_symbol(at(1), SYM_FUNCTION);
	}
	void TearDown() override
	{
		// Leave no function or block open for the next test.
		while (label_scope)
			pop_function_scope();
		// Drops the finished test's file-level and macro bindings. External-linkage names survive
		// in the global scope, which is why each test uses its own name prefix.
		new_file_scope();
	}
	// The column is always 1, hence the ":1:" in every expected message.
	position at(int line) { return test_position(file, line, 1); }

	// Declares name in namespace ns with the given modifiers at the given line, defaulting to an
	// int object in the ordinary namespace.
	symbol *declare(const char *name, uint64_t modifiers, int line, symbol *type = nullptr,
	                unsigned ns = NS_ORDINARY)
	{
		symbol *sym = alloc_symbol(at(line), SYM_NODE);
		sym->ctype.modifiers = modifiers;
		sym->ctype.base_type = type ? type : int_type;
		bind_symbol(sym, built_in_ident(name), ns);
		// A reserved word leaves the symbol unbound, and such a symbol has no earlier declaration
		// to link to.
		if (sym->bound)
			link_earlier_declaration(sym);
		return sym;
	}
};

TEST_F(SymbolTest, ReservedWordsCannotBeDeclared)
{
	struct row {
		const char *name;
		bool reserved;
	} rows[] = { { "goto", true }, { "_Generic", true }, { "__label__", true }, { "sizeof", true },
		     // Type keywords are reserved by keyword registration; attribute
		     // and statement-only names stay usable.
		     { "struct", true }, { "double", true }, { "_Alignas", true },
		     { "main", false }, { "packed", false }, { "L", false } };
	for (const row &r : rows) {
		testing::internal::CaptureStderr();
		symbol *sym = declare(r.name, 0, 2);
		std::string err = testing::internal::GetCapturedStderr();
		if (r.reserved) {
			EXPECT_EQ(err, "sym.c:2:1: error: Trying to use reserved word '" + std::string(r.name) +
			                       "' as identifier\n");
			EXPECT_FALSE(sym->bound) << r.name;
			// The failed bind records no namespace either.
			EXPECT_EQ(sym->ns, 0u);
		} else {
			EXPECT_EQ(err, "") << r.name;
			EXPECT_TRUE(sym->bound) << r.name;
		}
		// Clearing has_error keeps this error from silencing warnings later in the run.
		has_error = 0;
	}
	// Tags and macros follow the same rule for tags, not for macros.
	symbol *tag = alloc_symbol(at(3), SYM_STRUCT);
	testing::internal::CaptureStderr();
	// "if" is reserved, so binding it as a tag gives the same error as for an ordinary name.
	bind_symbol(tag, &if_ident, NS_TAG);
	EXPECT_NE(testing::internal::GetCapturedStderr(), "");
	symbol *macro = alloc_symbol(at(3), SYM_NODE);
	// Macros are exempt from the reserved-word rule.
	bind_symbol(macro, &if_ident, NS_MACRO);
	EXPECT_TRUE(macro->bound);
	// A new file scope drops macro bindings along with file-level ones.
	new_file_scope();
	EXPECT_EQ(lookup_symbol(&if_ident, NS_MACRO), nullptr);
}

TEST_F(SymbolTest, StaticIdentifiersAreInternedInOrder)
{
	// Known names map to their preallocated identifiers instead of new ones.
	EXPECT_EQ(built_in_ident("sizeof"), &sizeof_ident);
	EXPECT_EQ(built_in_ident("__pragma__"), &pragma_ident);
	EXPECT_EQ(built_in_ident("__VA_ARGS__"), &__VA_ARGS___ident);
	EXPECT_EQ(built_in_ident("__assert_const"), &__assert_const_ident);
	EXPECT_TRUE(_Static_assert_ident.flags & IDENT_RESERVED);
	EXPECT_FALSE(main_ident.flags & IDENT_RESERVED);
	// Stream 0 is the built-in stream; create_symbol places its symbols there.
	EXPECT_STREQ(stream_name(0), "builtin");
}

TEST_F(SymbolTest, LaterDeclarationKeepsInternalLinkage)
{
	symbol *first = declare("lk_x", MOD_STATIC, 1);
	symbol *second = declare("lk_x", 0, 2);
	// The second declaration has no storage class of its own and inherits static from the first.
	EXPECT_TRUE(second->ctype.modifiers & MOD_STATIC);
	EXPECT_TRUE(second->ctype.modifiers & MOD_TOPLEVEL);
	// Internal linkage keeps it at file level without making it addressable.
	EXPECT_FALSE(second->ctype.modifiers & MOD_ADDRESSABLE);
	EXPECT_EQ(second->scope, file_scope);
	EXPECT_EQ(second->earlier_decl, first);
}

TEST_F(SymbolTest, ExternAfterStaticHasInternalLinkage)
{
	// C gives both declarations one object with internal linkage; the extern
	// one must not escape into the scope that outlives the file.
	symbol *first = declare("lk_y", MOD_STATIC, 1);
	symbol *second = declare("lk_y", MOD_EXTERN, 2);
	// The extern declaration takes static from the earlier one.
	EXPECT_TRUE(second->ctype.modifiers & MOD_STATIC);
	EXPECT_EQ(second->scope, file_scope);
	EXPECT_EQ(second->earlier_decl, first);
	new_file_scope();
	// Had the symbol escaped into the global scope, this lookup after a new file scope would still
	// find it.
	EXPECT_EQ(lookup_symbol(built_in_ident("lk_y"), NS_ORDINARY), nullptr);
}

TEST_F(SymbolTest, ExternalLinkageGoesToTheGlobalScope)
{
	symbol *g = declare("lk_global", 0, 1);
	// A plain file-level object has external linkage and is bound in the global scope.
	EXPECT_EQ(g->scope, global_scope);
	EXPECT_EQ(g->ctype.modifiers & (MOD_TOPLEVEL | MOD_ADDRESSABLE), MOD_TOPLEVEL | MOD_ADDRESSABLE);
	symbol *inl = declare("lk_inline", MOD_EXTERN | MOD_INLINE, 2, function_type);
	// An extern inline function stays in the file scope despite being extern.
	EXPECT_EQ(inl->scope, file_scope);
	EXPECT_TRUE(inl->ctype.modifiers & MOD_TOPLEVEL);
}

TEST_F(SymbolTest, GlobalsOutliveTheirFileOthersDoNot)
{
	symbol *g = declare("cf_global", 0, 1);
	symbol *s = declare("cf_static", MOD_STATIC, 2);
	symbol *m = declare("cf_macro", 0, 3, nullptr, NS_MACRO);
	push_function_scope();
	// A local declared inside the function scope, which is closed right after.
	symbol *local = declare("cf_local", 0, 4);
	pop_function_scope();
	scope *old = file_scope;

	new_file_scope();
	// Only the external-linkage symbol is still visible once the next file scope starts.
	EXPECT_EQ(lookup_symbol(built_in_ident("cf_global"), NS_ORDINARY), g);
	EXPECT_EQ(lookup_symbol(built_in_ident("cf_static"), NS_ORDINARY), nullptr);
	EXPECT_EQ(lookup_symbol(built_in_ident("cf_macro"), NS_MACRO), nullptr);
	EXPECT_EQ(lookup_symbol(built_in_ident("cf_local"), NS_ORDINARY), nullptr);
	// The records stay intact.
	EXPECT_EQ(s->scope, old);
	EXPECT_EQ(m->ident, built_in_ident("cf_macro"));
	EXPECT_TRUE(local->bound);
	EXPECT_EQ(ptr_list_size(old->symbols), 0);   // the ended scope's list was taken

	// The global from the earlier file is this file's earlier declaration too:
	// external linkage spans the whole run.
	symbol *again = declare("cf_global", MOD_EXTERN, 5);
	EXPECT_EQ(again->earlier_decl, g);
}

TEST_F(SymbolTest, LocalExternLinksToFileLevelDeclaration)
{
	symbol *global = declare("lx_v", 0, 1);
	push_function_scope();
	symbol *inner = declare("lx_v", MOD_EXTERN, 3);
	EXPECT_EQ(inner->earlier_decl, global);
	// The inner declaration links to the global one but stays bound in the block.
	EXPECT_EQ(inner->scope, block_scope);
}

TEST_F(SymbolTest, ShadowWarning)
{
	declare("sh_x", 0, 1);
	declare("sh_f", 0, 2, function_type);
	push_function_scope();
	push_block_scope();
	Wshadow = 1;
	testing::internal::CaptureStderr();
	declare("sh_x", 0, 5);   // shadows the global
	declare("sh_f", 0, 6);   // hiding a function is fine
	// The second line points at the declaration being shadowed.
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "sym.c:5:1: warning: symbol 'sh_x' shadows an earlier one\n"
	          "sym.c:1:1: originally declared here\n");

	// Several older declarations still give one warning.
	push_block_scope();
	testing::internal::CaptureStderr();
	declare("sh_x", 0, 8);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "sym.c:8:1: warning: symbol 'sh_x' shadows an earlier one\n"
	          "sym.c:5:1: originally declared here\n");

	Wshadow = 0;
	testing::internal::CaptureStderr();
	// With Wshadow cleared, shadowing prints nothing.
	declare("sh_x", 0, 9);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
	pop_block_scope();
	pop_block_scope();
}

TEST_F(SymbolTest, SameScopeRedeclarationCopiesPureAndNoreturn)
{
	push_function_scope();
	symbol *a = declare("rd_a", MOD_PURE | MOD_NORETURN | MOD_CONST, 1);
	symbol *b = declare("rd_a", 0, 2);
	EXPECT_EQ(b->earlier_decl, a);
	// PURE and NORETURN are copied from the earlier declaration; CONST is not.
	EXPECT_EQ(b->ctype.modifiers & (MOD_PURE | MOD_NORETURN | MOD_CONST), MOD_PURE | MOD_NORETURN);
}

TEST_F(SymbolTest, LookupByNamespaceMask)
{
	ident *id = built_in_ident("ns_name");
	symbol *tag = declare("ns_name", 0, 1, nullptr, NS_TAG);
	symbol *obj = declare("ns_name", 0, 2, nullptr, NS_ORDINARY);
	EXPECT_EQ(lookup_symbol(id, NS_TAG), tag);
	// A successful lookup marks the symbol it returns as used, and only that one.
	EXPECT_TRUE(tag->used);
	EXPECT_FALSE(obj->used);
	// Both namespaces are accepted, so the later ordinary declaration wins.
	EXPECT_EQ(lookup_symbol(id, NS_ORDINARY | NS_TAG), obj);   // newest first
	EXPECT_EQ(lookup_symbol(id, NS_LABEL), nullptr);
	// Bits outside the namespace range are ignored when mixed with a real namespace.
	EXPECT_EQ(lookup_symbol(id, NS_TAG | 0x200), tag);
	EXPECT_EQ(lookup_symbol(id, 0x200), nullptr);   // only nine namespace bits count
}

// Many declarations of one name stand between a lookup and what it looks
// for: the nearest symbol of the namespace is found past all of them.
TEST_F(SymbolTest, LookupPassesManyDeclarations)
{
	ident *id = built_in_ident("lp_x");
	symbol *far_tag = declare("lp_x", 0, 1, nullptr, NS_TAG);
	for (int line = 2; line < 8; line++)
		declare("lp_x", 0, line);
	// Six ordinary declarations of lp_x stand between this lookup and the tag.
	EXPECT_EQ(lookup_symbol(id, NS_TAG), far_tag);
	symbol *near_tag = declare("lp_x", 0, 8, nullptr, NS_TAG);
	for (int line = 9; line < 14; line++)
		declare("lp_x", 0, line, line % 2 ? function_type : nullptr);
	EXPECT_EQ(lookup_symbol(id, NS_TAG), near_tag);
	// No typename of this name exists, so the walk ends empty.
	EXPECT_EQ(lookup_symbol(id, NS_TYPENAME), nullptr);
	push_function_scope();
	symbol *local = declare("lp_x", 0, 14);
	EXPECT_EQ(lookup_symbol(id, NS_TAG), near_tag);
	// The local in the function scope is the newest match for either namespace.
	EXPECT_EQ(lookup_symbol(id, NS_ORDINARY | NS_TAG), local);
	pop_function_scope();
	// Closing the function scope restores what was visible before.
	EXPECT_EQ(lookup_symbol(id, NS_TAG), near_tag);
}

// A declaration that changes its scope is seen in it by every later walk,
// however many declarations were passed over together before.
TEST_F(SymbolTest, LinkageIsFoundAfterAScopeChange)
{
	symbol *bottom = declare("sc_x", 0, 1);
	for (int line = 2; line < 6; line++)
		declare("sc_x", 0, line);
	// Before the change, a plain declaration has external linkage and goes to the global scope.
	EXPECT_EQ(declare("sc_x", 0, 6)->scope, global_scope);
	// Marks the oldest declaration static and moves it to the file scope by hand, as a static
	// redeclaration would.
	bottom->ctype.modifiers |= MOD_STATIC;
	move_symbol_to_scope(bottom, file_scope);
	symbol *later = declare("sc_x", 0, 7);
	// The new declaration finds the moved one and inherits its internal linkage, despite the four
	// declarations stacked above it.
	EXPECT_TRUE(later->ctype.modifiers & MOD_STATIC);
	EXPECT_EQ(later->scope, file_scope);
}

// A local that hides declarations of a name warns at the first one that is
// not a function, below any number that are; an extern declaration in a
// block is linked past any number of static ones.
TEST_F(SymbolTest, ShadowingAndLinkingPastManyDeclarations)
{
	declare("sp_v", 0, 1);
	for (int line = 2; line < 6; line++)
		declare("sp_v", 0, line, function_type);
	symbol *global = declare("sp_s", 0, 6);
	for (int line = 7; line < 11; line++)
		declare("sp_s", MOD_STATIC, line);
	push_function_scope();
	Wshadow = 1;
	testing::internal::CaptureStderr();
	declare("sp_v", 0, 12);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "sym.c:12:1: warning: symbol 'sp_v' shadows an earlier one\n"
	          "sym.c:1:1: originally declared here\n");
	Wshadow = 0;
	EXPECT_EQ(declare("sp_s", MOD_EXTERN, 13)->earlier_decl, global);
}

TEST_F(SymbolTest, BindingErrors)
{
	symbol *sym = declare("be_a", 0, 1);
	testing::internal::CaptureStderr();
	// Binding a symbol that is already bound is an internal error and leaves its name unchanged.
	bind_symbol(sym, built_in_ident("be_b"), NS_ORDINARY);
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "sym.c:1:1: error: internal error: symbol type already bound\n");
	EXPECT_EQ(sym->ident, built_in_ident("be_a"));
	has_error = 0;

	symbol *named = alloc_symbol(at(2), SYM_NODE);
	// The name is set without binding, so the symbol is not yet bound.
	named->ident = built_in_ident("be_old");
	named->ctype.base_type = int_type;
	testing::internal::CaptureStderr();
	bind_symbol(named, built_in_ident("be_new"), NS_ORDINARY);
	// Naming a symbol that is not yet bound is only a warning, and the new name replaces the old.
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "sym.c:2:1: warning: Symbol 'be_old' already bound\n");
	EXPECT_EQ(named->ident, built_in_ident("be_new"));
	EXPECT_TRUE(named->bound);
}

TEST_F(SymbolTest, CreateSymbol)
{
	symbol *a = create_symbol(0, "cs_thing", SYM_NODE, NS_MACRO);
	EXPECT_EQ(a->ident, built_in_ident("cs_thing"));
	EXPECT_EQ(a->pos.stream, 0u);
	EXPECT_EQ(a->pos.line, 0u);
	EXPECT_EQ(a->pos.type, unsigned(TOKEN_IDENT));
	// Creating the same name and kind again returns the existing symbol and marks it used.
	EXPECT_EQ(create_symbol(0, "cs_thing", SYM_NODE, NS_MACRO), a);
	EXPECT_TRUE(a->used);
	// A different kind for an existing name ends the run with status 1, printing the new kind
	// number before the old one.
	EXPECT_EXIT(create_symbol(0, "cs_thing", SYM_KEYWORD, NS_MACRO), testing::ExitedWithCode(1),
	            "^symbol cs_thing created with different types: 15 old 3\n$");
}

TEST_F(SymbolTest, KindNames)
{
	const char *names[] = { "uninitialized", "preprocessor", "basetype", "node",    "pointer", "function",
		                "array",         "struct",       "union",    "enum",    "typeof",  "bitfield",
		                "label",         "restrict",     "fouled",   "keyword", "bad" };
	// Kind numbers 0 to 16 each have a name; anything past the table gives null.
	for (unsigned k = 0; k < 17; k++)
		EXPECT_STREQ(symbol_kind_name(k), names[k]);
	EXPECT_EQ(symbol_kind_name(17), nullptr);
}

TEST_F(SymbolTest, MergeNodeQualifiers)
{
	ident *space_a = built_in_ident("as_a"), *space_b = built_in_ident("as_b");
	symbol *base = alloc_symbol(at(1), SYM_NODE);
	symbol *inner = alloc_symbol(at(1), SYM_NODE);
	// base carries storage-class bits (STATIC, INLINE) next to qualifiers, to show which kinds of
	// bits merge_node_qualifiers carries over.
	base->ctype.modifiers = MOD_CONST | MOD_STATIC | MOD_INLINE | MOD_PURE;
	base->ctype.address_space = space_a;
	add_ptr_list(&base->ctype.contexts, new_context_record());
	base->ctype.base_type = inner;
	inner->ctype.modifiers = MOD_VOLATILE | MOD_EXTERN;
	inner->ctype.address_space = space_b;
	add_ptr_list(&inner->ctype.contexts, new_context_record());
	inner->ctype.base_type = int_type;

	symbol *sym = alloc_symbol(at(4), SYM_NODE);
	testing::internal::CaptureStderr();
	// Merging walks base and its inner node, gathering qualifiers from both until it reaches a
	// type that is not a node.
	merge_node_qualifiers(sym, base);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "sym.c:4:1: error: multiple address spaces given\n");
	// CONST and PURE from base and VOLATILE from inner are kept; STATIC, INLINE and EXTERN are
	// dropped.
	EXPECT_EQ(sym->ctype.modifiers, MOD_CONST | MOD_PURE | MOD_VOLATILE);
	// Two different address spaces are a conflict and yield the shared bad address space.
	EXPECT_EQ(sym->ctype.address_space, &bad_address_space);
	EXPECT_STREQ(bad_address_space.name, "bad AS");
	// The context lists of both nodes are joined: one record each gives two.
	EXPECT_EQ(ptr_list_size(sym->ctype.contexts), 2);
	EXPECT_EQ(sym->ctype.base_type, int_type);
}

TEST_F(SymbolTest, InlineUseIsQueuedOnce)
{
	// The list is global, so it is emptied before and after the test.
	translation_unit_used_list.head = nullptr;
	symbol *f = alloc_symbol(at(1), SYM_NODE);
	f->ctype.modifiers = MOD_INLINE;
	symbol *g = alloc_symbol(at(1), SYM_NODE);
	// note_inline_use returns its argument.
	EXPECT_EQ(note_inline_use(f), f);
	note_inline_use(f);
	note_inline_use(g);
	// f was noted twice but queued once, because the SYMBOL_QUEUED_INLINE flag blocks a second
	// entry; g lacks MOD_INLINE and is never queued.
	EXPECT_EQ(ptr_list_size(translation_unit_used_list), 1);
	EXPECT_TRUE(f->flags & SYMBOL_QUEUED_INLINE);
	EXPECT_FALSE(g->flags & SYMBOL_QUEUED_INLINE);
	translation_unit_used_list.head = nullptr;
}

} // namespace
