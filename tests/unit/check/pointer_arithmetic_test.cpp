// Pointer arithmetic is scaled to bytes while it is checked: a constant
// index is scaled in place (read as its own type: signed sign-extended,
// unsigned zero-extended), any other index is widened to ssize_t and
// multiplied; a difference of pointers is divided by the element size.
// LP64 target (arm64): int 4 bytes, pointers and ssize_t 8 bytes.
#include "driver/driver.h"
#include "target_state.h"

namespace {

struct PointerArithmeticTest : Arm64Test {
	int stream = 0;

	void SetUp() override
	{
		Arm64Test::SetUp();
		stream = test_file_stream("pointers.c");
		reset_diagnostics();
	}

	position at(int column) { return test_position(stream, 1, column); }

	// A use of a new object of the given type.
	expression *object(symbol *type)
	{
		symbol *sym = alloc_symbol(at(1), SYM_NODE);
		sym->ctype.base_type = type;
		sym->ctype.modifiers = MOD_TOPLEVEL;
		examine_type_size(sym);
		expression *use = alloc_expression(at(1), EXPR_SYMBOL_REF);
		use->symbol = sym;
		return use;
	}

	expression *constant(symbol *type, uint64_t value)
	{
		expression *expr = alloc_expression(at(5), EXPR_INTEGER);
		expr->ctype = type;
		expr->value = value;
		expr->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
		return expr;
	}

