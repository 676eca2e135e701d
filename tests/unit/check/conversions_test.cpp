// The usual arithmetic conversions, restricted ("bitwise") types, enum
// mixing and the _Bool rewrite, on an LP64 target with 32-bit int
// (arm64). Expected types follow C's rules (checked against the host
// compiler where C fixes them) and the checker's own rules for restricted
// types: a restricted value meets only itself, its fouled twin or a literal
// 0, under &, |, ^, ?:, ==, != and assignment.
#include <string>

#include "driver/driver.h"
#include "target_state.h"

namespace {

// Fixture whose SetUp builds fresh restricted, fouled, bit-field and enum types for each test, all
// placed in the "conversions.c" stream so that warnings print as conversions.c:1:column.
struct ConversionsTest : Arm64Test {
	// Stream id used by test_position; SetUp sets it before any helper allocates a symbol, because
	// every helper places its symbol in this stream.
	int stream = 0;
	symbol *restricted16 = nullptr;   // a restricted unsigned short
	symbol *restricted32 = nullptr;   // a restricted unsigned int
	symbol *other16 = nullptr;        // another restricted unsigned short
	symbol *fouled16 = nullptr;       // restricted16 after promotion
	symbol *bitfield3 = nullptr;      // unsigned int : 3
	symbol *bitfield32 = nullptr;     // unsigned int : 32
	// Two separately allocated enums with the same base and size, so only their identity differs;
	// that alone is enough for the mixing warning.
	symbol *enum_a = nullptr, *enum_b = nullptr;

	// Order matters here: the stream comes first, the fouled twin must be created before it is
	// looked up, and diagnostics are reset last.
	void SetUp() override
	{
		Arm64Test::SetUp();
		stream = test_file_stream("conversions.c");
		restricted16 = restricted_type(&ushort_ctype);
		restricted32 = restricted_type(&uint_ctype);
		// Same base as restricted16 but a separate symbol, so the checker treats it as a different
		// restricted type; R16 & OTHER16 therefore degrades both sides.
		other16 = restricted_type(&ushort_ctype);
		new_fouled_twin(restricted16);
		fouled16 = find_fouled_twin(restricted16);
		bitfield3 = bitfield_type(3);
		bitfield32 = bitfield_type(32);
		enum_a = enum_type();
		enum_b = enum_type();
		reset_diagnostics();
	}

	// Copies size, alignment and rank from the base so a degraded value promotes like the base.
	// The modifiers are set to unsigned alone rather than copied from the base.
	symbol *restricted_type(symbol *base)
	{
		symbol *type = alloc_symbol(test_position(stream, 1, 1), SYM_RESTRICT);
		type->ctype.base_type = base;
		type->bit_size = base->bit_size;
		type->ctype.alignment = base->ctype.alignment;
		type->ctype.modifiers = MOD_UNSIGNED;
		set_symbol_rank(type, symbol_rank(base));
		return type;
	}

	// Width goes in bit_size over an unsigned int base; promotion goes by this width, so 3 bits
	// give int and 32 bits give unsigned int.
	symbol *bitfield_type(int width)
	{
		symbol *type = alloc_symbol(test_position(stream, 1, 1), SYM_BITFIELD);
		type->ctype.base_type = &uint_ctype;
		type->ctype.modifiers = MOD_UNSIGNED;
		type->bit_size = width;
		return type;
	}

	// An int-sized enum over unsigned int; these fields are all it sets.
	symbol *enum_type()
	{
		symbol *type = alloc_symbol(test_position(stream, 1, 1), SYM_ENUM);
		type->ctype.base_type = &uint_ctype;
		type->bit_size = bits_in_int;
		return type;
	}

	// An integer literal of any chosen type; the literal and constant-expression bits let an
	// int-typed 0 count as the literal 0 that a restricted value may meet.
	expression *operand(symbol *type, uint64_t value, int column)
	{
		expression *expr = alloc_expression(test_position(stream, 1, column), EXPR_INTEGER);
		expr->ctype = type;
		expr->value = value;
		expr->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
		return expr;
	}

