/*
 * Checks the printed names of types and modifiers, and the constant-value queries on expressions,
 * with the target set to arm64. The fixture resets target state and diagnostics before each case
 * and resets the target again afterwards. Its make and integer helpers build symbol and literal
 * nodes by hand, so each row pins one case. Expected texts are compared as strings, and
 * diagnostics are captured from stderr to check both their wording and their position.
 */
#include "driver/driver.h"
#include "target_state.h"

namespace {

struct ShowType : testing::Test {
	void SetUp() override
	{
		reset_target_state();
		select_target_plain(MACH_ARM64);
		reset_diagnostics();
	}
	void TearDown() override { reset_target_state(); }

	// Builds a symbol with an empty position. Without a name its ident stays null, so the printed
	// type has no declarator name.
	symbol *make(int kind, symbol *base, uint64_t modifiers = 0, const char *name = nullptr)
	{
		symbol *sym = alloc_symbol(position{}, kind);
		sym->ctype.base_type = base;
		sym->ctype.modifiers = modifiers;
		sym->ident = name ? built_in_ident(name) : nullptr;
		return sym;
	}
	// The value is kept as a bit pattern, so integer(-1) stores all ones.
	expression *integer(long long v)
	{
		expression *e = alloc_expression(position{}, EXPR_INTEGER);
		e->ctype = &int_ctype;
		e->value = uint64_t(v);
		return e;
	}
};

// The rows cover qualifier placement, declarator names, arrays, pointers to functions, tags, and
// fouled and restricted types. Signed and unsigned together add no word, and an enum prints its
// base type before its tag.
TEST_F(ShowType, TypeTexts)
{
	symbol *array10 = make(SYM_ARRAY, &int_ctype);
	array10->array_size = integer(10);
	symbol *function = make(SYM_FUNCTION, &int_ctype);
	symbol *struct_s = make(SYM_STRUCT, nullptr, 0, "s");
	symbol *enum_e = make(SYM_ENUM, &uint_ctype, 0, "e");
	struct row {
		symbol *type;
		const char *text;
	} rows[] = {
		{ &int_ctype, "int" },
		{ &ulong_ctype, "unsigned long" },
		{ make(SYM_POINTER, &char_ctype), "char *" },
		{ make(SYM_NODE, &int_ctype, MOD_CONST), "int const" },
		{ make(SYM_NODE, &int_ctype, MOD_SIGNED | MOD_UNSIGNED), "int" },
		{ make(SYM_NODE, &int_ctype, MOD_CONST, "x"), "int const x" },
		{ array10, "int [10]" },
		{ make(SYM_POINTER, function), "int ( * )( ... )" },
		{ make(SYM_POINTER, make(SYM_NODE, &char_ctype, MOD_CONST), MOD_CONST), "char const *" },   // qualifiers gather before the base type
		{ make(SYM_POINTER, struct_s), "struct s *" },
		{ make(SYM_NODE, enum_e, 0, "v"), "unsigned int enum e v" },
		{ make(SYM_FOULED, &ushort_ctype), "fouled unsigned short" },
		{ make(SYM_RESTRICT, &ushort_ctype, 0, "le16"), "restricted le16" },
		{ make(SYM_TYPEOF, nullptr), "unknown type 10" },
	};
	for (const row &r : rows)
		EXPECT_STREQ(show_typename(r.type), r.text);
}

TEST_F(ShowType, ModifierWordsAndBuiltinNames)
{
	// modifier_name joins the words with single spaces. modifier_string ends each word with a
	// space and prints nothing for MOD_EXTERNALLY_VISIBLE.
	EXPECT_STREQ(modifier_name(MOD_AUTO | MOD_EXTERN | MOD_CONST), "auto extern const");
	EXPECT_STREQ(modifier_string(MOD_AUTO | MOD_EXTERN | MOD_CONST), "auto extern const ");
	EXPECT_STREQ(modifier_string(MOD_EXTERNALLY_VISIBLE), "");
	EXPECT_STREQ(modifier_name(MOD_TOPLEVEL | MOD_UNSIGNED), "[toplevel] [unsigned]");
	EXPECT_STREQ(builtin_type_suffix(&ulong_ctype), "UL");
	EXPECT_STREQ(builtin_type_suffix(&int_ctype), "");
	// ptr_ctype has no suffix at all, unlike int's empty one.
	EXPECT_EQ(builtin_type_suffix(&ptr_ctype), nullptr);
	EXPECT_STREQ(builtin_typename(&int_type), "abstract int");
	EXPECT_STREQ(builtin_ctypename(&ldouble_ctype.ctype), "long double");
	EXPECT_STREQ(show_as(nullptr), "");
}

// With a space on both the outer node and its base, the type prints "bad AS" and the error is
// placed at the inner node's position, 2:5. A single space prints after the type.
TEST_F(ShowType, ConflictingAddressSpaces)
{
	int f = test_file_stream("as.c");
	symbol *inner = make(SYM_NODE, &int_ctype);
	inner->ctype.address_space = built_in_ident("__user");
	symbol *outer = make(SYM_NODE, inner);
	outer->ctype.address_space = built_in_ident("__iomem");
	outer->pos = test_position(f, 2, 3);
	inner->pos = test_position(f, 2, 5);
	testing::internal::CaptureStderr();
	EXPECT_STREQ(show_typename(outer), "int bad AS");
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "as.c:2:5: error: multiple address spaces given\n");
	symbol *plain = make(SYM_NODE, &int_ctype);
	plain->ctype.address_space = built_in_ident("__user");
	EXPECT_STREQ(show_typename(plain), "int __user");
}

