// Expansion: constant folding and the cost of evaluating an expression.
// Folding computes in the target's widths with unsigned 64-bit arithmetic,
// and floating folding in binary128 rounded to the type's precision, so
// every result is defined on the host whatever the operands.
// needs: checked trees (casts explicit, objects as loads of addresses);
// breaks: nothing the linearizer relies on, the trees are rewritten in place.
#include <cstring>

#include "check/check.h"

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

// A conditional whose branches cost at most this computes both of them.
constexpr int SELECT_LIMIT = 19;
// An && or || whose right side costs at most this evaluates it always.
constexpr int UNCONDITIONAL_LIMIT = 9;

// The type symbol's own modifiers decide its signedness here, except that a
// restricted or fouled type (or a name for one) carries none of its own: it
// has the signedness of the integer type it restricts, so a bitwise
// unsigned int widens with zeros, not with copies of its top bit.
bool is_unsigned_type(const symbol *type)
{
	for (; type; type = type->ctype.base_type) {
		if (type->ctype.modifiers & MOD_UNSIGNED)
			return true;
		if (type->type != SYM_NODE && type->type != SYM_RESTRICT && type->type != SYM_FOULED)
			return false;
	}
	return false;
}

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

void make_integer(expression *expr, uint64_t value, uint32_t taint)
{
	expr->type = EXPR_INTEGER;
	expr->value = value;
	expr->taint = taint;
}

void make_float(expression *expr, long_double value)
{
	expr->type = EXPR_FLOAT;
	expr->fvalue = value;
}

void fold_warning(position pos, const char *message)
{
	if (!silent_folding)
		warning(pos, "%s", message);
}

} // namespace

// Rounds a binary128 value to the precision of a floating type: long double
// and _Float128 keep it, double and float go through their own formats.
long_double round_to_rank(long_double value, const symbol *type)
{
	int rank = symbol_rank(type);
	if (rank >= 1)
		return value;
	if (rank == 0)
		return long_double(double(value));
	return long_double(float(value));
}