	// The common type of a left operand at column 1 and a right one at
	// column 5, with what was printed.
	symbol *common(int op, expression *left, expression *right, std::string *messages)
	{
		symbol *ltype, *rtype;
		// classify_type returns the operand's class and stores the type it classified in ltype or
		// rtype; arith_result_type needs both.
		unsigned lclass = classify_type(left->ctype, &ltype);
		unsigned rclass = classify_type(right->ctype, &rtype);
		// Capture stderr around this one call only, so messages holds just the warnings from
		// choosing the common type.
		testing::internal::CaptureStderr();
		symbol *type = arith_result_type(op, left, right, lclass, rclass, ltype, rtype);
		*messages = testing::internal::GetCapturedStderr();
		return type;
	}

	// Adds two value-1 operands at columns 1 and 5 and expects no output, so it suits only pairs
	// that should not warn.
	symbol *common(symbol *ltype, symbol *rtype)
	{
		std::string messages;
		symbol *type = common('+', operand(ltype, 1, 1), operand(rtype, 1, 5), &messages);
		EXPECT_EQ(messages, "");
		return type;
	}

	// The warning for a restricted operand used as a plain integer, for example
	// "conversions.c:1:5: warning: <type> degrades to integer" for the right operand.
	std::string degrade_line(int column, symbol *type)
	{
		return "conversions.c:1:" + std::to_string(column) + ": warning: " +
		       show_typename(type) + " degrades to integer\n";
	}
};

struct arith_row {
	symbol *left;
	symbol *right;
	symbol *expected;
};

TEST_F(ConversionsTest, UsualArithmeticConversions)
{
	// On LP64, unsigned long and long long are both 64 bits, and long long cannot hold every
	// unsigned long, so the result is unsigned long long. __int128 is wider than unsigned long, so
	// the signed side wins. Any floating type beats any integer type.
	const arith_row rows[] = {
		// left            right            common type
		{ &int_ctype,      &int_ctype,      &int_ctype },
		{ &uint_ctype,     &long_ctype,     &long_ctype },     // long is wider
		{ &long_ctype,     &uint_ctype,     &long_ctype },
		{ &ulong_ctype,    &llong_ctype,    &ullong_ctype },   // same width, rank 2
		{ &llong_ctype,    &ulong_ctype,    &ullong_ctype },
		{ &int_ctype,      &uint_ctype,     &uint_ctype },
		{ &ushort_ctype,   &ushort_ctype,   &int_ctype },      // promoted
		{ &char_ctype,     &uchar_ctype,    &int_ctype },
		{ &bool_ctype,     &bool_ctype,     &int_ctype },
		{ &short_ctype,    &ulong_ctype,    &ulong_ctype },
		{ &long_ctype,     &llong_ctype,    &llong_ctype },    // higher rank
		{ &llong_ctype,    &long_ctype,     &llong_ctype },
		{ &ulong_ctype,    &ullong_ctype,   &ullong_ctype },
		{ &int128_ctype,   &ulong_ctype,    &int128_ctype },   // wider signed side
		{ &ulong_ctype,    &uint128_ctype,  &uint128_ctype },
		{ &float_ctype,    &ldouble_ctype,  &ldouble_ctype },
		{ &ldouble_ctype,  &float_ctype,    &ldouble_ctype },
		{ &float_ctype,    &int_ctype,      &float_ctype },
		{ &int_ctype,      &double_ctype,   &double_ctype },
		{ &double_ctype,   &float_ctype,    &double_ctype },
		{ &ullong_ctype,   &float_ctype,    &float_ctype },
	};
	for (const arith_row &row : rows)
		EXPECT_EQ(common(row.left, row.right), row.expected)
			<< show_typename(row.left) << " with " << show_typename(row.right);
}

TEST_F(ConversionsTest, BitFieldsPromoteByTheirOwnWidth)
{
	// A 3-bit field fits in int and a 32-bit one does not; next to long, the promoted int gives
	// way to long.
	EXPECT_EQ(common(bitfield3, bitfield3), &int_ctype);
	EXPECT_EQ(common(bitfield32, bitfield32), &uint_ctype);
	EXPECT_EQ(common(bitfield3, &long_ctype), &long_ctype);
	EXPECT_EQ(integer_promotion(bitfield3), &int_ctype);
	EXPECT_EQ(integer_promotion(bitfield32), &uint_ctype);
	EXPECT_EQ(integer_promotion(&ushort_ctype), &int_ctype);
	EXPECT_EQ(integer_promotion(&ulong_ctype), &ulong_ctype);
}

// Which restricted operand is which in a row.
enum side { R16, R32, OTHER16, F16, ZERO, ONE, PLAIN_INT };

struct restricted_row {
	int op;
	side left;
	side right;
	side expected;     // PLAIN_INT: the plain integer type below
	symbol *integer;   // the result after both degrade
	// Bit 1 expects a warning at column 1 and bit 2 one at column 5.
	int warnings;      // 0: none; 1: left; 2: right; 3: both
};

TEST_F(ConversionsTest, RestrictedOperands)
{
	// With a literal, only 0 keeps the restricted type, and only for the listed operators; with
	// '<', only the restricted side warns. For a fouled value and its twin, | gives the fouled
	// type and & the restricted one. F16 == F16 degrades both sides, and unsigned short promotes
	// to int.
	const restricted_row rows[] = {
		// op                    left     right    result      degraded type  warned
		{ '&',                   R16,     R16,     R16,        nullptr,       0 },
		{ '|',                   R32,     R32,     R32,        nullptr,       0 },
		{ '^',                   R32,     R32,     R32,        nullptr,       0 },
		{ '?',                   R32,     R32,     R32,        nullptr,       0 },
		{ SPECIAL_EQUAL_EQUAL,   R32,     R32,     R32,        nullptr,       0 },
		{ SPECIAL_NOT_EQUAL,     R32,     ZERO,    R32,        nullptr,       0 },
		{ SPECIAL_EQUAL_EQUAL,   ZERO,    R32,     R32,        nullptr,       0 },
		{ '&',                   R32,     ZERO,    R32,        nullptr,       0 },
		{ '=',                   R32,     ZERO,    R32,        nullptr,       0 },
		{ SPECIAL_AMP_ASSIGN,    R32,     R32,     R32,        nullptr,       0 },
		{ '|',                   F16,     R16,     F16,        nullptr,       0 },
		{ '|',                   R16,     F16,     F16,        nullptr,       0 },
		{ '&',                   F16,     R16,     R16,        nullptr,       0 },
		{ '&',                   F16,     F16,     F16,        nullptr,       0 },
		{ SPECIAL_BAR_ASSIGN,    R16,     F16,     R16,        nullptr,       0 },
		{ SPECIAL_EQUAL_EQUAL,   F16,     R16,     F16,        nullptr,       0 },
		{ SPECIAL_EQUAL_EQUAL,   F16,     F16,     PLAIN_INT,  &int_ctype,    3 },
		{ '+',                   R32,     R32,     PLAIN_INT,  &uint_ctype,   3 },
		{ '+',                   R16,     R16,     PLAIN_INT,  &int_ctype,    3 },
		{ '<',                   R32,     ZERO,    PLAIN_INT,  &uint_ctype,   1 },
		{ SPECIAL_EQUAL_EQUAL,   R32,     ONE,     PLAIN_INT,  &uint_ctype,   1 },
		{ '&',                   ONE,     R32,     PLAIN_INT,  &uint_ctype,   2 },
		{ '&',                   R16,     OTHER16, PLAIN_INT,  &int_ctype,    3 },
		{ '&',                   R16,     R32,     PLAIN_INT,  &uint_ctype,   3 },
	};
	// Indexed by side, so this order must match R16, R32, OTHER16, F16; ZERO and ONE never index
	// it.
	symbol *types[] = { restricted16, restricted32, other16, fouled16 };
	for (const restricted_row &row : rows) {
		reset_diagnostics();
		auto make = [&](side s, int column) {
			if (s == ZERO || s == ONE)
				return operand(&int_ctype, s == ONE, column);
			// Restricted operands carry the value 7; only their type is meant to matter.
			return operand(types[s], 7, column);
		};
		expression *left = make(row.left, 1), *right = make(row.right, 5);
		std::string messages;
		symbol *type = common(row.op, left, right, &messages);
		// PLAIN_INT takes the row's integer type; every other side maps through types.
		symbol *expected = row.expected == PLAIN_INT ? row.integer : types[row.expected];
		std::string lines;
		// A fouled side is named by its restricted type.
		auto named = [&](side s) { return s == F16 ? restricted16 : types[s]; };
		// With warnings 3, the column-1 line comes before the column-5 line, the order in which
		// both operands are reported.
		if (row.warnings & 1)
			lines += degrade_line(1, named(row.left));
		if (row.warnings & 2)
			lines += degrade_line(5, named(row.right));
		// Sides print as their enum numbers, so row 2,0 means R32 with ZERO.
		EXPECT_EQ(type, expected) << "operator " << show_special(row.op) << " row "
		                          << row.left << "," << row.right;
		EXPECT_EQ(messages, lines) << "operator " << show_special(row.op) << " row "
		                           << row.left << "," << row.right;
	}
}

TEST_F(ConversionsTest, DifferentEnumsMixWithAWarning)
{
	std::string messages;
	// The warning and both type lines point at column 5, the right operand.
	common('+', operand(enum_a, 1, 1), operand(enum_b, 1, 5), &messages);
	std::string a = show_typename(enum_a), b = show_typename(enum_b);
	EXPECT_EQ(messages, "conversions.c:1:5: warning: mixing different enum types:\n"
	                    "conversions.c:1:5:    " + a + "\n"
	                    "conversions.c:1:5:    " + b + "\n");
	common('+', operand(enum_a, 1, 1), operand(enum_a, 1, 5), &messages);
	EXPECT_EQ(messages, "");
	common('+', operand(enum_a, 1, 1), operand(&int_ctype, 1, 5), &messages);
	EXPECT_EQ(messages, "");
	// Turning Wenum_mismatch off silences the warning; it is set back to 1 right after the call.
	Wenum_mismatch = 0;
	common('+', operand(enum_a, 1, 1), operand(enum_b, 1, 5), &messages);
	Wenum_mismatch = 1;
	EXPECT_EQ(messages, "");
}

// A conversion to _Bool compares with a zero of the operand's kind.
TEST_F(ConversionsTest, BoolConversionBecomesComparisonWithZero)
{
	// For a double operand, the zero is an integer 0 wrapped in an implicit cast to double, and
	// the result is != with type _Bool.
	expression *cast = add_implicit_cast(operand(&double_ctype, 2, 1), &bool_ctype);
	ASSERT_EQ(cast->type, EXPR_COMPARISON);
	EXPECT_EQ(cast->op, SPECIAL_NOT_EQUAL);
	EXPECT_EQ(cast->ctype, &bool_ctype);
	EXPECT_EQ(cast->left->ctype, &double_ctype);
	ASSERT_EQ(cast->right->type, EXPR_CAST_IMPLICIT);
	EXPECT_EQ(cast->right->ctype, &double_ctype);
	EXPECT_EQ(cast->right->cast_operand->value, 0u);

	// For a pointer operand, the zero is an integer expression typed directly as the pointer, with
	// no cast node.
	cast = add_implicit_cast(operand(&int_pointer_ctype, 8, 1), &bool_ctype);
	ASSERT_EQ(cast->type, EXPR_COMPARISON);
	EXPECT_EQ(cast->right->type, EXPR_INTEGER);
	EXPECT_EQ(cast->right->ctype, &int_pointer_ctype);
	EXPECT_EQ(cast->left->ctype, &int_pointer_ctype);

	// A char operand is promoted first, so both sides of the comparison are int.
	cast = add_implicit_cast(operand(&char_ctype, 3, 1), &bool_ctype);
	ASSERT_EQ(cast->type, EXPR_COMPARISON);
	EXPECT_EQ(cast->left->ctype, &int_ctype);
	EXPECT_EQ(cast->right->ctype, &int_ctype);

	symbol *record = alloc_symbol(test_position(stream, 1, 1), SYM_STRUCT);
	// A struct operand gets no comparison and stays an implicit cast node.
	cast = add_implicit_cast(operand(record, 0, 1), &bool_ctype);
	EXPECT_EQ(cast->type, EXPR_CAST_IMPLICIT);
}

} // namespace