// The constant queries read values back with the sign of their type.
TEST_F(ShowType, ConstantQueries)
{
	// Stored bits are read with the type's width and sign. 200 in a signed char gives 200 − 256 =
	// −56, and 0xffffffff gives −1 in an int but stays 4294967295 in an unsigned int.
	struct row {
		symbol *type;
		uint64_t stored;
		long long value;
	} rows[] = {
		{ &int_ctype, 0xffffffff, -1 },
		{ &uint_ctype, 0xffffffff, 4294967295LL },
		{ &schar_ctype, 200, -56 },
		{ &uchar_ctype, 200, 200 },
		{ &long_ctype, 0xffffffffffffffffULL, -1 },
		{ &int_ctype, 5, 5 },
	};
	for (const row &r : rows) {
		expression *e = integer(0);
		e->ctype = r.type;
		e->value = r.stored;
		EXPECT_EQ(get_expression_value(e), r.value) << show_typename(r.type);
	}
	EXPECT_EQ(get_expression_value(nullptr), 0);

	int f = test_file_stream("query.c");
	expression *untyped = alloc_expression(test_position(f, 1, 2), EXPR_SYMBOL_REF);
	untyped->symbol_ident = built_in_ident("nothing_here");
	testing::internal::CaptureStderr();
	// The undefined name fails, the query returns 0, and the node's ctype becomes bad_ctype.
	EXPECT_EQ(get_expression_value_silent(untyped), 0);
	// The silent query still reports an expression that cannot be checked.
	EXPECT_EQ(testing::internal::GetCapturedStderr(),
	          "query.c:1:2: error: undefined identifier 'nothing_here'\n"
	          "query.c:1:2: error: bad constant expression type\n");
	EXPECT_EQ(untyped->ctype, &bad_ctype);

	expression *floating = alloc_expression(test_position(f, 3, 4), EXPR_FLOAT);
	floating->ctype = &double_ctype;
	floating->fvalue = 2;
	testing::internal::CaptureStderr();
	// Both queries return 0 for a float, and between them only one error line is printed.
	EXPECT_EQ(get_expression_value_silent(floating), 0);
	EXPECT_EQ(get_expression_value(floating), 0);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "query.c:3:4: error: bad constant expression\n");

	expression *literal = integer(7);
	literal->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
	// With the literal and expression flags the value 7 comes back. A comma taint makes the same
	// value rejected, returning 0 with an error at its position.
	EXPECT_EQ(get_integer_constant_value(literal), 7);
	expression *comma = integer(7);
	comma->const_bits = CONST_INT_EXPR;
	comma->taint = TAINT_COMMA;
	comma->pos = test_position(f, 5, 1);
	testing::internal::CaptureStderr();
	EXPECT_EQ(get_integer_constant_value(comma), 0);
	EXPECT_EQ(testing::internal::GetCapturedStderr(), "query.c:5:1: error: bad integer constant expression\n");

	expression *zero = alloc_expression(position{}, EXPR_FLOAT);
	zero->ctype = &double_ctype;
	// A freshly allocated float node reads as false. 0.5 reads as true, as does any nonzero
	// integer.
	EXPECT_EQ(expression_truth_value(zero), 0);
	zero->fvalue = 0.5;
	EXPECT_EQ(expression_truth_value(zero), 1);
	EXPECT_EQ(expression_truth_value(integer(0)), 0);
	EXPECT_EQ(expression_truth_value(integer(3)), 1);
	EXPECT_TRUE(is_zero_constant(integer(0)));
	EXPECT_FALSE(is_zero_constant(integer(1)));
}

} // namespace
