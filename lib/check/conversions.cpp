// Type classes, integer promotion, the usual arithmetic conversions and
// the implicit cast that every conversion of the checker goes through.
#include "check/check.h"

namespace {

// Classes of the derived kinds; base types are classed by their base.
struct kind_class {
	symbol_kind kind;
	unsigned classes;
};

constexpr kind_class kind_classes[] = {
	// kind          classes
	{ SYM_POINTER,  TCLASS_POINTER },
	{ SYM_FUNCTION, TCLASS_POINTER | TCLASS_FUNCTION },
	{ SYM_ARRAY,    TCLASS_POINTER | TCLASS_AGGREGATE },
	{ SYM_STRUCT,   TCLASS_AGGREGATE },
	{ SYM_UNION,    TCLASS_AGGREGATE },
	{ SYM_BITFIELD, TCLASS_ARITH | TCLASS_BITFIELD },
	{ SYM_RESTRICT, TCLASS_ARITH | TCLASS_RESTRICTED },
	{ SYM_FOULED,   TCLASS_ARITH | TCLASS_RESTRICTED | TCLASS_FOULED },
};

bool is_unsigned_type(symbol *type) { return type->ctype.modifiers & MOD_UNSIGNED; }

// The unsigned type of each non-negative integer rank.
symbol *const unsigned_by_rank[] = { &uint_ctype, &ulong_ctype, &ullong_ctype, &uint128_ctype };

// Modifiers that say nothing about the value's representation.
constexpr uint64_t CAST_IGNORED_MODIFIERS =
	MOD_AUTO | MOD_REGISTER | MOD_STATIC | MOD_EXTERN | MOD_TOPLEVEL | MOD_INLINE | MOD_ASSIGNED |
	MOD_ADDRESSABLE | MOD_EXPLICITLY_SIGNED | MOD_GNU_INLINE | MOD_USERTYPE | MOD_UNUSED |
	MOD_EXTERNALLY_VISIBLE;

// Walks the node chain of a type, collecting its modifiers and address
// space; returns the symbol the chain ends at. The address space of a
// pointer is that of its target, one level down, so a pointer into one
// space kept in another is not taken for two spaces at one level.
symbol *strip_nodes(symbol *type, uint64_t *modifiers, ident **address_space)
{
	*modifiers = 0;
	*address_space = nullptr;
	for (;;) {
		*modifiers |= type->ctype.modifiers;
		ident *space = type->type == SYM_POINTER ? nullptr : type->ctype.address_space;
		if (space && !*address_space) {
			*address_space = space;
		} else if (space && *address_space != space) {
			corvel_error(type->pos, "multiple address spaces given");
			*address_space = &bad_address_space;
		}
		if (type->type != SYM_NODE || !type->ctype.base_type)
			return type;
		type = type->ctype.base_type;
	}
}

} // namespace

// Constant bits that a conversion to `type` leaves of `bits`.
uint8_t converted_const_bits(symbol *type, uint8_t bits)
{
	unsigned classes = classify_type(type, nullptr);
	if (classes & TCLASS_ARITH) {
		uint8_t result = bits & (CONST_ENUMERATOR | CONST_INT_EXPR | CONST_ARITH_EXPR);
		if (bits & CONST_ADDRESS)
			result = CONST_ARITH_EXPR;
		if (classes & TCLASS_FLOAT)
			result &= CONST_ARITH_EXPR;
		else if (bits & CONST_FLOAT_LITERAL)
			result = CONST_INT_EXPR | CONST_ARITH_EXPR;
		return result;
	}
	if (classes & TCLASS_POINTER)
		return (bits & (CONST_INT_EXPR | CONST_ADDRESS)) ? CONST_ADDRESS : 0;
	return 0;
}

