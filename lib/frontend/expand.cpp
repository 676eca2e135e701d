// Expansion: constant folding and the cost of evaluating an expression.
// Folding computes in the target's widths with unsigned 64-bit arithmetic,
// so every result is defined on the host whatever the operands.
#include "frontend.h"

bool silent_folding;

namespace {

// Costs: 0 constant, 1 automatic object, 2 static or extern object, 100 may
// fault, 10000 side effects.
enum : int {
	COST_CONSTANT = 0,
	COST_AUTOMATIC = 1,
	COST_STATIC = 2,
	COST_MAY_FAULT = 100,
	COST_SIDE_EFFECTS = 10000,
};

// Only the type symbol's own modifiers decide its signedness here.
bool is_unsigned_type(const symbol *type) { return type->ctype.modifiers & MOD_UNSIGNED; }

uint64_t sign_mask(int bits) { return uint64_t(1) << ((bits - 1) & 63); }
uint64_t width_mask(int bits) { return sign_mask(bits) | (sign_mask(bits) - 1); }

// Sets every bit above the sign bit when it is set.
uint64_t sign_extend(uint64_t value, int bits)
{
	if (value & sign_mask(bits))
		return value | ~width_mask(bits);
	return value & width_mask(bits);
}

uint64_t read_signed(uint64_t value, const symbol *type)
{
	if (is_unsigned_type(type))
		return value & width_mask(type->bit_size);
	return sign_extend(value, type->bit_size);
}

int64_t as_signed(uint64_t value) { return int64_t(value); }   // two's complement (C++20)

uint64_t shift_left(uint64_t value, int64_t count) { return count >= 64 ? 0 : value << count; }

uint64_t shift_right(uint64_t value, int64_t count) { return count >= 64 ? 0 : value >> count; }

uint64_t arith_shift_right(uint64_t value, int64_t count)
{
	int64_t v = as_signed(value);
	if (count >= 64)
		return v < 0 ? ~uint64_t(0) : 0;
	return uint64_t(v >> count);
}

bool is_float_type(const symbol *type)
{
	if (type->type == SYM_NODE)
		type = type->ctype.base_type;
	return type && type->ctype.base_type == &fp_type;
}

void make_integer(expression *expr, uint64_t value, uint32_t taint)
{
	expr->type = EXPR_INTEGER;
	expr->value = value;
	expr->taint = taint;
}

void fold_warning(position pos, const char *message)
{
	if (!silent_folding)
		warning(pos, "%s", message);
}

// Why an integer operation could not be folded.
enum fold_result { FOLDED, NOT_FOLDED, DIVISION_BY_ZERO, OVERFLOW };

// The table of integer operations, in the type T of the expression.
fold_result fold_integer_operation(int op, uint64_t l, uint64_t r, int64_t count,
                                   const symbol *type, uint64_t *result)
{
	bool is_unsigned = is_unsigned_type(type);
	uint64_t sl = read_signed(l, type), sr = read_signed(r, type);
	bool min_by_minus_one = !is_unsigned && l == sign_mask(type->bit_size) && as_signed(sr) == -1;
	switch (op) {
	case '+': *result = l + r; break;
	case '-': *result = l - r; break;
	case '*': *result = is_unsigned ? l * r : sl * sr; break;
	case '/':
	case '%':
		if (r == 0)
			return DIVISION_BY_ZERO;
		if (min_by_minus_one || (!is_unsigned && as_signed(sl) == INT64_MIN && as_signed(sr) == -1))
			return OVERFLOW;
		if (is_unsigned)
			*result = op == '/' ? l / r : l % r;
		else
			*result = uint64_t(op == '/' ? as_signed(sl) / as_signed(sr) : as_signed(sl) % as_signed(sr));
		break;
	case '&': *result = l & r; break;
	case '|': *result = l | r; break;
	case '^': *result = l ^ r; break;
	case SPECIAL_LESS_LESS: *result = shift_left(l, count); break;
	case SPECIAL_GREATER_GREATER:
		*result = is_unsigned ? shift_right(l, count) : arith_shift_right(sl, count);
		break;
	default:
		return NOT_FOLDED;
	}
	*result &= width_mask(type->bit_size);
	return FOLDED;
}

// An integer fold needs two integer operands and, for a shift, a count
// that is not negative and below the width of the result.
bool fold_integer_binary(expression *expr)
{
	expression *left = expr->left, *right = expr->right;
	if (right->type != EXPR_INTEGER)
		return false;
	int64_t count = 0;
	if (expr->op == SPECIAL_LESS_LESS || expr->op == SPECIAL_GREATER_GREATER) {
		count = as_signed(read_signed(right->value, right->ctype));
		if (count < 0 || count >= expr->ctype->bit_size)
			return false;
	}
	if (left->type != EXPR_INTEGER)
		return false;
	uint64_t value;
	switch (fold_integer_operation(expr->op, left->value, right->value, count, expr->ctype, &value)) {
	case FOLDED:
		make_integer(expr, value, left->taint | right->taint);
		return true;
	case DIVISION_BY_ZERO:
		fold_warning(expr->pos, "division by zero");
		return false;
	case OVERFLOW:
		fold_warning(expr->pos, "constant integer operation overflow");
		return false;
	case NOT_FOLDED:
		return false;
	}
	return false;
}

int expand_binary(expression *expr)
{
	int cost = expand_expression(expr->left);
	cost += expand_expression(expr->right);
	if (fold_integer_binary(expr))
		return COST_CONSTANT;
	return cost + 1;
}

// ! ~ + - of an integer constant.
bool fold_integer_prefix(expression *expr)
{
	expression *operand = expr->operand;
	if (operand->type != EXPR_INTEGER)
		return false;
	const symbol *type = expr->ctype;
	uint64_t v = operand->value, result;
	switch (expr->op) {
	case '!': result = v == 0; break;
	case '~': result = ~v; break;
	case '+': result = v; break;
	case '-':
		if (v == sign_mask(type->bit_size) && !is_unsigned_type(type)) {
			fold_warning(expr->pos, "constant integer operation overflow");
			return false;
		}
		result = 0 - v;
		break;
	default:
		return false;
	}
	make_integer(expr, result & width_mask(type->bit_size), operand->taint);
	return true;
}

int expand_prefix(expression *expr)
{
	int cost = expand_expression(expr->operand);
	switch (expr->op) {
	case SPECIAL_PLUS_PLUS:
	case SPECIAL_MINUS_MINUS:
		return COST_SIDE_EFFECTS;
	case '&':
		return cost;
	default:
		if (fold_integer_prefix(expr))
			return COST_CONSTANT;
		return cost + 1;
	}
}

// && and || whose left side decides are folded without the right side;
// a cheap right side is evaluated unconditionally.
int expand_logical(expression *expr)
{
	expression *left = expr->left, *right = expr->right;
	int cost = expand_expression(left);
	if (left->type == EXPR_INTEGER) {
		bool is_or = expr->op == SPECIAL_BAR_BAR;
		if (is_or == (left->value != 0)) {
			make_integer(expr, is_or, left->taint);
			return COST_CONSTANT;
		}
	}
	int right_cost = expand_expression(right);
	if (left->type == EXPR_INTEGER && right->type == EXPR_INTEGER) {
		make_integer(expr, right->value != 0, left->taint | right->taint);
		return COST_CONSTANT;
	}
	if (right_cost <= 9) {
		expr->type = EXPR_BINARY;
		return cost + right_cost + 1;
	}
	return cost + right_cost + 10;
}

// A known condition replaces the conditional by the branch it chooses; the
// other branch is never expanded, so its faults are never reported.
int expand_conditional(expression *expr)
{
	expression *cond = expr->condition;
	int cost = expand_expression(cond);
	if (cond->type == EXPR_INTEGER) {
		expression *chosen = cond->value ? (expr->if_true ? expr->if_true : cond) : expr->if_false;
		int chosen_cost = expand_expression(chosen);
		uint8_t bits = expr->const_bits;
		uint32_t cond_taint = cond->taint;
		*expr = *chosen;
		expr->const_bits = bits;
		if (expr->type == EXPR_INTEGER)
			expr->taint |= cond_taint;
		return chosen_cost;
	}
	int true_cost = expand_expression(expr->if_true);
	int false_cost = expand_expression(expr->if_false);
	if (true_cost + false_cost <= 19) {
		expr->type = EXPR_TERNARY_SELECT;
		return cost + true_cost + false_cost + 1;
	}
	return cost + true_cost + false_cost + 10;
}

// A constant left operand drops out; the value keeps the mark of the
// comma, since it is no integer constant expression any more.
int expand_comma(expression *expr)
{
	expression *left = expr->left, *right = expr->right;
	int cost = expand_expression(left);
	cost += expand_expression(right);
	if (left->type == EXPR_INTEGER || left->type == EXPR_FLOAT) {
		uint8_t bits = expr->const_bits;
		uint32_t left_taint = left->type == EXPR_INTEGER ? left->taint : 0;
		*expr = *right;
		expr->const_bits = bits;
		if (expr->type == EXPR_INTEGER)
			expr->taint |= TAINT_COMMA | left_taint;
	}
	return cost;
}

// Signed orderings compare the values sign-extended from the left type;
// unsigned comparisons carry their own operator codes.
bool compare_integers(int op, uint64_t l, uint64_t r, const symbol *type, bool *result)
{
	int64_t sl = as_signed(sign_extend(l, type->bit_size));
	int64_t sr = as_signed(sign_extend(r, type->bit_size));
	switch (op) {
	case '<': *result = sl < sr; break;
	case '>': *result = sl > sr; break;
	case SPECIAL_LESS_EQUAL: *result = sl <= sr; break;
	case SPECIAL_GREATER_EQUAL: *result = sl >= sr; break;
	case SPECIAL_EQUAL_EQUAL: *result = l == r; break;
	case SPECIAL_NOT_EQUAL: *result = l != r; break;
	case SPECIAL_UNSIGNED_LESS: *result = l < r; break;
	case SPECIAL_UNSIGNED_GREATER: *result = l > r; break;
	case SPECIAL_UNSIGNED_LESS_EQUAL: *result = l <= r; break;
	case SPECIAL_UNSIGNED_GREATER_EQUAL: *result = l >= r; break;
	default: return false;
	}
	return true;
}

int expand_comparison(expression *expr)
{
	expression *left = expr->left, *right = expr->right;
	int cost = expand_expression(left);
	cost += expand_expression(right);
	if (!left || !right)
		return cost + 1;
	bool result;
	if (left->type == EXPR_INTEGER && right->type == EXPR_INTEGER &&
	    compare_integers(expr->op, left->value, right->value, left->ctype, &result)) {
		make_integer(expr, result, left->taint | right->taint);
		return COST_CONSTANT;
	}
	return cost + 1;
}

int expand_symbol_ref(expression *expr)
{
	symbol *sym = expr->symbol;
	if (sym == &preprocessor_zero_symbol) {
		if (Wundef)
			warning(expr->pos, "undefined preprocessor identifier '%s'",
			        show_ident(expr->symbol_ident));
		make_integer(expr, 0, 0);
		return COST_CONSTANT;
	}
	if (!sym)
		return COST_MAY_FAULT;
	if (sym->initializer && !expr->symbol_ident)
		return expand_expression(sym->initializer);
	return (sym->ctype.modifiers & (MOD_STATIC | MOD_EXTERN)) ? COST_STATIC : COST_AUTOMATIC;
}

// Casts between integer types fold here; a floating side stays a cast.
int expand_cast(expression *expr)
{
	expression *operand = expr->cast_operand;
	int cost = expand_expression(operand);
	if (operand->type == EXPR_INTEGER && !is_float_type(expr->ctype)) {
		fold_constant_cast(expr, expr->ctype, operand, operand->ctype);
		return COST_CONSTANT;
	}
	return cost + 1;
}

} // namespace