	expression *binary(int op, expression *left, expression *right)
	{
		expression *expr = alloc_expression(at(3), EXPR_BINARY);
		expr->op = op;
		expr->left = left;
		expr->right = right;
		return expr;
	}
};

struct constant_row {
	symbol *index_type;
	uint64_t index;
	uint64_t scaled;
};

TEST_F(PointerArithmeticTest, ConstantIndexIsScaledInPlace)
{
	const constant_row rows[] = {
		// index type      index          scaled by 4
		{ &int_ctype,      3,             12 },
		{ &int_ctype,      0xffffffff,    uint64_t(-4) },          // -1
		{ &uint_ctype,     0x80000000,    0x200000000 },           // top bit: zero-extended
		{ &uint_ctype,     0xffffffff,    0x3fffffffc },
		{ &long_ctype,     uint64_t(-2),  uint64_t(-8) },
		{ &ulong_ctype,    uint64_t(1) << 62, 0 },                 // wraps in 64 bits
	};
	for (const constant_row &row : rows) {
		expression *sum = binary('+', object(&int_pointer_ctype), constant(row.index_type, row.index));
		symbol *type = typecheck_expression(sum);
		ASSERT_NE(type, nullptr);
		ASSERT_EQ(sum->right->type, EXPR_INTEGER) << row.index;
		EXPECT_EQ(sum->right->value, row.scaled) << row.index;
		EXPECT_EQ(sum->right->ctype, ssize_t_ctype) << row.index;
	}
}

TEST_F(PointerArithmeticTest, IntegerPlusPointerSwapsTheOperands)
{
	expression *sum = binary('+', constant(&int_ctype, 2), object(&int_pointer_ctype));
	ASSERT_NE(typecheck_expression(sum), nullptr);
	ASSERT_EQ(sum->right->type, EXPR_INTEGER);
	EXPECT_EQ(sum->right->value, 8u);
	EXPECT_TRUE(sum->left->type == EXPR_PREFIX && sum->left->op == '*');
}

TEST_F(PointerArithmeticTest, VariableIndexIsWidenedAndMultiplied)
{
	expression *sum = binary('-', object(&int_pointer_ctype), object(&int_ctype));
	ASSERT_NE(typecheck_expression(sum), nullptr);
	expression *product = sum->right;
	ASSERT_EQ(product->type, EXPR_BINARY);
	EXPECT_EQ(product->op, '*');
	EXPECT_EQ(product->ctype, ssize_t_ctype);
	ASSERT_EQ(product->left->type, EXPR_CAST_IMPLICIT);
	EXPECT_EQ(product->left->ctype, ssize_t_ctype);
	EXPECT_EQ(product->right->value, 4u);

	// A long index on a char pointer needs neither.
	expression *index = object(&long_ctype);
	sum = binary('+', object(&string_ctype), index);
	ASSERT_NE(typecheck_expression(sum), nullptr);
	EXPECT_EQ(sum->right, index);
}

TEST_F(PointerArithmeticTest, VoidPointerStepsByOneByte)
{
	expression *sum = binary('+', object(&ptr_ctype), constant(&int_ctype, 5));
	ASSERT_NE(typecheck_expression(sum), nullptr);
	EXPECT_EQ(sum->right->value, 5u);
}

TEST_F(PointerArithmeticTest, DifferenceIsDividedByTheElementSize)
{
	expression *difference = binary('-', object(&int_pointer_ctype), object(&int_pointer_ctype));
	EXPECT_EQ(typecheck_expression(difference), ssize_t_ctype);
	EXPECT_EQ(difference->op, '/');
	ASSERT_EQ(difference->left->type, EXPR_BINARY);
	EXPECT_EQ(difference->left->op, '-');
	EXPECT_EQ(difference->left->ctype, ssize_t_ctype);
	EXPECT_EQ(difference->right->value, 4u);
	EXPECT_EQ(difference->right->ctype, size_t_ctype);

	// Bytes need no division.
	difference = binary('-', object(&string_ctype), object(&string_ctype));
	EXPECT_EQ(typecheck_expression(difference), ssize_t_ctype);
	EXPECT_EQ(difference->op, '-');
}

TEST_F(PointerArithmeticTest, IncrementStepIsTheElementSize)
{
	const struct {
		symbol *type;
		uint64_t step;
	} rows[] = {
		{ &int_pointer_ctype, 4 },
		{ &ptr_ctype,         1 },   // void *
		{ &int_ctype,         1 },
		{ &double_ctype,      1 },
	};
	for (const auto &row : rows) {
		expression *increment = alloc_expression(at(1), EXPR_POSTFIX);
		increment->op = SPECIAL_PLUS_PLUS;
		increment->operand = object(row.type);
		ASSERT_NE(typecheck_expression(increment), nullptr);
		ASSERT_NE(increment->step, nullptr);
		EXPECT_EQ(increment->step->value, row.step) << show_typename(row.type);
	}
}

// A struct whose body was read and was empty (GNU C) is complete with size
// 0: every step over it is 0, and the index is kept, times 0, for its side
// effects. A struct never given a body has no size to step by.
TEST_F(PointerArithmeticTest, EmptyStructStepsByZero)
{
	symbol *empty = alloc_symbol(at(1), SYM_STRUCT);
	empty->end_position = at(12);
	symbol *pointer = alloc_symbol(at(1), SYM_POINTER);
	pointer->ctype.base_type = empty;

	expression *sum = binary('+', object(pointer), constant(&int_ctype, 3));
	ASSERT_NE(typecheck_expression(sum), nullptr);
	ASSERT_EQ(sum->right->type, EXPR_INTEGER);
	EXPECT_EQ(sum->right->value, 0u);

	sum = binary('+', object(pointer), object(&long_ctype));
	ASSERT_NE(typecheck_expression(sum), nullptr);
	ASSERT_EQ(sum->right->type, EXPR_BINARY);
	EXPECT_EQ(sum->right->op, '*');
	EXPECT_EQ(sum->right->right->value, 0u);

	expression *increment = alloc_expression(at(1), EXPR_POSTFIX);
	increment->op = SPECIAL_MINUS_MINUS;
	increment->operand = object(pointer);
	ASSERT_NE(typecheck_expression(increment), nullptr);
	EXPECT_EQ(increment->step->value, 0u);

	symbol *declared = alloc_symbol(at(1), SYM_STRUCT);
	symbol *incomplete = alloc_symbol(at(1), SYM_POINTER);
	incomplete->ctype.base_type = declared;
	testing::internal::CaptureStderr();
	sum = binary('+', object(incomplete), constant(&int_ctype, 1));
	EXPECT_EQ(typecheck_expression(sum), nullptr);
	EXPECT_EQ(without_file_name(testing::internal::GetCapturedStderr()),
	          "1:3: error: arithmetic on pointer to incomplete type\n");
}

} // namespace