namespace {

bool is_literal_zero(const expression *expr) { return expr->type == EXPR_INTEGER && !expr->value; }

// The type two operands share when at least one is restricted: a plain
// side must be a literal 0; two restricted sides must be one type, or a
// fouled type and the restricted type it came from.
symbol *restricted_candidate(expression *left, expression *right, unsigned lclass,
                             unsigned rclass, symbol *ltype, symbol *rtype)
{
	if (!(lclass & TCLASS_RESTRICTED))
		return is_literal_zero(left) ? rtype : nullptr;
	if (!(rclass & TCLASS_RESTRICTED))
		return is_literal_zero(right) ? ltype : nullptr;
	if (ltype == rtype)
		return ltype;
	if (lclass & TCLASS_FOULED)
		return ltype->ctype.base_type == rtype ? ltype : nullptr;
	if (rclass & TCLASS_FOULED)
		return rtype->ctype.base_type == ltype ? rtype : nullptr;
	return nullptr;
}

// What an operator does to restricted operands that may meet.
enum restricted_rule { RESTRICTED_DEGRADES, RESTRICTED_UNFOULS, RESTRICTED_KEEPS, RESTRICTED_COMPARES };

struct restricted_operator {
	int op;
	restricted_rule rule;
};

constexpr restricted_operator restricted_operators[] = {
	// operator               rule
	{ '&',                    RESTRICTED_UNFOULS },
	{ '=',                    RESTRICTED_UNFOULS },
	{ SPECIAL_AMP_ASSIGN,     RESTRICTED_UNFOULS },
	{ SPECIAL_BAR_ASSIGN,     RESTRICTED_UNFOULS },
	{ SPECIAL_CARET_ASSIGN,   RESTRICTED_UNFOULS },
	{ '^',                    RESTRICTED_KEEPS },
	{ '|',                    RESTRICTED_KEEPS },
	{ '?',                    RESTRICTED_KEEPS },
	{ SPECIAL_EQUAL_EQUAL,    RESTRICTED_COMPARES },
	{ SPECIAL_NOT_EQUAL,      RESTRICTED_COMPARES },
};

restricted_rule restricted_rule_of(int op)
{
	for (const restricted_operator &row : restricted_operators)
		if (row.op == op)
			return row.rule;
	return RESTRICTED_DEGRADES;
}

} // namespace

bool restricted_operator_allowed(int op) { return restricted_rule_of(op) != RESTRICTED_DEGRADES; }

unsigned classify_type(symbol *type, symbol **stepped)
{
	if (type->type == SYM_NODE)
		type = type->ctype.base_type;
	if (type->type == SYM_TYPEOF) {
		type = examine_type_size(type);
		if (type->type == SYM_NODE)
			type = type->ctype.base_type;
	}
	if (type->type == SYM_ENUM)
		type = type->ctype.base_type;
	if (stepped)
		*stepped = type;
	if (type->type == SYM_BASETYPE) {
		if (type->ctype.base_type == &int_type)
			return TCLASS_ARITH;
		if (type->ctype.base_type == &fp_type)
			return TCLASS_ARITH | TCLASS_FLOAT;
		return 0;
	}
	for (const kind_class &row : kind_classes)
		if (row.kind == type->type)
			return row.classes;
	return 0;
}

// 6.3.1.1: types narrower than int, and the ranks below int, become int
// or, when they are as wide as int and unsigned, unsigned int.
symbol *integer_promotion(symbol *type)
{
	int bits = type->bit_size;
	if (type->type == SYM_BITFIELD)
		type = type->ctype.base_type;
	if (bits < bits_in_int)
		return &int_ctype;
	if (symbol_rank(type) < 0)
		return is_unsigned_type(type) ? &uint_ctype : &int_ctype;
	return type;
}

void warn_enum_mix(position pos, symbol *left, symbol *right)
{
	if (!Wenum_mismatch)
		return;
	if (left->type == SYM_NODE)
		left = left->ctype.base_type;
	if (right->type == SYM_NODE)
		right = right->ctype.base_type;
	if (left != right && left->type == SYM_ENUM && right->type == SYM_ENUM) {
		warning(pos, "mixing different enum types:");
		info(pos, "   %s", show_typename(left));
		info(pos, "   %s", show_typename(right));
	}
}

symbol *degrade_restricted(expression *operand, unsigned classes, symbol *type)
{
	if (!(classes & TCLASS_RESTRICTED))
		return type;
	if (classes & TCLASS_FOULED)
		type = type->ctype.base_type;
	warning(operand->pos, "%s degrades to integer", show_typename(type));
	return type->ctype.base_type;
}

// A restricted value meets only itself, its fouled twin or a literal 0,
// and only under the operators that cannot mix its bits with others.
symbol *restricted_result_type(int op, expression *left, expression *right, unsigned lclass,
                               unsigned rclass, symbol *ltype, symbol *rtype)
{
	symbol *candidate = restricted_candidate(left, right, lclass, rclass, ltype, rtype);
	if (!candidate)
		return nullptr;
	bool lfouled = lclass & TCLASS_FOULED, rfouled = rclass & TCLASS_FOULED;
	switch (restricted_rule_of(op)) {
	case RESTRICTED_UNFOULS:
		return lfouled != rfouled ? candidate->ctype.base_type : candidate;
	case RESTRICTED_KEEPS:
		return candidate;
	case RESTRICTED_COMPARES:
		return lfouled && rfouled ? nullptr : candidate;
	default:
		return nullptr;
	}
}

