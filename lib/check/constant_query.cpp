// Constant values of expressions: every question "what is the value of
// this constant expression" goes through here. The expression is checked,
// folded in place, and read.
#include "check/check.h"

namespace {

enum query_kind { QUERY_PLAIN, QUERY_INTEGER_CONSTANT, QUERY_SILENT };

// Folds with the folding warnings silenced, restoring the flag after.
void expand_silently(expression *expr)
{
	bool saved = silent_folding;
	silent_folding = true;
	expand_expression(expr);
	silent_folding = saved;
}

// Values are stored truncated to their type and zero-extended; a signed
// type gets its sign back here.
long long restore_sign(uint64_t value, symbol *type)
{
	int bits = type->bit_size;
	uint64_t sign = uint64_t(1) << ((bits - 1) & 63);
	if (!(value & sign))
		return (long long)value;
	symbol *base = type;
	while (base && base->type != SYM_BASETYPE)
		base = base->ctype.base_type;
	if (!base || (base->ctype.modifiers & MOD_UNSIGNED))
		return (long long)value;
	return (long long)(value | ~(sign - 1));
}

} // namespace

long long expression_value_of_kind(expression *expr, int kind)
{
	if (!expr)
		return 0;
	symbol *type = typecheck_expression(expr);
	if (!type) {
		expression_error(expr, "bad constant expression type");
		return 0;
	}
	expand_expression(expr);
	if (expr->type != EXPR_INTEGER) {
		if (kind != QUERY_SILENT)
			expression_error(expr, "bad constant expression");
		return 0;
	}
	if (kind == QUERY_INTEGER_CONSTANT &&
	    (!(expr->const_bits & CONST_INT_EXPR) || (expr->taint & TAINT_COMMA))) {
		expression_error(expr, "bad integer constant expression");
		return 0;
	}
	return restore_sign(expr->value, type);
}

long long get_expression_value(expression *expr)
{
	return expression_value_of_kind(expr, QUERY_PLAIN);
}

long long get_integer_constant_value(expression *expr)
{
	return expression_value_of_kind(expr, QUERY_INTEGER_CONSTANT);
}

long long get_expression_value_silent(expression *expr)
{
	return expression_value_of_kind(expr, QUERY_SILENT);
}

int expression_truth_value(expression *expr)
{
	if (!expr)
		return 0;
	if (!typecheck_expression(expr))
		return -1;
	expand_silently(expr);
	while (expr->type == EXPR_SEQUENCE)
		expr = expr->right;
	if (expr->type == EXPR_INTEGER)
		return expr->value != 0;
	if (expr->type == EXPR_FLOAT)
		return !(expr->fvalue == 0);
	return -1;
}

// Callers ask only about an expression they hold; a missing one is an
// internal fault, not a "no".
int is_zero_constant(expression *expr)
{
	corvel_assert(expr, "int is_zero_constant(struct expression *)");
	expand_silently(expr);
	return expr->type == EXPR_INTEGER && expr->value == 0;
}