namespace {

// Values of types wider than 64 bits are held in 64: a signed one as a
// two's-complement int64_t, an unsigned one as a uint64_t. A value outside
// that range has no exact holding, so a fold that would make one is refused
// rather than wrapped at 64 bits.
bool is_wide_type(const symbol *type) { return type->bit_size > 64; }

__int128 wide_value(uint64_t held, bool is_unsigned)
{
	return is_unsigned ? __int128(held) : __int128(as_signed(held));
}

bool hold_wide(__int128 value, bool is_unsigned, uint64_t *held)
{
	if (is_unsigned ? value < 0 || value > __int128(UINT64_MAX)
	                : value < __int128(INT64_MIN) || value > __int128(INT64_MAX))
		return false;
	*held = uint64_t(value);
	return true;
}

// Why an integer operation could not be folded.
enum fold_result { FOLDED, NOT_FOLDED, DIVISION_BY_ZERO, OVERFLOW };

// The operations of a type wider than 64 bits, exact in 128 bits: the
// operands are below 2^64 in magnitude and a shift count below 64, so only
// the product can leave the host's range. No overflow can happen in the
// type itself, so an unheld result is simply not folded.
fold_result fold_wide_operation(int op, uint64_t l, uint64_t r, int64_t count, bool is_unsigned,
                                uint64_t *result)
{
	__int128 a = wide_value(l, is_unsigned), b = wide_value(r, is_unsigned), v;
	switch (op) {
	case '+': v = a + b; break;
	case '-': v = a - b; break;
	case '*':
		if (__builtin_mul_overflow(a, b, &v))
			return NOT_FOLDED;
		break;
	case '/':
	case '%':
		if (b == 0)
			return DIVISION_BY_ZERO;
		v = op == '/' ? a / b : a % b;
		break;
	case '&': v = a & b; break;
	case '|': v = a | b; break;
	case '^': v = a ^ b; break;
	case SPECIAL_LESS_LESS: v = __int128((unsigned __int128)a << count); break;
	case SPECIAL_GREATER_GREATER: v = a >> count; break;
	default:
		return NOT_FOLDED;
	}
	return hold_wide(v, is_unsigned, result) ? FOLDED : NOT_FOLDED;
}

// The table of integer operations, in the type T of the expression.
fold_result fold_integer_operation(int op, uint64_t l, uint64_t r, int64_t count,
                                   const symbol *type, uint64_t *result)
{
	bool is_unsigned = is_unsigned_type(type);
	if (is_wide_type(type))
		return fold_wide_operation(op, l, r, count, is_unsigned, result);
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
		// The host division of INT64_MIN by -1 traps, so that case is
		// refused too for the types whose stored form is wider.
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
// that is not negative and below the width of the result. Values are held
// in 64 bits, so a 128-bit shift by 64 or more has no exact result here.
bool fold_integer_binary(expression *expr)
{
	expression *left = expr->left, *right = expr->right;
	if (right->type != EXPR_INTEGER)
		return false;
	int64_t count = 0;
	if (expr->op == SPECIAL_LESS_LESS || expr->op == SPECIAL_GREATER_GREATER) {
		count = as_signed(read_signed(right->value, right->ctype));
		if (count < 0 || count >= expr->ctype->bit_size || count >= 64)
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

template <class F> bool float_operation(int op, F l, F r, F *result)
{
	switch (op) {
	case '+': *result = l + r; return true;
	case '-': *result = l - r; return true;
	case '*': *result = l * r; return true;
	case '/': *result = l / r; return true;
	default: return false;
	}
}

// + - * / of two floating constants, computed in the precision of the
// expression's type.
bool fold_float_binary(expression *expr)
{
	expression *left = expr->left, *right = expr->right;
	if (left->type != EXPR_FLOAT || right->type != EXPR_FLOAT)
		return false;
	long_double l = left->fvalue, r = right->fvalue;
	if (expr->op == '/' && r == 0) {
		fold_warning(expr->pos, "division by zero");
		return false;
	}
	int rank = symbol_rank(expr->ctype);
	long_double result;
	bool folded;
	if (rank >= 1) {
		folded = float_operation<long_double>(expr->op, l, r, &result);
	} else if (rank == 0) {
		double d;
		folded = float_operation<double>(expr->op, double(l), double(r), &d);
		result = d;
	} else {
		float f;
		folded = float_operation<float>(expr->op, float(l), float(r), &f);
		result = f;
	}
	if (folded)
		make_float(expr, result);
	return folded;
}

// An integer division or remainder whose divisor is not a constant known
// to be safe may trap, so it costs like a load that may fault: a
// conditional or a logical operator that guards it is never turned into
// code that evaluates it unconditionally.
bool division_may_trap(const expression *expr)
{
	if ((expr->op != '/' && expr->op != '%') || is_float_type(expr->ctype))
		return false;
	const expression *divisor = expr->right;
	return divisor->type != EXPR_INTEGER ||
	       !is_safe_divisor(divisor->value, expr->ctype->bit_size, !is_unsigned_type(expr->ctype));
}

int expand_binary(expression *expr)
{
	int cost = expand_expression(expr->left);
	cost += expand_expression(expr->right);
	if (fold_integer_binary(expr) || fold_float_binary(expr))
		return COST_CONSTANT;
	return cost + (division_may_trap(expr) ? COST_MAY_FAULT : 1);
}

// ! ~ + - of an integer constant.
bool fold_integer_prefix(expression *expr)
{
	expression *operand = expr->operand;
	if (operand->type != EXPR_INTEGER)
		return false;
	const symbol *type = expr->ctype;
	uint64_t v = operand->value, result;
	if (is_wide_type(type) && (expr->op == '-' || expr->op == '~')) {
		bool is_unsigned = is_unsigned_type(type);
		__int128 value = wide_value(v, is_unsigned);
		if (!hold_wide(expr->op == '-' ? -value : ~value, is_unsigned, &result))
			return false;
		make_integer(expr, result, operand->taint);
		return true;
	}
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

// Negation only flips the sign bit, so -0.0 and the NaNs come out exact.
long_double negate(long_double value)
{
	unsigned __int128 bits;
	static_assert(sizeof bits == sizeof value);
	memcpy(&bits, &value, sizeof bits);
	bits ^= (unsigned __int128)1 << 127;
	memcpy(&value, &bits, sizeof bits);
	return value;
}

bool fold_float_prefix(expression *expr)
{
	expression *operand = expr->operand;
	if (operand->type != EXPR_FLOAT || (expr->op != '+' && expr->op != '-'))
		return false;
	long_double v = operand->fvalue;
	make_float(expr, expr->op == '-' ? negate(v) : v);
	return true;
}

// A read of a constant object that is never written folds to the
// object's initial value.
expression implicit_zero_value;

int storage_cost(const symbol *sym)
{
	return (sym->ctype.modifiers & (MOD_STATIC | MOD_EXTERN)) ? COST_STATIC : COST_AUTOMATIC;
}

// Whether a read of read_type at a byte offset lies inside the object; an
// object of unknown size holds nothing that can be read.
bool inside_object(symbol *object, int64_t offset, symbol *read_type)
{
	while (object->bit_size <= 0 && object->type == SYM_NODE && object->ctype.base_type)
		object = object->ctype.base_type;
	int64_t size = object->bit_size, read = read_type->bit_size;
	if (size <= 0 || read < 0 || offset < 0 || size < read)
		return false;
	return offset <= (size - read) / bits_in_char;
}

// The member of a struct at a byte offset, or none.
symbol *member_at(symbol *type, int64_t offset)
{
	for (symbol *member : type->symbols)
		if (member && member->offset == offset)
			return member;
	return nullptr;
}

// No initializer entry at the offset: the element or member there is zero.
expression *implicit_zero_at(symbol *sym, int64_t offset)
{
	symbol *type = sym;
	while (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	if (!type)
		return nullptr;
	symbol *element;
	if (type->type == SYM_ARRAY)
		element = type->ctype.base_type;
	else if (type->type == SYM_STRUCT)
		element = member_at(type, offset);
	else
		return nullptr;
	if (!element)
		return nullptr;
	symbol *stepped = step_node(element);
	if (is_integer_like_type(stepped))
		implicit_zero_value.type = EXPR_INTEGER;
	else if (stepped && stepped->ctype.base_type == &fp_type)
		implicit_zero_value.type = EXPR_FLOAT;
	else
		return nullptr;
	implicit_zero_value.ctype = element;
	return &implicit_zero_value;
}

// The initial value of the object at the offset. *found tells whether the
// search matched at all: an entry without a value still ends it.
expression *initial_value_at(symbol *sym, int64_t offset, bool *found)
{
	expression *init = sym->initializer;
	*found = true;
	if (init->type != EXPR_INIT_LIST)
		return init;
	for (expression *entry : init->entries) {
		if (!entry)
			continue;
		if (entry->type == EXPR_POS) {
			if (entry->pos_offset == offset)
				return entry->pos_value;
		} else if (offset == 0) {
			return entry;
		}
	}
	expression *zero = implicit_zero_at(sym, offset);
	*found = zero != nullptr;
	return zero;
}

// A load: * over the address, which is a symbol plus constant offsets when
// the object can be read at compile time.
int expand_load(expression *expr)
{
	expression *address = expr->operand;
	expand_expression(address);
	if (expr->ctype->ctype.modifiers & MOD_NODEREF)
		warning(address->pos, "dereference of noderef expression");
	int64_t offset = 0;
	while (address->type == EXPR_BINARY && address->op == '+' && address->right->type == EXPR_INTEGER) {
		const expression *step = address->right;
		int64_t add = step->ctype ? as_signed(read_signed(step->value, step->ctype))
		                          : as_signed(step->value);
		if (__builtin_add_overflow(offset, add, &offset))
			return COST_MAY_FAULT;
		address = address->left;
	}
	if (address->type != EXPR_SYMBOL_REF || !address->symbol)
		return COST_MAY_FAULT;
	symbol *sym = address->symbol;
	// A read outside the object, or of one whose size is unknown, may
	// reach memory that is not there.
	if (!inside_object(sym, offset, expr->ctype))
		return COST_MAY_FAULT;
	int cost = storage_cost(sym);
	if ((sym->ctype.modifiers & (MOD_ASSIGNED | MOD_ADDRESSABLE)) || !sym->initializer)
		return cost;
	if (valuing_counted_size)
		return cost;
	bool found;
	expression *value = initial_value_at(sym, offset, &found);
	if (!found || !value || !value->ctype)
		return cost;
	if (value->ctype->bit_size != expr->ctype->bit_size)
		return COST_MAY_FAULT;
	if (value->type == EXPR_FLOAT) {
		if (!is_float_type(expr->ctype))
			return COST_MAY_FAULT;
		make_float(expr, value->fvalue);
		return COST_CONSTANT;
	}
	if (value->type == EXPR_INTEGER) {
		if (!is_integer_like_type(expr->ctype))
			return COST_MAY_FAULT;
		symbol *vtype = step_node(value->ctype);
		if (vtype->type == SYM_BITFIELD ||
		    (vtype->type == SYM_ENUM && vtype->ctype.base_type &&
		     vtype->ctype.base_type->type == SYM_BITFIELD))
			return COST_MAY_FAULT;
		make_integer(expr, value->value, 0);
		return COST_CONSTANT;
	}
	return cost;
}

int expand_prefix(expression *expr)
{
	switch (expr->op) {
	case SPECIAL_PLUS_PLUS:
	case SPECIAL_MINUS_MINUS:
		expand_expression(expr->operand);
		expand_expression(expr->step);
		return COST_SIDE_EFFECTS;
	case '&':
		return expand_expression(expr->operand);
	case '*':
		return expand_load(expr);
	default: {
		int cost = expand_expression(expr->operand);
		if (fold_integer_prefix(expr) || fold_float_prefix(expr))
			return COST_CONSTANT;
		return cost + 1;
	}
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
	if (right_cost <= UNCONDITIONAL_LIMIT) {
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
	if (true_cost + false_cost <= SELECT_LIMIT) {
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

// IEEE comparisons: a NaN is unordered, so only != holds for it.
bool compare_floats(int op, long_double l, long_double r, bool *result)
{
	switch (op) {
	case '<': *result = l < r; break;
	case '>': *result = l > r; break;
	case SPECIAL_LESS_EQUAL: *result = l <= r; break;
	case SPECIAL_GREATER_EQUAL: *result = l >= r; break;
	case SPECIAL_EQUAL_EQUAL: *result = l == r; break;
	case SPECIAL_NOT_EQUAL: *result = l != r; break;
	default: return false;
	}
	return true;
}

// Two type names: equality is type compatibility, ignoring qualifiers;
// the orderings compare sizes.
int compare_type_names(int op, symbol *left, symbol *right)
{
	::ctype a = {}, b = {};
	a.base_type = left;
	b.base_type = right;
	constexpr uint64_t qualifiers = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT;
	int32_t ls = left->bit_size, rs = right->bit_size;
	switch (op) {
	case SPECIAL_EQUAL_EQUAL: return !describe_type_mismatch(&a, &b, qualifiers, qualifiers);
	case SPECIAL_NOT_EQUAL: return describe_type_mismatch(&a, &b, qualifiers, qualifiers) != nullptr;
	case '<': return ls < rs;
	case '>': return ls > rs;
	case SPECIAL_LESS_EQUAL: return ls <= rs;
	case SPECIAL_GREATER_EQUAL: return ls >= rs;
	default: return 0;
	}
}

int expand_comparison(expression *expr)
{
	expression *left = expr->left, *right = expr->right;
	int cost = expand_expression(left);
	cost += expand_expression(right);
	if (!left || !right)
		return cost + 1;
	bool result;
	if (left->type == EXPR_TYPE_NAME && right->type == EXPR_TYPE_NAME) {
		make_integer(expr, compare_type_names(expr->op, left->type_symbol, right->type_symbol), 0);
		return COST_CONSTANT;
	}
	if (left->type == EXPR_FLOAT && right->type == EXPR_FLOAT) {
		if (!compare_floats(expr->op, left->fvalue, right->fvalue, &result))
			return cost + 1;
		make_integer(expr, result, 0);
		return COST_CONSTANT;
	}
	if (left->type == EXPR_INTEGER && right->type == EXPR_INTEGER &&
	    compare_integers(expr->op, left->value, right->value, left->ctype, &result)) {
		make_integer(expr, result, left->taint | right->taint);
		return COST_CONSTANT;
	}
	return cost + 1;
}

// A type name stands in the place of a symbol.
int expand_symbol_ref(expression *expr)
{
	bool is_type = expr->type == EXPR_TYPE_NAME;
	symbol *sym = is_type ? expr->type_symbol : expr->symbol;
	if (sym == &preprocessor_zero_symbol) {
		if (Wundef)
			warning(expr->pos, "undefined preprocessor identifier '%s'",
			        show_ident(expr->symbol_ident));
		make_integer(expr, 0, 0);
		return COST_CONSTANT;
	}
	if (!sym)
		return COST_MAY_FAULT;
	if (sym->initializer && (is_type || !expr->symbol_ident))
		return expand_expression(sym->initializer);
	return storage_cost(sym);
}

int expand_cast(expression *expr)
{
	expression *operand = expr->cast_operand;
	int cost = expand_expression(operand);
	if (operand->type == EXPR_INTEGER || operand->type == EXPR_FLOAT) {
		fold_constant_cast(expr, expr->ctype, operand, operand->ctype);
		if (expr->type == EXPR_INTEGER || expr->type == EXPR_FLOAT)
			return COST_CONSTANT;
	}
	return cost + 1;
}

// ({ ...; e; }) of one expression statement becomes e.
int expand_statement_expression(expression *expr)
{
	statement *stmt = expr->statement;
	int cost = expand_statement(stmt);
	if (stmt && stmt->type == STMT_EXPRESSION && stmt->expression)
		*expr = *stmt->expression;
	return cost;
}

int expand_call(expression *expr)
{
	int cost = 0;
	for (expression *argument : expr->arguments)
		if (argument)
			cost += expand_expression(argument);
	expression *callee = expr->callee;
	if (!callee->ctype) {
		expression_error(expr, "function has no type");
		return COST_SIDE_EFFECTS;
	}
	if (callee->ctype->type != SYM_NODE)
		return COST_SIDE_EFFECTS;
	expand_expression(callee);
	if (callee->type != EXPR_PREFIX)
		return COST_SIDE_EFFECTS;
	symbol *function = callee->ctype;
	if (function->ctype.modifiers & MOD_INLINE) {
		int inlined_cost;
		if (expand_inline_call(expr, function, &inlined_cost))
			return inlined_cost;
	}
	if (function->hooks && function->hooks->expand_hook)
		return function->hooks->expand_hook(expr, cost);
	// A pure function changes nothing, but its body may read through its
	// arguments or divide by them: it may fault like a load.
	if (function->ctype.modifiers & MOD_PURE)
		return cost + COST_MAY_FAULT;
	return COST_SIDE_EFFECTS;
}

// The bit offset of an initializer entry: its byte offsets through nested
// positions, plus the bit offset of a bit-field value.
uint64_t entry_bit_offset(const expression *entry)
{
	uint64_t offset = 0;
	while (entry && entry->type == EXPR_POS) {
		offset += uint64_t(entry->pos_offset) * bits_in_char;
		entry = entry->pos_value;
	}
	if (entry && entry->ctype)
		offset += entry->ctype->flags & SYMBOL_BIT_OFFSET_MASK;
	return offset;
}

// Where an entry ends: a repeated position covers count copies of its type.
uint64_t entry_bit_end(const expression *entry, uint64_t offset)
{
	if (entry->type != EXPR_POS)
		return offset;
	uint64_t size = 0;
	while (entry && entry->type == EXPR_POS) {
		size = entry->ctype ? uint64_t(int64_t(entry->ctype->bit_size)) : 0;
		offset += uint64_t(int64_t(entry->pos_count) - 1) * size;
		entry = entry->pos_value;
	}
	return offset + size;
}

// Entries sorted by offset overlap when one starts before the furthest
// end so far. An entry covering the whole object is the C idiom of a
// default followed by overrides, so it is not held against them.
void check_overlapping_entries(expression *list)
{
	const expression *furthest = nullptr;
	uint64_t furthest_end = 0;
	for (expression *entry : list->entries) {
		if (!entry || !entry->ctype || entry->ctype->bit_size == 0)
			continue;
		uint64_t offset = entry_bit_offset(entry);
		if (furthest && offset < furthest_end) {
			warning(furthest->pos, "Initializer entry defined twice");
			info(entry->pos, "  also defined here");
			if (!Woverride_init_all)
				return;
		}
		uint64_t end = entry_bit_end(entry, offset);
		if (!furthest && offset == 0 && end == uint64_t(int64_t(list->ctype->bit_size)))
			continue;
		if (end > furthest_end) {
			furthest = entry;
			furthest_end = end;
		}
	}
}

// A list can be expanded twice: the argument of an inlined call is expanded
// as an argument, then again as the initializer of its argument variable.
// Its entries are sorted and checked only the first time; its nested lists
// were flattened then, and no longer stand at their own offsets.
int expand_initializer_list(expression *list)
{
	if (!list->expanded_list) {
		list->expanded_list = 1;
		sort_list<expression, compare_initializer_entries>(&list->entries);
		if (Woverride_init)
			check_overlapping_entries(list);
	}
	int cost = 0;
	for (expression *entry : list->entries)
		if (entry)
			cost += expand_expression(entry);
	return cost;
}

// A nested list at one position is flattened into the outer one: its
// entries get positions relative to the whole object.
int flatten_nested_list(expression *expr)
{
	expression *inner = expr->pos_value;
	uint32_t outer_offset = expr->pos_offset;
	*expr = *inner;
	expression *spare = inner;   // nothing refers to the inner record any more
	for (auto cursor = walk(expr->entries); cursor; ++cursor) {
		expression *entry = *cursor;
		if (!entry)
			continue;
		if (entry->type == EXPR_POS) {
			entry->pos_offset += outer_offset;
			continue;
		}
		expression *wrapper = spare ? spare : alloc_expression(entry->pos, EXPR_POS);
		spare = nullptr;
		*wrapper = expression{};
		wrapper->type = EXPR_POS;
		wrapper->pos = entry->pos;
		wrapper->ctype = entry->ctype;
		wrapper->pos_offset = outer_offset;
		wrapper->pos_count = 1;
		wrapper->pos_value = entry;
		cursor.replace(wrapper);
	}
	return expand_initializer_list(expr);
}

int expand_position(expression *expr)
{
	expression *value = expr->pos_value;
	if (expr->pos_count != 1 || !value)
		return expand_expression(value);
	if (value->type == EXPR_INIT_LIST)
		return flatten_nested_list(expr);
	if (value->type == EXPR_POS) {
		uint32_t offset = expr->pos_offset + value->pos_offset;
		*expr = *value;
		expr->pos_offset = offset;
		return expand_expression(expr);
	}
	return expand_expression(value);
}

// Case labels must fold; one that does not is reported and becomes 0.
void expand_case_value(expression *value)
{
	if (!value)
		return;
	expand_expression(value);
	if (value->type == EXPR_INTEGER)
		return;
	expression_error(value, "Expected constant expression in %s", "case statement");
	value->type = EXPR_INTEGER;
	value->ctype = &int_ctype;
	value->value = 0;
	value->taint = 0;
}

bool usable_condition(const expression *cond)
{
	return cond && cond->ctype && cond->ctype != &bad_ctype;
}

int expand_compound(statement *stmt)
{
	if (stmt->return_symbol)
		expand_symbol_definition(stmt->return_symbol);
	int cost = 0;
	int count = ptr_list_is_empty(stmt->inline_args) ? 0 : 1;
	for (symbol *argument : stmt->inline_args)
		cost += expand_symbol_definition(argument);
	statement *last = nullptr;
	for (statement *s : stmt->statements) {
		if (!s)
			continue;
		cost += expand_statement(s);
		last = s;
		count++;
	}
	if (count == 1 && last && !stmt->return_symbol)
		*stmt = *last;
	return cost;
}

int expand_asm_operands(asm_operand_list operands)
{
	for (asm_operand *op : operands)
		if (op)
			expand_expression(op->expr);
	return COST_SIDE_EFFECTS;
}

// One statement. A statement that goes on down a chain (else branch,
// labelled statement, switch body, loop step) names it in *next, so that
// long chains are walked without recursion.
int expand_one_statement(statement *stmt, statement **next)
{
	*next = nullptr;
	switch (stmt->type) {
	case STMT_DECLARATION:
		for (symbol *sym : stmt->declarations)
			if (sym)
				expand_symbol_definition(sym);
		return COST_SIDE_EFFECTS;
	case STMT_EXPRESSION:
		return expand_expression(stmt->expression);
	case STMT_COMPOUND:
		return expand_compound(stmt);
	case STMT_IF:
		if (!usable_condition(stmt->if_condition))
			return COST_MAY_FAULT;
		expand_expression(stmt->if_condition);
		expand_statement(stmt->then_statement);
		*next = stmt->else_statement;
		return COST_SIDE_EFFECTS;
	case STMT_RETURN:
		expand_expression(stmt->return_value);
		return COST_SIDE_EFFECTS;
	case STMT_CASE:
		expand_case_value(stmt->case_low);
		expand_case_value(stmt->case_high);
		*next = stmt->case_statement;
		return COST_SIDE_EFFECTS;
	case STMT_SWITCH:
		expand_expression(stmt->switch_expr);
		*next = stmt->switch_body;
		return COST_SIDE_EFFECTS;
	case STMT_ITERATOR:
		expand_expression(stmt->loop_pre_condition);
		expand_expression(stmt->loop_post_condition);
		expand_statement(stmt->loop_pre_statement);
		expand_statement(stmt->loop_body);
		*next = stmt->loop_post_statement;
		return COST_SIDE_EFFECTS;
	case STMT_LABEL:
		*next = stmt->label_statement;
		return COST_SIDE_EFFECTS;
	case STMT_GOTO:
		expand_expression(stmt->goto_expr);
		return COST_SIDE_EFFECTS;
	case STMT_ASM:
		expand_asm_operands(stmt->asm_outputs);
		return expand_asm_operands(stmt->asm_inputs);
	case STMT_CONTEXT:
		expand_expression(stmt->context_change);
		return COST_SIDE_EFFECTS;
	case STMT_RANGE:
		expand_expression(stmt->range_expr);
		expand_expression(stmt->range_low);
		expand_expression(stmt->range_high);
		return COST_SIDE_EFFECTS;
	default:
		return COST_SIDE_EFFECTS;
	}
}

} // namespace

// The integer result of a cast: a value v of old_bits bits becomes one of
// new_bits bits, or a truth value for _Bool.
static void set_cast_value(expression *expr, symbol *new_type, uint64_t v, int old_bits,
                           position pos)
{
	if (step_node(new_type) == &bool_ctype) {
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

// Floating to integer, rounding toward zero. A NaN, an infinity or a value
// outside the 64-bit range has no integer value; from 2^63 up only an
// unsigned target has one.
static bool float_to_integer(long_double value, bool to_unsigned, uint64_t *result)
{
	const long_double two_to_63 = 9223372036854775808.0Q;
	if (value > -two_to_63 - 1 && value < two_to_63) {
		*result = uint64_t(int64_t(value));
		return true;
	}
	if (to_unsigned && value >= two_to_63 && value < 2 * two_to_63) {
		*result = uint64_t(value);
		return true;
	}
	return false;   // NaN fails every comparison above
}

void fold_constant_cast(expression *expr, symbol *new_type, expression *operand, symbol *old_type)
{
	bool new_float = is_float_type(new_type), old_float = is_float_type(old_type);
	position pos = operand->pos;
	if (new_float) {
		long_double value;
		if (old_float) {
			value = operand->fvalue;
		} else {
			uint64_t v = read_signed(operand->value, old_type);
			value = is_unsigned_type(old_type) ? long_double(v) : long_double(as_signed(v));
		}
		make_float(expr, round_to_rank(value, new_type));
		return;
	}
	if (old_float) {
		bool to_unsigned = is_unsigned_type(new_type) || is_unsigned_type(step_node(new_type));
		uint64_t v;
		if (!float_to_integer(operand->fvalue, to_unsigned, &v))
			return;
		make_integer(expr, 0, 0);
		set_cast_value(expr, new_type, v, old_type->bit_size, pos);
		return;
	}
	uint64_t stored = operand->value;
	if (is_wide_type(new_type)) {
		// Widening keeps the value, which must have a holding in the new type.
		__int128 value = is_wide_type(old_type)
			? wide_value(stored, is_unsigned_type(old_type))
			: is_unsigned_type(old_type) ? __int128(read_signed(stored, old_type))
			                             : __int128(as_signed(read_signed(stored, old_type)));
		uint64_t held;
		if (!hold_wide(value, is_unsigned_type(new_type), &held))
			return;
		make_integer(expr, held, operand->taint);
		return;
	}
	make_integer(expr, stored, operand->taint);
	if (old_type->bit_size == new_type->bit_size)
		return;
	set_cast_value(expr, new_type, read_signed(stored, old_type), old_type->bit_size, pos);
}

bool is_safe_divisor(uint64_t divisor, int bits, bool is_signed)
{
	if (bits <= 0)
		return false;
	divisor &= width_mask(bits);
	return divisor != 0 && !(is_signed && divisor == width_mask(bits));
}

int compare_initializer_entries(const expression *a, const expression *b)
{
	uint64_t x = entry_bit_offset(a), y = entry_bit_offset(b);
	return x < y ? -1 : x > y ? 1 : 0;
}

int expand_symbol_definition(symbol *sym)
{
	if (!sym || !sym->ctype.base_type)
		return 0;
	int cost = expand_expression(sym->initializer);
	// A body is folded for the symbol that defined it only: a declaration
	// made with the typeof of a function shares its body, and inside that
	// very body it would fold the body within itself without end.
	symbol *base = sym->ctype.base_type;
	if (base->type == SYM_FUNCTION && base->statement && sym->definition == sym)
		expand_statement(base->statement);
	return cost;
}

int expand_statement(statement *stmt)
{
	if (!stmt)
		return 0;
	statement *next;
	int cost = expand_one_statement(stmt, &next);
	while (next) {
		statement *current = next;
		expand_one_statement(current, &next);
	}
	return cost;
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
	case EXPR_TYPE_NAME:
		return expand_symbol_ref(expr);
	case EXPR_BINARY:
		return expand_binary(expr);
	case EXPR_ASSIGN:
		expand_expression(expr->left);
		expand_expression(expr->right);
		return COST_SIDE_EFFECTS;
	case EXPR_LOGIC:
		return expand_logical(expr);
	case EXPR_DEREF:
		warning(expr->pos, "we should not have an EXPR_DEREF left at expansion time");
		return COST_MAY_FAULT;
	case EXPR_PREFIX:
		return expand_prefix(expr);
	case EXPR_POSTFIX:
		expand_expression(expr->operand);
		expand_expression(expr->step);
		return COST_SIDE_EFFECTS;
	case EXPR_CAST_CHECKED:
	case EXPR_CAST_FORCED:
	case EXPR_CAST_IMPLICIT:
		return expand_cast(expr);
	case EXPR_SIZE_OF:
	case EXPR_ALIGN_OF:
	case EXPR_POINTEE_SIZE:
	case EXPR_OFFSET_OF:
	case EXPR_GENERIC_SEL:
		expression_error(expr, "internal front-end error: sizeof in expansion?");
		return COST_MAY_FAULT;
	case EXPR_TERNARY:
	case EXPR_TERNARY_SELECT:
		return expand_conditional(expr);
	case EXPR_STMT:
		return expand_statement_expression(expr);
	case EXPR_FUNC_CALL:
		return expand_call(expr);
	case EXPR_SEQUENCE:
		return expand_comma(expr);
	case EXPR_COMPARISON:
		return expand_comparison(expr);
	case EXPR_INIT_LIST:
		return expand_initializer_list(expr);
	case EXPR_FIELD_DESIG:
	case EXPR_INDEX_DESIG:
		return COST_MAY_FAULT;
	case EXPR_POS:
		return expand_position(expr);
	case EXPR_SLICE:
		return expand_expression(expr->slice_base) + 1;
	default:
		return COST_SIDE_EFFECTS;
	}
}
