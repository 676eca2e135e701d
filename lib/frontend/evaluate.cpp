// Expression evaluation: gives every expression its type and constant bits
// and rewrites the tree into the form that folding and linearization rely
// on. Operand errors leave bad_ctype behind, and an operand typed none or
// bad_ctype counts as already reported, so one fault gives one message.
#include "frontend.h"

namespace {

constexpr uint8_t CONST_BITS_ARITH = CONST_ENUMERATOR | CONST_INT_EXPR | CONST_ARITH_EXPR;
constexpr uint8_t CONST_BITS_OPERAND = CONST_BITS_ARITH | CONST_ADDRESS;

bool usable(symbol *type) { return type && type != &bad_ctype; }

bool is_shift(int op) { return op == SPECIAL_LESS_LESS || op == SPECIAL_GREATER_GREATER; }

bool is_prefix_op(const expression *expr, int op)
{
	return expr->type == EXPR_PREFIX && expr->op == op;
}

// The safe modifier marks values that can never be null or zero.
void warn_if_safe(position pos, symbol *type)
{
	if (type->ctype.modifiers & MOD_SAFE)
		warning(pos, "testing a 'safe expression'");
}

// Ordering comparisons of a common unsigned type use their unsigned codes.
struct unsigned_comparison {
	int op;
	int unsigned_op;
};

constexpr unsigned_comparison unsigned_comparisons[] = {
	// signed code             unsigned code
	{ '<',                     SPECIAL_UNSIGNED_LESS },
	{ '>',                     SPECIAL_UNSIGNED_GREATER },
	{ SPECIAL_LESS_EQUAL,      SPECIAL_UNSIGNED_LESS_EQUAL },
	{ SPECIAL_GREATER_EQUAL,   SPECIAL_UNSIGNED_GREATER_EQUAL },
};

int unsigned_form(int op)
{
	for (const unsigned_comparison &row : unsigned_comparisons)
		if (row.op == op)
			return row.unsigned_op;
	return op;
}

// The expression takes over its operand's record.
void become(expression *expr, const expression *operand) { *expr = *operand; }

// Arithmetic operands of a binary operator: shifts promote each side
// alone and take the left type; the others meet in the common type.
symbol *typecheck_arith_binary(expression *expr, unsigned lclass, unsigned rclass, symbol *ltype,
                               symbol *rtype)
{
	expr->const_bits = expr->left->const_bits & expr->right->const_bits & CONST_BITS_OPERAND;
	int op = expr->op;
	if (((lclass | rclass) & TCLASS_FLOAT) && op != '*' && op != '+' && op != '-' && op != '/')
		return report_operand_types(expr);
	if (is_shift(op)) {
		ltype = integer_promotion(ltype);
		rtype = integer_promotion(rtype);
		expr->left = add_implicit_cast(expr->left, ltype);
		expr->right = add_implicit_cast(expr->right, rtype);
		return ltype;
	}
	if ((op == '|' || op == '&') && (is_prefix_op(expr->left, '!') || is_prefix_op(expr->right, '!')))
		warning(expr->pos, "dubious: %sx %c %sy", is_prefix_op(expr->left, '!') ? "!" : "", op,
		        is_prefix_op(expr->right, '!') ? "!" : "");
	symbol *type = arith_result_type(op, expr->left, expr->right, lclass, rclass, ltype, rtype);
	expr->left = add_implicit_cast(expr->left, type);
	expr->right = add_implicit_cast(expr->right, type);
	return type;
}

// 6.5.5 - 6.5.12 Multiplicative, additive, shift and bitwise operators.
symbol *typecheck_binary(expression *expr)
{
	symbol *ltype = typecheck_expression(expr->left);
	symbol *rtype = typecheck_expression(expr->right);
	if (!usable(ltype) || !usable(rtype))
		return nullptr;
	unsigned lclass = classify_type(ltype, &ltype);
	unsigned rclass = classify_type(rtype, &rtype);
	if ((lclass & TCLASS_ARITH) && (rclass & TCLASS_ARITH))
		return typecheck_arith_binary(expr, lclass, rclass, ltype, rtype);
	return report_operand_types(expr);
}

// 6.5.13, 6.5.14 Logical and, logical or.
symbol *typecheck_logical(expression *expr)
{
	symbol *ltype = typecheck_condition(expr->left, 0);
	symbol *rtype = typecheck_condition(expr->right, 0);
	if (!ltype || !rtype)
		return nullptr;
	expr->const_bits = expr->left->const_bits & expr->right->const_bits & CONST_BITS_ARITH;
	return &int_ctype;
}

// Unary + - ~ on arithmetic operands: an integer operand is promoted.
symbol *typecheck_sign(expression *expr)
{
	expression *operand = expr->operand;
	symbol *type;
	unsigned classes = classify_type(operand->ctype, &type);
	if (!(classes & TCLASS_ARITH) || (expr->op == '~' && (classes & TCLASS_FLOAT)))
		return report_operand_types(expr);
	uint8_t bits = operand->const_bits & CONST_BITS_OPERAND;
	if (!(classes & TCLASS_FLOAT)) {
		type = integer_promotion(type);
		expr->operand = add_implicit_cast(operand, type);
	} else {
		type = operand->ctype;
	}
	if (expr->op == '+')
		become(expr, expr->operand);
	expr->const_bits = bits;
	return type;
}

// 6.5.3.3 Logical negation: the operand is compared with zero.
symbol *typecheck_not(expression *expr)
{
	expression *operand = expr->operand;
	symbol *type = operand->ctype;
	expr->const_bits = operand->const_bits & CONST_BITS_ARITH;
	warn_if_safe(expr->pos, type);
	if (classify_type(type, nullptr) & TCLASS_FLOAT) {
		expression *zero = alloc_expression(expr->pos, EXPR_FLOAT);
		zero->ctype = type;
		zero->fvalue = 0;
		expr->type = EXPR_COMPARISON;
		expr->op = SPECIAL_EQUAL_EQUAL;
		expr->left = operand;
		expr->right = zero;
	}
	return &int_ctype;
}

symbol *typecheck_prefix(expression *expr)
{
	symbol *type = typecheck_expression(expr->operand);
	if (!usable(type))
		return nullptr;
	switch (expr->op) {
	case '(':
		become(expr, expr->operand);
		return expr->ctype;
	case '!':
		return typecheck_not(expr);
	case '+':
	case '-':
	case '~':
		return typecheck_sign(expr);
	default:
		return nullptr;
	}
}

// 6.5.8, 6.5.9 Relational and equality operators.
symbol *typecheck_comparison(expression *expr)
{
	symbol *ltype = typecheck_expression(expr->left);
	symbol *rtype = typecheck_expression(expr->right);
	if (!usable(ltype) || !usable(rtype))
		return nullptr;
	unsigned lclass = classify_type(ltype, &ltype);
	unsigned rclass = classify_type(rtype, &rtype);
	if (expr->left->ctype->ctype.modifiers & MOD_SAFE ||
	    expr->right->ctype->ctype.modifiers & MOD_SAFE)
		warning(expr->pos, "testing a 'safe expression'");
	expr->const_bits = expr->left->const_bits & expr->right->const_bits & CONST_BITS_ARITH;
	if ((lclass & TCLASS_ARITH) && (rclass & TCLASS_ARITH)) {
		symbol *type = arith_result_type(expr->op, expr->left, expr->right, lclass, rclass,
		                                 ltype, rtype);
		expr->left = add_implicit_cast(expr->left, type);
		expr->right = add_implicit_cast(expr->right, type);
		if (type->ctype.modifiers & MOD_UNSIGNED)
			expr->op = unsigned_form(expr->op);
		return &int_ctype;
	}
	if (!(lclass & TCLASS_POINTER) && !(rclass & TCLASS_POINTER))
		return report_operand_types(expr);
	return nullptr;
}

// 6.5.15 Conditional operator. Without a middle operand the condition
// stands for the true value.
symbol *typecheck_conditional(expression *expr)
{
	if (!typecheck_condition(expr->condition, 0))
		return nullptr;
	symbol *ftype = typecheck_expression(expr->if_false);
	expression **true_slot = expr->if_true ? &expr->if_true : &expr->condition;
	symbol *ttype = expr->if_true ? typecheck_expression(expr->if_true) : expr->condition->ctype;
	if (!usable(ttype) || !usable(ftype))
		return nullptr;
	expression *cond = expr->condition;
	uint8_t bits = cond->const_bits & (*true_slot)->const_bits & expr->if_false->const_bits;
	if (cond->const_bits & (CONST_ARITH_EXPR | CONST_ADDRESS)) {
		// A known condition makes the expression as constant as its choice.
		bool is_false = expression_truth_value(cond) == 0;
		bits = (is_false ? expr->if_false : *true_slot)->const_bits;
	}
	expr->const_bits = bits & CONST_BITS_OPERAND;
	unsigned tclass = classify_type(ttype, &ttype);
	unsigned fclass = classify_type(ftype, &ftype);
	if ((tclass & TCLASS_ARITH) && (fclass & TCLASS_ARITH)) {
		symbol *type = arith_result_type('?', *true_slot, expr->if_false, tclass, fclass, ttype,
		                                 ftype);
		*true_slot = add_implicit_cast(*true_slot, type);
		expr->if_false = add_implicit_cast(expr->if_false, type);
		return type;
	}
	if (!(tclass & TCLASS_POINTER) && !(fclass & TCLASS_POINTER) && ttype == ftype)
		return ttype;
	return nullptr;
}

// 6.5.17 Comma operator: the value and type are the right operand's.
symbol *typecheck_comma(expression *expr)
{
	typecheck_expression(expr->left);
	symbol *type = typecheck_expression(expr->right);
	if (!usable(type))
		return nullptr;
	if (type == &null_ctype)
		type = &ptr_ctype;
	expr->const_bits &= expr->left->const_bits & expr->right->const_bits;
	return type;
}

// Only the unknown name is reported here yet; references to declared
// symbols are typed once declarations are checked.
symbol *typecheck_symbol_ref(expression *expr)
{
	if (!expr->symbol)
		expression_error(expr, "undefined identifier '%s'", show_ident(expr->symbol_ident));
	return nullptr;
}

} // namespace

