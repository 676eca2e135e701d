// Struct, union and enum types, parsed as member declarations on arm64
// (LP64: 32-bit int, 64-bit long). Each row is a run of declarations with
// every message it must print ("line:column: severity: text") and a check
// of the types it built. Expected values come from the C rules for
// enumerations and bit-fields and from this checker's own messages.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "target_state.h"

namespace {

struct parsed {
	symbol_list decls;
	std::string messages;
};

// Declarations one after another, each ended by ";", in a fresh file scope.
// Messages are captured unless the run is expected to end (death tests
// read them from the child's standard error).
parsed parse_declarations(const char *text, bool capture = true)
{
	reset_diagnostics();
	new_file_scope();
	if (capture)
		testing::internal::CaptureStderr();
	parsed result = {};
	token *tok = source_tokens(text);
	while (token_type_of(tok) != TOKEN_END_OF_INPUT) {
		tok = parse_member_declarators(tok, &result.decls);
		if (token_type_of(tok) != TOKEN_SPECIAL || tok->special != ';')
			break;
		tok = tok->next;
	}
	if (capture)
		result.messages = without_file_name(testing::internal::GetCapturedStderr());
	return result;
}

symbol *decl_named(const parsed &p, const char *name)
{
	for (symbol *sym : p.decls)
		if (sym->ident && !strcmp(sym->ident->name, name))
			return sym;
	return nullptr;
}

// The enumerator's value expression.
expression *enumerator_value(const char *name)
{
	symbol *sym = lookup_symbol(built_in_ident(name), NS_ORDINARY);
	return sym && sym->enumerator ? sym->initializer : nullptr;
}

struct TaggedTypeTest : Arm64Test {
};

struct enum_row {
	const char *source;
	symbol *base;   // the base type of `enum e`
	std::string messages;
	// enumerator name, its type and its value as stored
	std::vector<std::tuple<const char *, symbol *, uint64_t>> enumerators;
};

TEST_F(TaggedTypeTest, EnumerationBaseTypesAndEnumeratorTypes)
{
	const enum_row rows[] = {
		{ "enum e { A, B } x;", &uint_ctype, "", { { "A", &int_ctype, 0 }, { "B", &int_ctype, 1 } } },
		{ "enum e { A = -1, B = 1 } x;", &int_ctype, "",
		  { { "A", &int_ctype, 0xffffffff }, { "B", &int_ctype, 1 } } },
		{ "enum e { A = 0, B = 4294967296 } x;", &ulong_ctype, "",
		  { { "A", &int_ctype, 0 }, { "B", &ulong_ctype, 4294967296 } } },
		{ "enum e { A = -1, B = 4294967296 } x;", &long_ctype, "",
		  { { "A", &int_ctype, 0xffffffff }, { "B", &long_ctype, 4294967296 } } },
		// The trailing comma is accepted; values count on from the last one.
		{ "enum e { A = 5, B, C, } x;", &uint_ctype, "",
		  { { "A", &int_ctype, 5 }, { "B", &int_ctype, 6 }, { "C", &int_ctype, 7 } } },
		// 0x80000000 is an unsigned int above INT_MAX: it takes the base type.
		{ "enum e { A = 0x80000000 } x;", &uint_ctype, "", { { "A", &uint_ctype, 0x80000000 } } },
		{ "enum e { A = -2, B, C } x;", &int_ctype, "",
		  { { "A", &int_ctype, 0xfffffffe }, { "B", &int_ctype, 0xffffffff }, { "C", &int_ctype, 0 } } },
		// Different integer types mix as int.
		{ "enum e { A = 1L, B = 2U } x;", &uint_ctype, "", { { "A", &int_ctype, 1 }, { "B", &int_ctype, 2 } } },
		// -1 and 2^64-1 fit no integer type.
		{ "enum e { A = -1, B = 0xffffffffffffffffULL } x;", &bad_ctype,
		  "1:6: error: bad enum definition\n", {} },
		{ "enum e { } x;", &bad_ctype, "1:10: error: empty enum definition\n", {} },
		// `=` with nothing after it: reported, then 0 of type void.
		{ "enum e { A = } x;", &void_ctype, "1:14: error: expression expected before '}'\n", {} },
	};
	for (const enum_row &row : rows) {
		SCOPED_TRACE(row.source);
		parsed p = parse_declarations(row.source);
		EXPECT_EQ(p.messages, row.messages);
		symbol *x = decl_named(p, "x");
		ASSERT_NE(x, nullptr);
		symbol *tag = x->ctype.base_type;
		ASSERT_EQ(tag->type, SYM_ENUM);
		EXPECT_EQ(tag->ctype.base_type, row.base) << show_typename(tag->ctype.base_type);
		EXPECT_EQ((tag->ctype.modifiers & MOD_UNSIGNED) != 0,
		          (row.base->ctype.modifiers & MOD_UNSIGNED) != 0);
		// An empty list stops before the enumeration is released for
		// examination.
		if (!ptr_list_is_empty(tag->symbols)) {
			EXPECT_FALSE(tag->flags & SYMBOL_EXAMINED);
		}
		for (auto [name, type, value] : row.enumerators) {
			SCOPED_TRACE(name);
			expression *expr = enumerator_value(name);
			ASSERT_NE(expr, nullptr);
			ASSERT_EQ(expr->type, EXPR_INTEGER);
			EXPECT_EQ(expr->ctype, type) << show_typename(expr->ctype);
			EXPECT_EQ(expr->value, value);
		}
	}
}

TEST_F(TaggedTypeTest, EnumeratorsAreBoundWithTheirEnumeration)
{
	parsed p = parse_declarations("enum e { A, B } x;");
	symbol *tag = decl_named(p, "x")->ctype.base_type;
	ASSERT_EQ(ptr_list_size(tag->symbols), 2);
	symbol *a = first_entry(tag->symbols);
	EXPECT_TRUE(a->enumerator);
	EXPECT_EQ(a->type, SYM_NODE);
	EXPECT_EQ(a->ctype.base_type, tag);
	EXPECT_EQ(lookup_symbol(built_in_ident("A"), NS_ORDINARY), a);
	// An enumerator in a later value stands for its value.
	parsed q = parse_declarations("enum f { P = 3, Q = P + 1 } y;");
	EXPECT_EQ(enumerator_value("Q")->value, 4u);
}

TEST_F(TaggedTypeTest, ReferenceToUndefinedEnumerationIsIncomplete)
{
	parsed p = parse_declarations("enum never x;");
	EXPECT_EQ(p.messages, "");
	EXPECT_EQ(decl_named(p, "x")->ctype.base_type->ctype.base_type, &incomplete_ctype);
}

struct struct_row {
	const char *source;
	std::string messages;
	std::function<void(const parsed &)> check;
};

symbol *member_named(symbol *tag, const char *name)
{
	for (symbol *m : tag->symbols)
		if (m->ident && !strcmp(m->ident->name, name))
			return m;
	return nullptr;
}

TEST_F(TaggedTypeTest, StructAndUnionMembers)
{
	const struct_row rows[] = {
		{ "struct s { int a; char b; } x;", "",
		  [](const parsed &p) {
			  symbol *tag = decl_named(p, "x")->ctype.base_type;
			  ASSERT_EQ(tag->type, SYM_STRUCT);
			  symbol *a = member_named(tag, "a"), *b = member_named(tag, "b");
			  EXPECT_EQ(a->ctype.base_type, &int_ctype);
			  EXPECT_EQ(b->ctype.base_type, &char_ctype);
			  EXPECT_EQ(a->next_member, b);
		  } },
		// Unnamed bit-fields are left out of the member chain.
		{ "struct s { int a; int : 3; int b; } x;", "",
		  [](const parsed &p) {
			  symbol *tag = decl_named(p, "x")->ctype.base_type;
			  EXPECT_EQ(ptr_list_size(tag->symbols), 3);
			  EXPECT_EQ(member_named(tag, "a")->next_member, member_named(tag, "b"));
		  } },
		// Union members are not chained.
		{ "union u { int a; long b; } x;", "",
		  [](const parsed &p) {
			  symbol *tag = decl_named(p, "x")->ctype.base_type;
			  ASSERT_EQ(tag->type, SYM_UNION);
			  EXPECT_EQ(member_named(tag, "a")->next_member, nullptr);
		  } },
		// Empty declarations and static assertions among members.
		{ "struct s { ; int a; _Static_assert(1, \"ok\"); } x;", "",
		  [](const parsed &p) {
			  EXPECT_EQ(ptr_list_size(decl_named(p, "x")->ctype.base_type->symbols), 1);
		  } },
		{ "struct s { int a int b; } x;",
		  "1:18: error: expected ; at end of declaration\n"
		  "1:18: error: Expected } at end of specifier\n"
		  "1:18: error: got int\n",
		  nullptr },
		{ "struct 1 x;", "1:8: error: expected declaration\n", nullptr },
		// Attributes after the body describe the tag.
		{ "struct d { int a; } __attribute__((designated_init)) x;", "",
		  [](const parsed &p) {
			  EXPECT_TRUE(decl_named(p, "x")->ctype.base_type->flags & SYMBOL_DESIGNATED_INIT);
		  } },
		{ "union t { int a; } __attribute__((transparent_union)) x;", "",
		  [](const parsed &p) {
			  EXPECT_TRUE(decl_named(p, "x")->ctype.base_type->flags & SYMBOL_TRANSPARENT_UNION);
		  } },
		{ "struct p { char c; int a; } __attribute__((packed)) x;", "",
		  [](const parsed &p) {
			  symbol *tag = decl_named(p, "x")->ctype.base_type;
			  EXPECT_TRUE(tag->flags & SYMBOL_PACKED);
			  EXPECT_EQ(tag->ctype.alignment, 1u);
		  } },
		// packed after aligned(8) does nothing.
		{ "struct q { char c; } __attribute__((aligned(8), packed)) x;", "",
		  [](const parsed &p) {
			  symbol *tag = decl_named(p, "x")->ctype.base_type;
			  EXPECT_FALSE(tag->flags & SYMBOL_PACKED);
			  EXPECT_EQ(tag->ctype.alignment, 8u);
		  } },
		{ "struct r { int a; } __attribute__((noderef, noderef)) x;",
		  "1:52: warning: duplicate [noderef]\n", nullptr },
	};
	for (const struct_row &row : rows) {
		SCOPED_TRACE(row.source);
		parsed p = parse_declarations(row.source);
		EXPECT_EQ(p.messages, row.messages);
		if (row.check)
			row.check(p);
	}
}

TEST_F(TaggedTypeTest, BitFields)
{
	struct row {
		const char *source;
		int default_sign;   // -Wdefault-bitfield-sign
		std::string messages;
		int width;          // bit_size of member `m`; 0: no bit-field built
	};
	const row rows[] = {
		{ "struct s { unsigned m : 5; } x;", 0, "", 5 },
		{ "struct s { int : 0; int m : 1; } x;", 0, "1:29: error: dubious one-bit signed bitfield\n", 1 },
		{ "struct s { unsigned m : 1; } x;", 0, "", 1 },
		{ "struct s { int m : 0; } x;", 0, "1:20: error: bitfield 'm' has invalid width (0)\n", -1 },
		{ "struct s { int m : -1; } x;", 0, "1:20: error: bitfield 'm' has invalid width (-1)\n", -1 },
		{ "struct s { int m : 3; } x;", 1,
		  "1:20: warning: dubious bitfield without explicit `signed' or `unsigned'\n", 3 },
		{ "struct s { signed m : 3; } x;", 1, "", 3 },
		{ "struct s { float m : 3; } x;", 0,
		  "1:20: error: invalid bitfield specifier for type float.\n", 0 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.source);
		Wdefault_bitfield_sign = r.default_sign;
		parsed p = parse_declarations(r.source);
		Wdefault_bitfield_sign = 0;
		EXPECT_EQ(p.messages, r.messages);
		symbol *m = member_named(decl_named(p, "x")->ctype.base_type, "m");
		ASSERT_NE(m, nullptr);
		symbol *type = m->ctype.base_type;
		if (!r.width) {
			EXPECT_NE(type->type, SYM_BITFIELD);
			continue;
		}
		ASSERT_EQ(type->type, SYM_BITFIELD);
		EXPECT_EQ(type->bit_size, r.width);
		EXPECT_EQ(type->ident, m->ident);
	}
}

TEST_F(TaggedTypeTest, InnerScopeDeclarationMakesNewTag)
{
	parsed p = parse_declarations("struct s { int a; } x;");
	symbol *outer = decl_named(p, "x")->ctype.base_type;
	push_block_scope();
	symbol_list inner = {};
	token *tok = source_tokens("struct s; struct s y;");
	tok = parse_member_declarators(tok, &inner);
	tok = parse_member_declarators(tok->next, &inner);
	symbol *y = last_entry(inner);
	EXPECT_NE(y->ctype.base_type, outer);
	EXPECT_EQ(y->ctype.base_type->type, SYM_STRUCT);
	pop_block_scope();
	// Without `{` or `;` an inner reference finds the outer tag.
	push_block_scope();
	symbol_list again = {};
	parse_member_declarators(source_tokens("struct s z;"), &again);
	EXPECT_EQ(last_entry(again)->ctype.base_type, outer);
	pop_block_scope();
}

struct fatal_row {
	const char *source;
	const char *message;
};

using TaggedTypeDeathTest = TaggedTypeTest;

TEST_F(TaggedTypeDeathTest, TagErrorsEndTheRun)
{
	const fatal_row rows[] = {
		{ "struct s { int a; } x; union s y;", "1:30: error: invalid tag applied to struct s\n" },
		{ "struct s { int a; }; struct s { int b; };", "1:29: error: redefinition of struct s\n" },
		// Empty bodies define the tag too.
		{ "struct s { }; struct s { int a; };", "1:22: error: redefinition of struct s\n" },
		// A tag cannot be defined again inside its own body.
		{ "struct s { struct s { int x; } a; };", "1:19: error: redefinition of struct s\n" },
		{ "enum e { A = \"p\", B } x;",
		  // after "1:14: error: bad constant expression type"
		  "1:19: error: can't increment the last enum member\n" },
	};
	for (const fatal_row &row : rows) {
		SCOPED_TRACE(row.source);
		EXPECT_EXIT(
			{
				parse_declarations(row.source, false);
				exit(0);
			},
			testing::ExitedWithCode(1), testing::HasSubstr(row.message));
	}
}

TEST_F(TaggedTypeDeathTest, NestedDefinitionsHaveALimit)
{
	std::string text;
	for (int i = 0; i <= MAX_TAG_NESTING; i++)
		text += "struct { ";
	text += "int a; ";
	for (int i = 0; i < MAX_TAG_NESTING; i++)
		text += "} m; ";
	text += "} x;";
	EXPECT_EXIT(
		{
			parse_declarations(text.c_str(), false);
			exit(0);
		},
		testing::ExitedWithCode(1), "struct or union definitions nested too deeply");
}

} // namespace
