// The hooks that give builtin calls their meaning: evaluate hooks type or
// reject a call after its arguments are checked, expand hooks fold it into
// a constant. An expand hook gets the cost of the call's arguments (0: all
// of them folded) and returns the cost of the call (0: folded in place).
#include <bit>
#include <cstring>

#include "check/check.h"

namespace {

// Costs of expansion that these hooks hand back.
enum : int { COST_CONSTANT = 0, COST_MAY_FAULT = 100, COST_SIDE_EFFECTS = 10000 };

constexpr uint8_t CONST_BITS_INT = CONST_INT_EXPR | CONST_ARITH_EXPR;

const char *builtin_name(expression *call) { return show_ident(call->callee->ctype->ident); }

expression *argument_at(expression *call, int index)
{
	int i = 0;
	for (expression *argument : call->arguments)
		if (i++ == index)
			return argument;
	return nullptr;
}

void fold_to(expression *call, uint64_t value)
{
	call->type = EXPR_INTEGER;
	call->value = value;
	call->taint = 0;
}

uint64_t width_mask(int bits) { return bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1; }

// ---------------------------------------------------------------------------
// Evaluate hooks
// ---------------------------------------------------------------------------

// The call takes the place of the chosen argument, type and constant bits
// included.
int evaluate_choose_expr(expression *call)
{
	expression *condition = argument_at(call, 0);
	expression *chosen = argument_at(call, get_expression_value(condition) ? 1 : 2);
	*call = *chosen;
	return 1;
}

int type_as_int_constant(expression *call)
{
	call->ctype = &int_ctype;
	call->const_bits |= CONST_BITS_INT;
	return 1;
}

// A call on an integer constant expression is one itself.
int unary_int_result(expression *call)
{
	expression *argument = argument_at(call, 0);
	if (!argument)
		return 1;
	call->const_bits = argument->const_bits;
	if (argument->const_bits & CONST_INT_EXPR)
		call->const_bits |= CONST_INT_LITERAL | CONST_BITS_INT;
	return 1;
}

// Integers of every kind other than _Bool: plain, enum and bit-field.
bool is_overflow_integer(symbol *type)
{
	symbol *stepped;
	classify_type(type, &stepped);
	if (stepped && stepped->type == SYM_BITFIELD)
		classify_type(stepped->ctype.base_type, &stepped);
	return stepped && stepped->type == SYM_BASETYPE && stepped->ctype.base_type == &int_type &&
	       stepped != &bool_ctype;
}

// The operands of the overflow builtins are integers; the third one is a
// pointer to the result when `result_pointer` is set.
int check_overflow_args(expression *call, bool result_pointer)
{
	int number = 0;
	for (expression *argument : call->arguments) {
		number++;
		if (!argument || !argument->ctype)
			return 0;
		symbol *type = argument->ctype;
		bool acceptable;
		if (number == 3 && result_pointer) {
			type = decay_to_pointer(argument);
			symbol *pointer = step_nodes(type);
			acceptable = pointer && pointer->type == SYM_POINTER &&
			             is_overflow_integer(pointer->ctype.base_type);
		} else {
			acceptable = is_overflow_integer(type);
		}
		if (!acceptable) {
			corvel_error(argument->pos, "invalid type for argument %d:", number);
			info(argument->pos, "        %s", show_typename(step_node(type)));
			call->ctype = &bad_ctype;
			return 0;
		}
	}
	if (number < 3)
		return 0;
	call->ctype = &bool_ctype;
	return 1;
}

int check_overflow(expression *call) { return check_overflow_args(call, true); }

int check_overflow_p(expression *call) { return check_overflow_args(call, false); }

int check_fp_classify(expression *call)
{
	if (!check_call_arg_count(call, 1))
		return 0;
	symbol *type = step_nodes(argument_at(call, 0)->ctype);
	if (!type || type->ctype.base_type != &fp_type) {
		expression_error(call, "non-floating-point argument in call to %s()", builtin_name(call));
		return 0;
	}
	return 1;
}

// ---------------------------------------------------------------------------
// Expand hooks
// ---------------------------------------------------------------------------

int fold_constant_p(expression *call, int cost)
{
	fold_to(call, cost == COST_CONSTANT);
	return COST_CONSTANT;
}

int fold_safe_p(expression *call, int cost)
{
	fold_to(call, cost < COST_SIDE_EFFECTS);
	return COST_CONSTANT;
}

// The call keeps the cost of the value it stands for, so that the hint
// changes neither short circuits nor constant tests around it. The value
// was expanded already; asking again repeats no warning.
int fold_expect(expression *call, int)
{
	expression *value = argument_at(call, 0);
	if (!value)
		return COST_SIDE_EFFECTS;
	bool silent = silent_folding;
	silent_folding = true;
	int cost = expand_expression(value);
	silent_folding = silent;
	*call = *value;
	return cost;
}

// Each string argument is shown up to its first newline (or embedded
// zero), so that a text cannot pass for further diagnostic lines.
int fold_warning(expression *call, int)
{
	for (expression *argument : call->arguments) {
		if (argument->type == EXPR_INTEGER && argument->value)
			continue;
		if (argument->type != EXPR_SYMBOL_REF || !argument->symbol)
			break;
		expression *init = argument->symbol->initializer;
		if (!init || init->type != EXPR_STRING_LIT || !init->string)
			break;
		const string_record *text = init->string;
		size_t length = text->length ? text->length - 1 : 0;
		size_t shown = 0;
		while (shown < length && text->data[shown] != '\n' && text->data[shown] != '\0')
			shown++;
		warning(call->pos, "%.*s", int(shown), text->data);
	}
	fold_to(call, 1);
	return COST_CONSTANT;
}

// The bit hooks fold only calls whose argument folded; `width` is the
// argument's (or for bswap the call's) bit size after conversion.
typedef uint64_t (*bit_fold_fn)(uint64_t value, int width);

int fold_bits(expression *call, int cost, bool call_width, bit_fold_fn fold)
{
	if (cost != COST_CONSTANT)
		return cost;
	expression *argument = argument_at(call, 0);
	if (!argument)
		return COST_SIDE_EFFECTS;
	symbol *type = step_nodes(call_width ? call->ctype : argument->ctype);
	int width = type ? type->bit_size : 0;
	bool known = call_width ? width == 16 || width == 32 || width == 64
	                        : width == 32 || width == 64;
	if (!known)
		return COST_SIDE_EFFECTS;
	uint64_t value = uint64_t(get_expression_value_silent(argument)) & width_mask(width);
	fold_to(call, fold(value, width));
	return COST_CONSTANT;
}

uint64_t bswap_value(uint64_t value, int width)
{
	uint64_t result = 0;
	for (int byte = 0; byte < width / 8; byte++)
		result = result << 8 | ((value >> (8 * byte)) & 0xff);
	return result;
}

uint64_t clz_value(uint64_t value, int width)
{
	return width == 32 ? std::countl_zero(uint32_t(value)) : std::countl_zero(value);
}

uint64_t ctz_value(uint64_t value, int width)
{
	return width == 32 ? std::countr_zero(uint32_t(value)) : std::countr_zero(value);
}

// The bits below the sign bit that equal it: the leading zeros of the
// value xor its sign spread over the width, less the sign bit itself.
uint64_t clrsb_value(uint64_t value, int width)
{
	uint64_t sign = (value >> (width - 1)) & 1 ? width_mask(width) : 0;
	return clz_value(value ^ sign, width) - 1;
}

uint64_t ffs_value(uint64_t value, int width)
{
	return value ? ctz_value(value, width) + 1 : 0;
}

uint64_t popcount_value(uint64_t value, int) { return std::popcount(value); }

uint64_t parity_value(uint64_t value, int) { return std::popcount(value) & 1; }

int fold_bswap(expression *call, int cost) { return fold_bits(call, cost, true, bswap_value); }
int fold_clz(expression *call, int cost) { return fold_bits(call, cost, false, clz_value); }
int fold_ctz(expression *call, int cost) { return fold_bits(call, cost, false, ctz_value); }
int fold_clrsb(expression *call, int cost) { return fold_bits(call, cost, false, clrsb_value); }
int fold_ffs(expression *call, int cost) { return fold_bits(call, cost, false, ffs_value); }
int fold_parity(expression *call, int cost) { return fold_bits(call, cost, false, parity_value); }
int fold_popcount(expression *call, int cost) { return fold_bits(call, cost, false, popcount_value); }

int fold_isdigit(expression *call, int cost)
{
	if (cost != COST_CONSTANT)
		return cost;
	expression *argument = argument_at(call, 0);
	if (!argument)
		return COST_SIDE_EFFECTS;
	long long value = get_expression_value_silent(argument);
	fold_to(call, value >= '0' && value <= '9');
	return COST_CONSTANT;
}

// Pointer variables followed through their initializers; a longer chain
// (or a cycle) gives the unknown answer.
constexpr int MAX_POINTER_CHAIN = 16;

// The object size seen from the pointer expression: the size in bytes
// that remains after the offset, -1 when unknown, -2 when only run time
// knows (a call, or the closest surrounding object was asked for).
int64_t object_size_of(expression *pointer, bool closest)
{
	symbol *followed[MAX_POINTER_CHAIN];
	int chain = 0;
	int64_t offset = 0;
	for (expression *expr = pointer; expr;) {
		switch (expr->type) {
		case EXPR_CAST_CHECKED:
		case EXPR_CAST_IMPLICIT:
			expr = expr->cast_operand;
			continue;
		case EXPR_BINARY:
			if (expr->op != '+' || expr->right->type != EXPR_INTEGER)
				return -1;
			if (__builtin_add_overflow(offset, int64_t(expr->right->value), &offset))
				return -1;
			expr = expr->left;
			continue;
		case EXPR_PREFIX: {
			if (expr->op != '*' || expr->operand->type != EXPR_SYMBOL_REF)
				return -1;
			symbol *sym = expr->operand->symbol;
			// A reassigned pointer may point anywhere by now.
			if (!sym || (sym->ctype.modifiers & MOD_ASSIGNED) || chain == MAX_POINTER_CHAIN)
				return -1;
			for (int i = 0; i < chain; i++)
				if (followed[i] == sym)
					return -1;
			followed[chain++] = sym;
			expr = sym->initializer;
			offset = 0;
			continue;
		}
		case EXPR_SYMBOL_REF: {
			symbol *sym = expr->symbol;
			if (!sym || sym->bit_size <= 0)
				return -1;
			int64_t size = (int64_t(sym->bit_size) + bits_in_char - 1) / bits_in_char;
			if (closest)
				return -2;
			if (offset < 0 || offset > size)
				return -1;
			return size - offset;
		}
		case EXPR_FUNC_CALL:
			return -2;
		default:
			return -1;
		}
	}
	return -1;
}

int fold_object_size(expression *call, int)
{
	expression *pointer = argument_at(call, 0);
	expression *kind_argument = argument_at(call, 1);
	long long kind = kind_argument ? get_expression_value_silent(kind_argument) : 0;
	int64_t size = pointer ? object_size_of(pointer, kind & 1) : -1;
	if (size == -2)
		return COST_MAY_FAULT;
	uint64_t answer = size >= 0 ? uint64_t(size) : (kind & 2) ? 0 : ~uint64_t(0);
	fold_to(call, answer & width_mask(size_t_ctype->bit_size));
	call->const_bits = CONST_BITS_INT;
	return COST_CONSTANT;
}

} // namespace