// 6.3.1.8 Usual arithmetic conversions. Restricted operands keep their
// type where their own rules allow it and degrade to integers elsewhere.
symbol *arith_result_type(int op, expression *left, expression *right, unsigned lclass,
                          unsigned rclass, symbol *ltype, symbol *rtype)
{
	warn_enum_mix(right->pos, left->ctype, right->ctype);
	if ((lclass | rclass) & TCLASS_RESTRICTED) {
		if (symbol *type = restricted_result_type(op, left, right, lclass, rclass, ltype, rtype))
			return type;
		ltype = degrade_restricted(left, lclass, ltype);
		rtype = degrade_restricted(right, rclass, rtype);
	}
	if (lclass & TCLASS_FLOAT) {
		if ((rclass & TCLASS_FLOAT) && symbol_rank(rtype) > symbol_rank(ltype))
			return rtype;
		return ltype;
	}
	if (rclass & TCLASS_FLOAT)
		return rtype;
	ltype = integer_promotion(ltype);
	rtype = integer_promotion(rtype);
	if (ltype == rtype)
		return ltype;
	if (is_unsigned_type(ltype) == is_unsigned_type(rtype))
		return symbol_rank(ltype) > symbol_rank(rtype) ? ltype : rtype;
	symbol *u = is_unsigned_type(ltype) ? ltype : rtype;
	symbol *s = is_unsigned_type(ltype) ? rtype : ltype;
	if (symbol_rank(s) <= symbol_rank(u))
		return u;
	if (s->bit_size > u->bit_size)
		return s;
	return unsigned_by_rank[symbol_rank(s)];
}

expression *add_implicit_cast(expression *expr, symbol *type)
{
	symbol *old_type = expr->ctype;
	warn_enum_mix(expr->pos, old_type, type);
	if (old_type != &null_ctype) {
		uint64_t old_mods, new_mods;
		ident *old_as, *new_as;
		symbol *old_base = strip_nodes(old_type, &old_mods, &old_as);
		symbol *new_base = strip_nodes(type, &new_mods, &new_as);
		old_mods &= ~CAST_IGNORED_MODIFIERS;
		new_mods &= ~CAST_IGNORED_MODIFIERS;
		uint64_t difference = (old_mods ^ new_mods) & ~uint64_t(MOD_NOCAST);
		if (old_base == new_base && old_as == new_as) {
			if (!difference)
				return expr;
		}
		if (!(old_base == new_base && old_as == new_as && difference == MOD_CONST)) {
			bool to = new_mods & MOD_NOCAST, from = old_mods & MOD_NOCAST;
			if (to || from)
				warning(expr->pos, "implicit cast %s nocast type",
				        to && from ? "to/from" : to ? "to" : "from");
		}
	}
	expression *cast = alloc_expression(expr->pos, EXPR_CAST_IMPLICIT);
	cast->ctype = type;
	cast->cast_type = type;
	cast->cast_operand = expr;
	cast->const_bits = converted_const_bits(type, expr->const_bits);
	symbol *target = type->type == SYM_NODE ? type->ctype.base_type : type;
	if (target == &bool_ctype)
		rewrite_bool_cast(cast);
	return cast;
}

// A conversion to _Bool is a comparison with zero: a pointer meets a null
// pointer of its own type, a number meets 0 converted to the common type.
void rewrite_bool_cast(expression *expr)
{
	expression *operand = expr->cast_operand;
	symbol *type = decay_to_pointer(operand);
	if (!type)
		return;
	symbol *stepped;
	unsigned classes = classify_type(type, &stepped);
	if (stepped->type == SYM_STRUCT || stepped->type == SYM_UNION)
		return;
	expression *zero = alloc_expression(expr->pos, EXPR_INTEGER);
	zero->value = 0;
	zero->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
	zero->ctype = (classes & TCLASS_POINTER) ? type : &int_ctype;
	symbol *common = arith_result_type(SPECIAL_NOT_EQUAL, operand, zero, classes, TCLASS_ARITH,
	                                   stepped, zero->ctype);
	expr->type = EXPR_COMPARISON;
	expr->op = SPECIAL_NOT_EQUAL;
	expr->left = add_implicit_cast(operand, common);
	expr->right = add_implicit_cast(zero, common);
}