symbol *report_operand_types(expression *expr)
{
	if (expr->type == EXPR_BINARY || expr->type == EXPR_COMPARISON) {
		symbol *ltype = expr->left->ctype, *rtype = expr->right->ctype;
		if (ltype != &bad_ctype && rtype != &bad_ctype) {
			corvel_error(expr->pos, "incompatible types for operation (%s):", show_special(expr->op));
			info(expr->pos, "   %s", show_typename(ltype));
			info(expr->pos, "   %s", show_typename(rtype));
		}
	} else if ((expr->type == EXPR_PREFIX || expr->type == EXPR_POSTFIX) && expr->operand->ctype) {
		corvel_error(expr->pos, "incompatible type for operation (%s):", show_special(expr->op));
		info(expr->pos, "   %s", show_typename(expr->operand->ctype));
	}
	expr->ctype = &bad_ctype;
	expr->const_bits = 0;
	return &bad_ctype;
}

symbol *typecheck_condition(expression *expr, int quiet)
{
	if (!quiet && expr->type == EXPR_ASSIGN && expr->op == '=')
		warning(expr->pos, "assignment expression in conditional");
	symbol *type = typecheck_expression(expr);
	if (!usable(type))
		return nullptr;
	warn_if_safe(expr->pos, type);
	symbol *stepped = type->type == SYM_NODE ? type->ctype.base_type : type;
	switch (stepped->type) {
	case SYM_POINTER:
	case SYM_ENUM:
	case SYM_BITFIELD:
	case SYM_RESTRICT:
	case SYM_FOULED:
		return type;
	case SYM_BASETYPE:
		if (stepped->ctype.base_type == &int_type || stepped->ctype.base_type == &fp_type)
			return type;
		break;
	default:
		break;
	}
	corvel_error(expr->pos, "non-scalar type in conditional:");
	info(expr->pos, "   %s", show_typename(type));
	return nullptr;
}

// Kinds that are not dispatched here are not checked yet and give none.
symbol *typecheck_expression(expression *expr)
{
	if (!expr)
		return nullptr;
	if (expr->ctype)
		return expr->ctype;
	symbol *type = nullptr;
	switch (expr->type) {
	case EXPR_INTEGER:
	case EXPR_FLOAT:
		expression_error(expr, "value expression without a type");
		return nullptr;
	case EXPR_SYMBOL_REF:
		type = typecheck_symbol_ref(expr);
		break;
	case EXPR_BINARY:
		type = typecheck_binary(expr);
		break;
	case EXPR_LOGIC:
		type = typecheck_logical(expr);
		break;
	case EXPR_PREFIX:
		type = typecheck_prefix(expr);
		break;
	case EXPR_COMPARISON:
		type = typecheck_comparison(expr);
		break;
	case EXPR_TERNARY:
	case EXPR_TERNARY_SELECT:
		type = typecheck_conditional(expr);
		break;
	case EXPR_SEQUENCE:
		type = typecheck_comma(expr);
		break;
	default:
		break;
	}
	if (type)
		expr->ctype = type;
	return type;
}