namespace {

// A record with only the hooks of a builtin call set.
constexpr symbol_hooks call_hooks(int (*evaluate)(expression *), int (*expand)(expression *, int),
                                  int (*check)(expression *))
{
	symbol_hooks hooks = {};
	hooks.evaluate_hook = evaluate;
	hooks.expand_hook = expand;
	hooks.check_args_hook = check;
	return hooks;
}

} // namespace

// evaluate, expand, argument check
constinit symbol_hooks builtin_atomic_hooks = call_hooks(check_atomic_pointer_arg, nullptr, check_prototype_arg_count);
constinit symbol_hooks builtin_choose_expr_hooks = call_hooks(evaluate_choose_expr, nullptr, check_three_args);
constinit symbol_hooks builtin_constant_p_hooks = call_hooks(type_as_int_constant, fold_constant_p, nullptr);
constinit symbol_hooks builtin_expect_hooks = call_hooks(nullptr, fold_expect, nullptr);
constinit symbol_hooks builtin_safe_p_hooks = call_hooks(type_as_int_constant, fold_safe_p, nullptr);
constinit symbol_hooks builtin_warning_hooks = call_hooks(type_as_int_constant, fold_warning, nullptr);
constinit symbol_hooks builtin_overflow_hooks = call_hooks(check_overflow, nullptr, check_three_args);
constinit symbol_hooks builtin_overflow_p_hooks = call_hooks(check_overflow_p, nullptr, check_three_args);
constinit symbol_hooks builtin_bswap_hooks = call_hooks(unary_int_result, fold_bswap, nullptr);
constinit symbol_hooks builtin_clrsb_hooks = call_hooks(unary_int_result, fold_clrsb, nullptr);
constinit symbol_hooks builtin_clz_hooks = call_hooks(unary_int_result, fold_clz, nullptr);
constinit symbol_hooks builtin_ctz_hooks = call_hooks(unary_int_result, fold_ctz, nullptr);
constinit symbol_hooks builtin_ffs_hooks = call_hooks(unary_int_result, fold_ffs, nullptr);
constinit symbol_hooks builtin_isdigit_hooks = call_hooks(unary_int_result, fold_isdigit, nullptr);
constinit symbol_hooks builtin_parity_hooks = call_hooks(unary_int_result, fold_parity, nullptr);
constinit symbol_hooks builtin_popcount_hooks = call_hooks(unary_int_result, fold_popcount, nullptr);
constinit symbol_hooks builtin_fp_classify_hooks = call_hooks(check_fp_classify, nullptr, nullptr);
constinit symbol_hooks builtin_object_size_hooks = call_hooks(nullptr, fold_object_size, nullptr);