// The integer result of a cast: a value v of old_bits bits becomes one of
// new_bits bits, or a truth value for _Bool.
static void set_cast_value(expression *expr, symbol *new_type, uint64_t v, int old_bits,
                           position pos)
{
	symbol *target = new_type->type == SYM_NODE ? new_type->ctype.base_type : new_type;
	if (target == &bool_ctype) {
		expr->value = v != 0;
		if (v >= 2 && !silent_folding)
			warning(pos, "odd constant _Bool cast (%llx becomes 1)", (unsigned long long)v);
		return;
	}
	int new_bits = new_type->bit_size;
	expr->value = v & width_mask(new_bits);
	if (!Wcast_truncate || silent_folding)
		return;
	uint64_t lost = width_mask(old_bits) & ~width_mask(new_bits);
	uint64_t sign_copies = lost | sign_mask(new_bits) | sign_mask(old_bits);
	if ((v & lost) && (v & sign_copies) != sign_copies)
		warning(pos, "cast truncates bits from constant value (%llx becomes %llx)",
		        (unsigned long long)(v & width_mask(old_bits)), (unsigned long long)expr->value);
}

// Integer to integer only; floating conversions are not folded yet.
void fold_constant_cast(expression *expr, symbol *new_type, expression *operand, symbol *old_type)
{
	uint64_t stored = operand->value;
	uint32_t taint = operand->taint;
	position pos = operand->pos;
	make_integer(expr, stored, taint);
	if (old_type->bit_size == new_type->bit_size)
		return;
	set_cast_value(expr, new_type, read_signed(stored, old_type), old_type->bit_size, pos);
}

int expand_expression(expression *expr)
{
	if (!expr)
		return 0;
	if (!expr->ctype || expr->ctype == &bad_ctype)
		return COST_MAY_FAULT;
	switch (expr->type) {
	case EXPR_INTEGER:
	case EXPR_FLOAT:
	case EXPR_STRING_LIT:
	case EXPR_LABEL_ADDR:
		return COST_CONSTANT;
	case EXPR_SYMBOL_REF:
		return expand_symbol_ref(expr);
	case EXPR_BINARY:
		return expand_binary(expr);
	case EXPR_LOGIC:
		return expand_logical(expr);
	case EXPR_PREFIX:
		return expand_prefix(expr);
	case EXPR_CAST_CHECKED:
	case EXPR_CAST_FORCED:
	case EXPR_CAST_IMPLICIT:
		return expand_cast(expr);
	case EXPR_TERNARY:
	case EXPR_TERNARY_SELECT:
		return expand_conditional(expr);
	case EXPR_SEQUENCE:
		return expand_comma(expr);
	case EXPR_COMPARISON:
		return expand_comparison(expr);
	default:
		return COST_SIDE_EFFECTS;
	}
}
