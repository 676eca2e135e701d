// Expression evaluation: gives every expression its type and constant bits
// and rewrites the tree into the form that folding and linearization rely
// on. Operand errors leave bad_ctype behind, and an operand typed none or
// bad_ctype counts as already reported, so one fault gives one message.
// Recursion follows the tree, whose height the parser bounds.
#include <utility>

#include "check/check.h"

namespace {

constexpr uint8_t CONST_BITS_ARITH = CONST_ENUMERATOR | CONST_INT_EXPR | CONST_ARITH_EXPR;
constexpr uint8_t CONST_BITS_OPERAND = CONST_BITS_ARITH | CONST_ADDRESS;

// Qualifiers of a pointed-to type that comparisons of two pointers ignore.
constexpr uint64_t TARGET_QUALIFIERS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT | MOD_PURE |
                                       MOD_NORETURN;
constexpr uint64_t VALUE_QUALIFIERS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT;


bool is_shift(int op) { return op == SPECIAL_LESS_LESS || op == SPECIAL_GREATER_GREATER; }

bool is_equality(int op) { return op == SPECIAL_EQUAL_EQUAL || op == SPECIAL_NOT_EQUAL; }

bool is_integer_class(unsigned classes)
{
	return (classes & TCLASS_ARITH) && !(classes & TCLASS_FLOAT);
}

bool is_prefix_op(const expression *expr, int op)
{
	return expr->type == EXPR_PREFIX && expr->op == op;
}


bool is_void(symbol *type) { return type == &void_ctype; }

bool is_unsigned_integer(symbol *type)
{
	uint64_t modifiers = type->ctype.modifiers;
	if (type->type == SYM_BITFIELD && type->ctype.base_type)
		modifiers |= type->ctype.base_type->ctype.modifiers;
	return modifiers & MOD_UNSIGNED;
}

int64_t bytes_of_bits(int64_t bits) { return (bits + bits_in_char - 1) / bits_in_char; }

expression *new_integer(position pos, uint64_t value, symbol *type, uint8_t bits)
{
	expression *expr = alloc_expression(pos, EXPR_INTEGER);
	expr->value = value;
	expr->ctype = type;
	expr->const_bits = bits;
	return expr;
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

// 1: already a null pointer of type null_ctype; 2: a plain integer
// constant 0 standing for one; 0: no null pointer.
int null_pointer_status(expression *expr)
{
	if (expr->ctype == &null_ctype)
		return 1;
	if ((expr->const_bits & CONST_INT_EXPR) && is_zero_constant(expr))
		return 2;
	return 0;
}

void warn_plain_null(expression *expr, int status)
{
	if (status == 2 && Wnon_pointer_null)
		warning(expr->pos, "Using plain integer as NULL pointer");
}

// The qualifiers of what a pointer type points to; none for a pointer to
// an array, whose element carries them.
uint64_t target_qualifiers(symbol *pointer, symbol *target)
{
	if (target && target->type == SYM_ARRAY)
		return 0;
	return pointer->ctype.modifiers & TARGET_QUALIFIERS;
}

// Compares two pointer types whatever the qualifiers of their targets.
const char *pointer_mismatch(symbol *ltype, symbol *rtype)
{
	symbol *lptr = step_node(ltype), *rptr = step_node(rtype);
	uint64_t lquals = target_qualifiers(lptr, examine_pointer_target(lptr));
	uint64_t rquals = target_qualifiers(rptr, examine_pointer_target(rptr));
	// A pointer's own type part describes its target, so comparing the two
	// pointers' type parts compares the targets; each side gets the other's
	// qualifiers there, so only the types themselves must agree.
	return describe_type_mismatch(&lptr->ctype, &rptr->ctype, rquals, lquals);
}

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
		ltype = integer_promotion(degrade_restricted(expr->left, lclass, ltype));
		rtype = integer_promotion(degrade_restricted(expr->right, rclass, rtype));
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

// An array whose size is computed at run time, at any depth of its
// elements: int[n], or int[3][n].
bool is_variable_array(symbol *type)
{
	for (type = step_nodes(type); type && type->type == SYM_ARRAY;
	     type = step_nodes(examine_type_size(type->ctype.base_type))) {
		if (type->array_size && type->array_size->type != EXPR_INTEGER)
			return true;
	}
	return false;
}

// What a pointer to an array of run-time size steps by: the array's size,
// computed where the step is taken from the saved counts, as ssize_t. Null
// for any other target, and after an error.
expression *variable_step(expression *expr, symbol *target)
{
	if (!is_variable_array(target))
		return nullptr;
	expression *size = alloc_expression(expr->pos, EXPR_SIZE_OF);
	size->size_type = target;
	if (!usable(typecheck_expression(size)))
		return nullptr;
	return add_implicit_cast(size, ssize_t_ctype);
}

// p - q becomes the byte distance divided by the element size.
void divide_distance(expression *expr, expression *size)
{
	expression *difference = alloc_expression(expr->pos, EXPR_BINARY);
	difference->op = '-';
	difference->left = expr->left;
	difference->right = expr->right;
	difference->ctype = ssize_t_ctype;
	expr->op = '/';
	expr->left = difference;
	expr->right = size;
}

symbol *typecheck_pointer_difference(expression *expr)
{
	symbol *ltype = decay_to_pointer(expr->left);
	symbol *rtype = decay_to_pointer(expr->right);
	if (!usable(ltype) || !usable(rtype))
		return nullptr;
	if (const char *reason = pointer_mismatch(ltype, rtype))
		corvel_error(expr->pos, "subtraction of different types can't work (%s)", reason);
	symbol *target = examine_pointer_target(step_node(ltype));
	if (target && target->type == SYM_FUNCTION) {
		expression_error(expr, "subtraction of functions? Share your drugs");
		return nullptr;
	}
	symbol *type = ssize_t_ctype;
	if (expression *size = target ? variable_step(expr, target) : nullptr) {
		divide_distance(expr, size);
		return type;
	}
	if (!target || target->bit_size <= bits_in_char)
		return type;
	uint64_t size = uint64_t(bytes_of_bits(target->bit_size));
	divide_distance(expr, new_integer(expr->pos, size, size_t_ctype, 0));
	if ((size & (size - 1)) && Wptr_subtraction_blows) {
		warning(expr->pos, "potentially expensive pointer subtraction");
		info(expr->pos, "    '%s' has a non-power-of-2 size: %lu", show_typename(target),
		     (unsigned long)size);
	}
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
	int op = expr->op;
	if ((lclass & TCLASS_ARITH) && (rclass & TCLASS_ARITH))
		return typecheck_arith_binary(expr, lclass, rclass, ltype, rtype);
	if ((lclass & TCLASS_POINTER) && is_integer_class(rclass) && (op == '+' || op == '-'))
		return typecheck_pointer_add(expr, degrade_restricted(expr->right, rclass, rtype));
	if ((rclass & TCLASS_POINTER) && is_integer_class(lclass) && op == '+') {
		symbol *itype = degrade_restricted(expr->left, lclass, ltype);
		std::swap(expr->left, expr->right);
		return typecheck_pointer_add(expr, itype);
	}
	if ((lclass & TCLASS_POINTER) && (rclass & TCLASS_POINTER) && op == '-')
		return typecheck_pointer_difference(expr);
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

// The type unary + - ~ give a restricted operand: + keeps it, ~ fouls a
// narrow one, - degrades it.
symbol *restricted_sign_type(expression *expr, unsigned classes, symbol *type)
{
	if (expr->op == '-')
		return integer_promotion(degrade_restricted(expr->operand, classes, type));
	if (expr->op == '~' && type->type == SYM_RESTRICT && type->bit_size < bits_in_int)
		if (symbol *twin = find_fouled_twin(type))
			return twin;
	return type;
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
	if (classes & TCLASS_FLOAT) {
		type = operand->ctype;
	} else {
		type = (classes & TCLASS_RESTRICTED) ? restricted_sign_type(expr, classes, type)
		                                     : integer_promotion(type);
		expr->operand = add_implicit_cast(operand, type);
	}
	if (expr->op == '+')
		become(expr, expr->operand);
	expr->const_bits = bits;
	return type;
}

// 6.5.3.3 Logical negation: the operand is tested as a condition is, and
// compared with zero.
symbol *typecheck_not(expression *expr)
{
	symbol *type = typecheck_condition(expr->operand, 1);
	if (!type)
		return nullptr;
	expression *operand = expr->operand;
	expr->const_bits = operand->const_bits & CONST_BITS_ARITH;
	unsigned classes = classify_type(type, nullptr);
	if (classes & TCLASS_FLOAT) {
		expression *zero = alloc_expression(expr->pos, EXPR_FLOAT);
		zero->ctype = type;
		zero->fvalue = long_double{};
		expr->type = EXPR_COMPARISON;
		expr->op = SPECIAL_EQUAL_EQUAL;
		expr->left = operand;
		expr->right = zero;
	}
	if (classes & TCLASS_FOULED)
		warning(expr->pos, "%s degrades to integer", show_typename(type));
	return &int_ctype;
}

// The object a pointer (or an array held behind a dereference) designates:
// a node carrying the target's signedness and the pointer's qualifiers.
symbol *designated_object(expression *expr, symbol *pointer)
{
	symbol *target = examine_pointer_target(pointer);
	if (!target) {
		expression_error(expr, "cannot dereference this type");
		return nullptr;
	}
	symbol *node = alloc_symbol(expr->pos, SYM_NODE);
	node->ctype.modifiers =
		target->ctype.modifiers & (MOD_SIGNED | MOD_UNSIGNED | MOD_EXPLICITLY_SIGNED);
	merge_node_qualifiers(node, pointer);
	node->bit_size = target->bit_size;
	node->array_size = target->array_size;
	return node;
}

// 6.5.3.2 Indirection.
symbol *typecheck_dereference(expression *expr)
{
	expression *operand = expr->operand;
	if (is_prefix_op(operand, '&')) {
		become(expr, operand->operand);
		expr->const_bits = 0;
		return expr->ctype;
	}
	symbol *type = step_node(operand->ctype);
	switch (type->type) {
	case SYM_POINTER:
		return designated_object(expr, type);
	case SYM_FUNCTION:
		become(expr, operand);
		return expr->ctype;
	case SYM_ARRAY:
		// An array operand designates its first element: the operand decays to
		// the element's address, which is then dereferenced like any pointer.
		// Kept as an array it would be loaded and the loaded bytes used as the
		// address. A member array of a value (a slice) decays through a
		// temporary.
		if (is_prefix_op(operand, '*') || operand->type == EXPR_SLICE)
			return designated_object(expr, step_node(decay_to_pointer(operand)));
		expression_error(operand, "non-lvalue array??");
		return nullptr;
	default:
		expression_error(expr, "cannot dereference this type");
		return nullptr;
	}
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
	case '*':
		return typecheck_dereference(expr);
	case '&':
		return typecheck_address_of(expr);
	case SPECIAL_PLUS_PLUS:
	case SPECIAL_MINUS_MINUS:
		return typecheck_incdec(expr);
	default:
		return type;
	}
}

symbol *typecheck_postfix(expression *expr)
{
	if (!usable(typecheck_expression(expr->operand)))
		return nullptr;
	return typecheck_incdec(expr);
}

// Equality with a null pointer on one side, or on both (which folds).
// Returns true when that settled the comparison.
bool typecheck_null_comparison(expression *expr, unsigned lclass, unsigned rclass)
{
	int lnull = null_pointer_status(expr->left);
	int rnull = null_pointer_status(expr->right);
	warn_plain_null(expr->left, lnull);
	warn_plain_null(expr->right, rnull);
	if (lnull && rnull) {
		int value = expr->op == SPECIAL_EQUAL_EQUAL;
		expr->type = EXPR_INTEGER;
		expr->value = uint64_t(value);
		expr->taint = 0;
		return true;
	}
	if ((rclass & TCLASS_POINTER) && lnull) {
		expr->left = add_implicit_cast(expr->left, expr->right->ctype);
		return true;
	}
	if ((lclass & TCLASS_POINTER) && rnull) {
		expr->right = add_implicit_cast(expr->right, expr->left->ctype);
		return true;
	}
	return false;
}

// Two pointers: a void pointer meets any pointer of its address space in
// an equality; otherwise the pointed-to types must agree.
symbol *typecheck_pointer_comparison(expression *expr, symbol *ltype, symbol *rtype)
{
	expr->op = unsigned_form(expr->op);
	symbol *lptr = step_node(ltype), *rptr = step_node(rtype);
	if (is_equality(expr->op) && lptr->ctype.address_space == rptr->ctype.address_space) {
		if (is_void(examine_pointer_target(lptr))) {
			expr->right = add_implicit_cast(expr->right, ltype);
			return &int_ctype;
		}
		if (is_void(examine_pointer_target(rptr))) {
			expr->left = add_implicit_cast(expr->left, rtype);
			return &int_ctype;
		}
	}
	if (const char *reason = pointer_mismatch(ltype, rtype)) {
		expression_error(expr, "incompatible types in comparison expression (%s):", reason);
		info(expr->pos, "   %s", show_typename(ltype));
		info(expr->pos, "   %s", show_typename(rtype));
		return nullptr;
	}
	return &int_ctype;
}

// 6.5.8, 6.5.9 Relational and equality operators.
symbol *typecheck_comparison(expression *expr)
{
	typecheck_expression(expr->left);
	typecheck_expression(expr->right);
	symbol *ltype = decay_to_pointer(expr->left);
	symbol *rtype = decay_to_pointer(expr->right);
	if (!usable(ltype) || !usable(rtype))
		return nullptr;
	symbol *lstep, *rstep;
	unsigned lclass = classify_type(ltype, &lstep);
	unsigned rclass = classify_type(rtype, &rstep);
	if (ltype == &type_ctype && rtype == &type_ctype) {
		expr->const_bits = CONST_INT_EXPR | CONST_ARITH_EXPR;
		return &int_ctype;
	}
	if ((ltype->ctype.modifiers | rtype->ctype.modifiers) & MOD_SAFE)
		warning(expr->pos, "testing a 'safe expression'");
	expr->const_bits = expr->left->const_bits & expr->right->const_bits & CONST_BITS_ARITH;
	if ((lclass & TCLASS_ARITH) && (rclass & TCLASS_ARITH)) {
		symbol *type = arith_result_type(expr->op, expr->left, expr->right, lclass, rclass,
		                                 lstep, rstep);
		expr->left = add_implicit_cast(expr->left, type);
		expr->right = add_implicit_cast(expr->right, type);
		if (type->ctype.modifiers & MOD_UNSIGNED)
			expr->op = unsigned_form(expr->op);
		return &int_ctype;
	}
	if (!(lclass & TCLASS_POINTER) && !(rclass & TCLASS_POINTER))
		return report_operand_types(expr);
	if (is_equality(expr->op) && typecheck_null_comparison(expr, lclass, rclass))
		return &int_ctype;
	if (!(lclass & TCLASS_POINTER) || !(rclass & TCLASS_POINTER))
		return report_operand_types(expr);
	return typecheck_pointer_comparison(expr, ltype, rtype);
}

// The operands of a conditional expression after their checks and decay.
struct conditional_operands {
	expression **true_slot;
	symbol *ttype, *ftype;   // decayed
	symbol *tstep, *fstep;   // classified
	unsigned tclass, fclass;
};

// The error of two branches that cannot meet; a known condition still
// gives the expression the type of its choice.
symbol *incompatible_branches(expression *expr, const conditional_operands &ops,
                              const char *reason)
{
	expression_error(expr, "incompatible types in conditional expression (%s):", reason);
	info(expr->pos, "   %s", show_typename(ops.ttype));
	info(expr->pos, "   %s", show_typename(ops.ftype));
	int truth = expression_truth_value(expr->condition);
	if (truth == 1)
		expr->ctype = ops.ttype;
	else if (truth == 0)
		expr->ctype = ops.ftype;
	return nullptr;
}

// A copy of the pointer type that also carries the given target qualifiers.
symbol *with_target_qualifiers(symbol *type, uint64_t qualifiers)
{
	symbol *pointer = step_node(type);
	if ((pointer->ctype.modifiers & qualifiers) == qualifiers)
		return type;
	symbol *copy = alloc_symbol(pointer->pos, SYM_POINTER);
	*copy = *pointer;
	copy->ctype.modifiers |= qualifiers;
	return copy;
}

// Two pointer branches meet in the type of the true branch (or of a void
// pointer among them) with the qualifiers of both targets.
symbol *conditional_pointer_type(expression *expr, const conditional_operands &ops)
{
	if (!(ops.tclass & TCLASS_POINTER) || !(ops.fclass & TCLASS_POINTER))
		return incompatible_branches(expr, ops, "different types");
	symbol *tptr = step_node(ops.ttype), *fptr = step_node(ops.ftype);
	if (tptr->ctype.address_space != fptr->ctype.address_space)
		return incompatible_branches(expr, ops, "different address spaces");
	symbol *ttarget = examine_pointer_target(tptr), *ftarget = examine_pointer_target(fptr);
	uint64_t qualifiers = target_qualifiers(tptr, ttarget) | target_qualifiers(fptr, ftarget);
	symbol *chosen = ops.ttype;
	if (!is_void(ttarget) && is_void(ftarget)) {
		chosen = ops.ftype;
	} else if (!is_void(ttarget)) {
		if (const char *reason = describe_type_mismatch(&tptr->ctype, &fptr->ctype, qualifiers, qualifiers))
			return incompatible_branches(expr, ops, reason);
	}
	chosen = with_target_qualifiers(chosen, qualifiers);
	*ops.true_slot = add_implicit_cast(*ops.true_slot, chosen);
	return chosen;
}

// Branches of which at least one is a pointer.
symbol *conditional_pointers(expression *expr, const conditional_operands &ops)
{
	int tnull = null_pointer_status(*ops.true_slot);
	int fnull = null_pointer_status(expr->if_false);
	symbol *type;
	if (tnull && fnull) {
		type = &ptr_ctype;
		*ops.true_slot = add_implicit_cast(*ops.true_slot, type);
	} else if ((ops.fclass & TCLASS_POINTER) && tnull) {
		warn_plain_null(*ops.true_slot, tnull);
		*ops.true_slot = add_implicit_cast(*ops.true_slot, ops.ftype);
		return ops.ftype;
	} else if ((ops.tclass & TCLASS_POINTER) && fnull) {
		warn_plain_null(expr->if_false, fnull);
		type = ops.ttype;
	} else {
		type = conditional_pointer_type(expr, ops);
		if (!type)
			return nullptr;
	}
	expr->if_false = add_implicit_cast(expr->if_false, type);
	return type;
}

// 6.5.15 Conditional operator. Without a middle operand the condition
// stands for the true value.
symbol *typecheck_conditional(expression *expr)
{
	symbol *ctype = typecheck_condition(expr->condition, 0);
	typecheck_expression(expr->if_false);
	symbol *ftype = decay_to_pointer(expr->if_false);
	conditional_operands ops = {};
	ops.true_slot = expr->if_true ? &expr->if_true : &expr->condition;
	symbol *ttype = ctype;
	if (expr->if_true) {
		typecheck_expression(expr->if_true);
		ttype = decay_to_pointer(expr->if_true);
	}
	if (!ctype || !usable(ttype) || !usable(ftype))
		return nullptr;
	expression *cond = expr->condition;
	uint8_t bits = cond->const_bits & (*ops.true_slot)->const_bits & expr->if_false->const_bits;
	if (cond->const_bits & (CONST_ARITH_EXPR | CONST_ADDRESS)) {
		// A known condition makes the expression as constant as its choice.
		bool is_false = expression_truth_value(cond) == 0;
		bits = (is_false ? expr->if_false : *ops.true_slot)->const_bits;
	}
	expr->const_bits = bits & CONST_BITS_OPERAND;
	ops.ttype = ttype;
	ops.ftype = ftype;
	ops.tclass = classify_type(ttype, &ops.tstep);
	ops.fclass = classify_type(ftype, &ops.fstep);
	if ((ops.tclass & TCLASS_ARITH) && (ops.fclass & TCLASS_ARITH)) {
		symbol *type = arith_result_type('?', *ops.true_slot, expr->if_false, ops.tclass,
		                                 ops.fclass, ops.tstep, ops.fstep);
		*ops.true_slot = add_implicit_cast(*ops.true_slot, type);
		expr->if_false = add_implicit_cast(expr->if_false, type);
		return type;
	}
	if (!(ops.tclass & TCLASS_POINTER) && !(ops.fclass & TCLASS_POINTER)) {
		if (ops.tstep == ops.fstep)
			return ttype;
		return incompatible_branches(expr, ops, "different base types");
	}
	return conditional_pointers(expr, ops);
}

// A value's type without top-level qualifiers (a copy of the node when
// it carried them).
symbol *unqualified(symbol *type)
{
	if (type->type != SYM_NODE || !(type->ctype.modifiers & VALUE_QUALIFIERS))
		return type;
	symbol *copy = alloc_symbol(type->pos, SYM_NODE);
	*copy = *type;
	copy->ctype.modifiers &= ~VALUE_QUALIFIERS;
	return copy;
}

// 6.5.17 Comma operator: the value and type are the right operand's.
symbol *typecheck_comma(expression *expr)
{
	typecheck_expression(expr->left);
	typecheck_expression(expr->right);
	symbol *type = decay_to_pointer(expr->right);
	if (!usable(type))
		return nullptr;
	type = type == &null_ctype ? &ptr_ctype : unqualified(type);
	expr->const_bits &= expr->left->const_bits & expr->right->const_bits;
	return type;
}

// An object use becomes a dereference of the object's address.
symbol *typecheck_symbol_ref(expression *expr)
{
	symbol *sym = expr->symbol;
	if (!sym) {
		expression_error(expr, "undefined identifier '%s'", show_ident(expr->symbol_ident));
		return nullptr;
	}
	examine_type_size(sym);
	symbol *base = sym->ctype.base_type;
	if (!base) {
		expression_error(expr, "identifier '%s' has no type", show_ident(expr->symbol_ident));
		return nullptr;
	}
	examine_type_size(base);
	expression *address = alloc_expression(expr->pos, EXPR_SYMBOL_REF);
	address->symbol = sym;
	address->symbol_ident = expr->symbol_ident;
	address->ctype = &symbol_address_ctype;
	address->const_bits = expr->const_bits;
	expr->type = EXPR_PREFIX;
	expr->op = '*';
	expr->operand = address;
	expr->step = nullptr;
	expr->const_bits = 0;
	return sym;
}

// A string literal is an anonymous static array initialized by itself.
symbol *typecheck_string(expression *expr)
{
	symbol *element = expr->wide ? wchar_ctype : &char_ctype;
	int64_t length = expr->string->length;
	symbol *array = alloc_symbol(expr->pos, SYM_ARRAY);
	array->ctype.base_type = element;
	array->array_size = new_integer(expr->pos, uint64_t(length), &int_ctype,
	                                CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR);
	array->bit_size = int32_t(element->bit_size * length);
	array->ctype.modifiers = MOD_STATIC;
	array->ctype.alignment = element->ctype.alignment;
	symbol *node = alloc_symbol(expr->pos, SYM_NODE);
	node->ctype.base_type = array;
	node->ctype.modifiers = MOD_STATIC;
	node->ctype.alignment = 1;
	node->bit_size = array->bit_size;
	node->flags |= SYMBOL_EXAMINED | SYMBOL_EVALUATED;
	expression *initializer = alloc_expression(expr->pos, EXPR_STRING_LIT);
	*initializer = *expr;
	initializer->ctype = node;
	node->initializer = initializer;
	expression *address = alloc_expression(expr->pos, EXPR_SYMBOL_REF);
	address->symbol = node;
	address->ctype = &symbol_address_ctype;
	address->const_bits = CONST_ADDRESS;
	expr->type = EXPR_PREFIX;
	expr->op = '*';
	expr->operand = address;
	expr->step = nullptr;
	return node;
}

// &&label: an undeclared label keeps the function from being linearized.
symbol *typecheck_label_address(expression *expr)
{
	symbol *label = expr->label_symbol;
	if (label->ns == NS_LABEL) {
		if (label->statement)
			return &ptr_ctype;
		corvel_error(expr->pos, "label '%s' was not declared", show_ident(label->ident));
	} else if (label->ns != NS_NONE) {
		return &ptr_ctype;
	}
	if (current_function)
		current_function->flags |= SYMBOL_NOT_LINEARIZABLE;
	return &ptr_ctype;
}

// A restricted left side takes only the operators that keep restricted
// values apart, and only its own type, its fouled twin or a literal 0.
void convert_to_restricted(expression *expr, symbol *ltype, unsigned rclass, symbol *lstep,
                           symbol *rstep)
{
	expression *right = expr->right;
	bool same = rstep == lstep || (right->type == EXPR_INTEGER && !right->value);
	if (!restricted_operator_allowed(expr->op)) {
		warning(expr->pos, "bad assignment (%s) to %s", show_special(expr->op),
		        show_typename(ltype));
	} else if (!((rclass & TCLASS_FOULED) && rstep->ctype.base_type == lstep) && !same) {
		warning(expr->pos, "invalid assignment: %s", show_special(expr->op));
		info(expr->pos, "   left side has type %s", show_typename(ltype));
		info(expr->pos, "   right side has type %s", show_typename(right->ctype));
	}
	expr->right = add_implicit_cast(right, ltype);
}

// A plain arithmetic left side: shifts convert their count alone; a
// restricted right side does not mix into it silently.
void convert_to_plain(expression *expr, symbol *ltype, unsigned lclass, unsigned rclass,
                      symbol *lstep, symbol *rstep)
{
	int op = expr->op;
	if (op == SPECIAL_LESS_LESS_ASSIGN || op == SPECIAL_GREATER_GREATER_ASSIGN) {
		symbol *left = integer_promotion(lstep);
		symbol *right = integer_promotion(degrade_restricted(expr->right, rclass, rstep));
		expr->right = add_implicit_cast(expr->right, right);
		if (right->bit_size < left->bit_size)
			expr->right = add_implicit_cast(expr->right, &uint_ctype);
		return;
	}
	if (rclass & TCLASS_RESTRICTED) {
		warning(expr->pos, "invalid assignment: %s", show_special(op));
		info(expr->pos, "   left side has type %s", show_typename(ltype));
		info(expr->pos, "   right side has type %s", show_typename(expr->right->ctype));
		expr->right = add_implicit_cast(expr->right, ltype);
		return;
	}
	symbol *common =
		arith_result_type(op, expr->left, expr->right, lclass, rclass, lstep, rstep);
	expr->right = add_implicit_cast(expr->right, common);
}

// Operators whose right side must be an integer.
bool needs_integer_right(int op)
{
	return op == SPECIAL_PERCENT_ASSIGN || op == SPECIAL_LESS_LESS_ASSIGN ||
	       op == SPECIAL_GREATER_GREATER_ASSIGN || op == SPECIAL_AMP_ASSIGN ||
	       op == SPECIAL_BAR_ASSIGN || op == SPECIAL_CARET_ASSIGN;
}

// 6.5.16.2 Compound assignment. Returns false after an error; warnings
// leave the store in place.
bool typecheck_compound_assignment(expression *expr, symbol *ltype, symbol *rtype)
{
	int op = expr->op;
	symbol *lstep, *rstep;
	unsigned lclass = classify_type(ltype, &lstep);
	unsigned rclass = classify_type(rtype, &rstep);
	bool additive = op == SPECIAL_PLUS_ASSIGN || op == SPECIAL_MINUS_ASSIGN;
	if (!(lclass & TCLASS_ARITH) || !(rclass & TCLASS_ARITH)) {
		if (lclass != TCLASS_POINTER || !is_integer_class(rclass)) {
			expression_error(expr, "invalid assignment");
			return false;
		}
		if (!additive) {
			expression_error(expr, "invalid pointer assignment");
			return false;
		}
		return typecheck_pointer_add(expr, degrade_restricted(expr->right, rclass, rstep)) != nullptr;
	}
	bool float_left_ok = additive || op == SPECIAL_STAR_ASSIGN || op == SPECIAL_SLASH_ASSIGN;
	if (((lclass & TCLASS_FLOAT) && !float_left_ok) ||
	    ((rclass & TCLASS_FLOAT) && needs_integer_right(op))) {
		expression_error(expr, "invalid assignment");
		return false;
	}
	if (lclass & TCLASS_RESTRICTED)
		convert_to_restricted(expr, ltype, rclass, lstep, rstep);
	else
		convert_to_plain(expr, ltype, lclass, rclass, lstep, rstep);
	return true;
}

// 6.5.16 Assignment operators. A mismatch that only draws a warning keeps
// the store: the right side is converted anyway.
symbol *typecheck_assignment(expression *expr)
{
	symbol *ltype = typecheck_expression(expr->left);
	symbol *rtype = typecheck_expression(expr->right);
	if (!usable(ltype) || !usable(rtype))
		return nullptr;
	if (!is_prefix_op(expr->left, '*')) {
		expression_error(expr, "not an lvalue");
		return nullptr;
	}
	if (expr->op == '=')
		check_assignment_type(expr, ltype, &expr->right, "assignment");
	else if (!typecheck_compound_assignment(expr, ltype, rtype))
		return nullptr;
	if (ltype->ctype.modifiers & MOD_CONST)
		expression_error(expr->left, "assignment to const expression");
	mark_assigned_target(expr->left->operand);
	return ltype;
}

// The address space and modifiers of a member's container meet those of
// the member itself.
struct container_view {
	symbol *type;   // the struct or union
	uint64_t modifiers;
	ident *address_space;
};

container_view member_container(expression *base, symbol *type)
{
	container_view view = { examine_type_size(type), 0, nullptr };
	if (view.type && view.type->type == SYM_NODE) {
		view.modifiers = view.type->ctype.modifiers;
		view.address_space = view.type->ctype.address_space;
		view.type = view.type->ctype.base_type;
		ident *space = view.type ? view.type->ctype.address_space : nullptr;
		if (space && !view.address_space) {
			view.address_space = space;
		} else if (space && view.address_space != space) {
			corvel_error(base->pos, "multiple address spaces given");
			view.address_space = &bad_address_space;
		}
		if (view.type)
			view.modifiers |= view.type->ctype.modifiers;
	}
	return view;
}

void report_missing_member(expression *expr, ident *name, symbol *type)
{
	const char *kind = type->type == SYM_STRUCT ? "struct" : "union";
	const char *tag = type->ident ? type->ident->name : "<unnamed>";
	int length = type->ident ? type->ident->length : 9;
	if (type->symbols.head)
		expression_error(expr, "no member '%s' in %s %.*s", show_ident(name), kind, length, tag);
	else
		expression_error(expr, "using member '%s' in incomplete %s %.*s", show_ident(name), kind,
		                 length, tag);
}

// The member's own type, or a copy of it carrying what its container
// adds.
symbol *qualified_member(symbol *member, const container_view &view)
{
	uint64_t modifiers = view.modifiers | member->ctype.modifiers;
	ident *space = view.address_space ? view.address_space : member->ctype.address_space;
	if (space == member->ctype.address_space && modifiers == member->ctype.modifiers)
		return member;
	symbol *copy = alloc_symbol(member->pos, SYM_NODE);
	*copy = *member;
	copy->ctype.modifiers = modifiers;
	copy->ctype.address_space = space;
	return copy;
}

// 6.5.2.3 Structure and union members: an lvalue member is a dereference
// of the container's address plus the offset; a member of a value is a
// bit slice of it.
symbol *typecheck_member(expression *expr)
{
	expression *base = expr->base;
	ident *name = expr->member_ident;
	symbol *btype = typecheck_expression(base);
	if (!usable(btype))
		return nullptr;
	if (!name) {
		expression_error(expr, "bad member name");
		return nullptr;
	}
	container_view view = member_container(base, btype);
	symbol *type = view.type;
	if (!type || (type->type != SYM_STRUCT && type->type != SYM_UNION)) {
		expression_error(expr, "expected structure or union");
		return nullptr;
	}
	int64_t offset = 0;
	symbol *member = lookup_member(name, type->symbols, &offset);
	if (!member) {
		report_missing_member(expr, name, type);
		return nullptr;
	}
	symbol *result = qualified_member(member, view);
	examine_type_size(member->ctype.base_type);
	int64_t bit = bits_in_char * offset + (member->flags & SYMBOL_BIT_OFFSET_MASK);
	if (base->type == EXPR_SLICE) {
		expr->type = EXPR_SLICE;
		expr->slice_base = base->slice_base;
		expr->slice_bit = int32_t(base->slice_bit + bit);
	} else if (is_prefix_op(base, '*')) {
		expression *address = base->operand;
		expression *sum = alloc_expression(expr->pos, EXPR_BINARY);
		sum->op = '+';
		sum->left = address;
		sum->right = new_integer(expr->pos, uint64_t(offset), &int_ctype, 0);
		sum->ctype = &symbol_address_ctype;
		sum->const_bits = address->const_bits;
		expr->type = EXPR_PREFIX;
		expr->op = '*';
		expr->operand = sum;
		expr->step = nullptr;
	} else {
		expr->type = EXPR_SLICE;
		expr->slice_base = base;
		expr->slice_bit = int32_t(bit);
	}
	return result;
}

// The callee's text for messages: the name of a called symbol.
ident *callee_name(expression *callee)
{
	if (is_prefix_op(callee, '*') && callee->operand->type == EXPR_SYMBOL_REF)
		return callee->operand->symbol_ident;
	return nullptr;
}

// A call of an inline function that is never inlined needs the
// function's out-of-line body, which is listed like an address use.
void queue_kept_body(expression *callee)
{
	if (!is_prefix_op(callee, '*') || callee->operand->type != EXPR_SYMBOL_REF)
		return;
	symbol *function = callee->operand->symbol;
	if (!function || !(function->ctype.modifiers & MOD_INLINE))
		return;
	symbol *definition = function->definition ? function->definition : function;
	symbol *fn = definition->ctype.base_type;
	if (fn && fn->type == SYM_FUNCTION && fn->inline_body && keeps_one_body(definition))
		note_inline_use(definition);
}

// 6.5.2.2 Function calls.
symbol *typecheck_call(expression *expr)
{
	expression *callee = expr->callee;
	symbol *ctype = typecheck_expression(callee);
	if (!ctype)
		return nullptr;
	symbol *fn = step_node(ctype);
	if (fn && fn->type == SYM_POINTER)
		fn = examine_pointer_target(fn);
	if (fn && fn->type == SYM_NODE)
		fn = fn->ctype.base_type;
	if (!fn || fn->type != SYM_FUNCTION) {
		if (ctype != &bad_ctype)
			expression_error(expr, "not a function %s", show_ident(callee_name(callee)));
		for (expression *argument : expr->arguments)
			typecheck_expression(argument);
		return nullptr;
	}
	adjust_parameter_types(fn);
	queue_kept_body(callee);
	const symbol_hooks *hooks =
		ctype->type == SYM_NODE && is_prefix_op(callee, '*') ? ctype->hooks : nullptr;
	if (hooks && hooks->check_args_hook) {
		if (!hooks->check_args_hook(expr))
			return nullptr;
	} else {
		if (!check_call_arguments(fn->arguments, expr->arguments))
			return nullptr;
		int parameters = ptr_list_size(fn->arguments);
		int arguments = ptr_list_size(expr->arguments);
		ident *name = callee_name(callee);
		if (arguments < parameters) {
			expression_error(expr, "not enough arguments for function %s", show_ident(name));
			return nullptr;
		}
		// A declaration without a prototype (int f();) takes any arguments,
		// promoted as for a variable part.
		bool unprototyped = (fn->flags & SYMBOL_NO_PROTOTYPE) && !parameters;
		if (arguments > parameters && !(fn->flags & SYMBOL_VARIADIC) && !unprototyped)
			corvel_error(expr->pos, "too many arguments for function %s", show_ident(name));
	}
	expr->ctype = fn->ctype.base_type;
	if (hooks && hooks->evaluate_hook)
		hooks->evaluate_hook(expr);
	return expr->ctype;
}

// The controlling type of _Generic: its chain of nodes read through and
// its top-level qualifiers dropped.
ctype generic_control_view(symbol *type)
{
	ctype view = {};
	while (type && type->type == SYM_NODE) {
		view.modifiers |= type->ctype.modifiers;
		if (!view.address_space)
			view.address_space = type->ctype.address_space;
		type = type->ctype.base_type;
	}
	view.base_type = type;
	view.modifiers &= ~(VALUE_QUALIFIERS | MOD_ATOMIC);
	return view;
}

// Whether an association's type may be selected at all; reports why not.
bool selectable_association(symbol *type)
{
	symbol *base = type;
	while (base && base->type == SYM_NODE)
		base = base->ctype.base_type;
	if (!base)
		return false;
	if (base->type == SYM_ARRAY && base->array_size) {
		get_expression_value_silent(base->array_size);
		if (base->array_size->type != EXPR_INTEGER)
			corvel_error(type->pos, "variable length array type in generic selection");
		return false;
	}
	if (base->type == SYM_FUNCTION) {
		corvel_error(type->pos, "function type in generic selection");
		return false;
	}
	if (examine_type_size(base)->bit_size <= 0) {
		corvel_error(type->pos, "incomplete type in generic selection");
		return false;
	}
	return true;
}

// 6.5.1.1 Generic selection: the chosen expression takes the place of the
// whole and is checked there.
symbol *typecheck_generic(expression *expr)
{
	typecheck_expression(expr->control);
	symbol *type = decay_to_pointer(expr->control);
	if (!usable(type))
		return nullptr;
	ctype control = generic_control_view(type);
	expression *chosen = nullptr;
	for (type_expr_map *map = expr->associations; map; map = map->next) {
		typecheck_symbol(map->type);
		if (!selectable_association(map->type))
			continue;
		ctype candidate = {};
		candidate.base_type = map->type;
		if (!chosen && !describe_type_mismatch(&control, &candidate, 0, 0))
			chosen = map->expr;
	}
	if (!chosen)
		chosen = expr->default_expr;
	if (!chosen) {
		corvel_error(expr->pos, "no generic selection for '%s'", show_typename(control.base_type));
		return nullptr;
	}
	become(expr, chosen);
	return typecheck_expression(expr);
}

// One '.' step of offsetof: the member's byte offset.
symbol *offsetof_member_step(expression *expr, symbol *type, symbol **next_type)
{
	if (type->type != SYM_STRUCT && type->type != SYM_UNION) {
		expression_error(expr, "expected structure or union");
		return nullptr;
	}
	int64_t offset = 0;
	symbol *member = lookup_member(expr->offsetof_member, type->symbols, &offset);
	if (!member) {
		expression_error(expr, "unknown member");
		return nullptr;
	}
	*next_type = member;
	expr->type = EXPR_INTEGER;
	expr->value = uint64_t(offset);
	expr->taint = 0;
	expr->const_bits = CONST_INT_EXPR | CONST_ARITH_EXPR;
	return size_t_ctype;
}

// One '[' step of offsetof: the index times the element size.
symbol *offsetof_index_step(expression *expr, symbol *type, symbol **next_type)
{
	if (type->type != SYM_ARRAY) {
		expression_error(expr, "expected array");
		return nullptr;
	}
	symbol *element = examine_pointer_target(type);
	*next_type = element;
	expression *index = expr->offsetof_index;
	if (!index) {
		expr->type = EXPR_INTEGER;
		expr->value = 0;
		expr->taint = 0;
		expr->const_bits = CONST_INT_EXPR | CONST_ARITH_EXPR;
		return size_t_ctype;
	}
	symbol *itype = typecheck_expression(index);
	if (!usable(itype))
		return nullptr;
	unsigned classes = classify_type(itype, &itype);
	if (!is_integer_class(classes)) {
		expression_error(expr, "non-integer index");
		return nullptr;
	}
	degrade_restricted(index, classes, itype);
	uint8_t bits = index->const_bits;
	index = add_implicit_cast(index, size_t_ctype);
	index->const_bits = bits;
	int64_t size = element ? bytes_of_bits(element->bit_size) : 0;
	expression *scale = new_integer(expr->pos, uint64_t(size), size_t_ctype,
	                                CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR);
	expr->type = EXPR_BINARY;
	expr->op = '*';
	expr->left = index;
	expr->right = scale;
	expr->const_bits = bits & scale->const_bits & CONST_BITS_OPERAND;
	return size_t_ctype;
}

// __builtin_offsetof: each step adds its offset to the next one's.
symbol *typecheck_offsetof(expression *expr)
{
	symbol *type = expr->offsetof_type;
	expression *next = expr->offsetof_next;
	if (!type)
		return nullptr;
	examine_type_size(type);
	classify_type(type, &type);
	// A type name whose fault was reported has no members to look for.
	if (type == &bad_ctype) {
		expr->ctype = &bad_ctype;
		return &bad_ctype;
	}
	symbol *next_type = nullptr;
	symbol *result = expr->op == '.' ? offsetof_member_step(expr, type, &next_type)
	                                 : offsetof_index_step(expr, type, &next_type);
	if (!result || !next)
		return result;
	expr->ctype = result;
	expression *copy = alloc_expression(expr->pos, EXPR_INTEGER);
	*copy = *expr;
	next->offsetof_type = next_type;
	if (!usable(typecheck_expression(next)))
		return nullptr;
	expr->type = EXPR_BINARY;
	expr->op = '+';
	expr->left = copy;
	expr->right = next;
	expr->const_bits = copy->const_bits & next->const_bits & CONST_BITS_OPERAND;
	return result;
}

// A struct or union declared without a body, or a type of unknown size
// other than void. An empty body makes a complete type of size 0.
bool is_incomplete(symbol *type)
{
	if ((type->type == SYM_STRUCT || type->type == SYM_UNION) && !tag_is_defined(type))
		return true;
	return type->bit_size < 0;
}

// The size in bytes a pointer to the target steps by; -1 after an error.
// A void pointer steps by one byte; no incomplete type has a size to step;
// a type of size 0 (an empty struct, a zero-length array) steps by 0.
int64_t pointer_step(expression *expr, symbol *target)
{
	if (is_void(target))
		return 1;
	if (is_incomplete(target)) {
		expression_error(expr, "arithmetic on pointer to incomplete type");
		return -1;
	}
	return bytes_of_bits(target->bit_size);
}

// A constant index, scaled now: its value as its own type reads it
// (unsigned types zero-extended), times the step, in pointer width.
expression *scaled_constant(expression *index, symbol *itype, int64_t step)
{
	uint64_t value = index->value;
	int width = itype->bit_size;
	if (width > 0 && width < 64) {
		uint64_t mask = (uint64_t(1) << width) - 1;
		value &= mask;
		if (!is_unsigned_integer(itype) && (value >> (width - 1)))
			value |= ~mask;
	}
	value *= uint64_t(step);
	if (bits_in_pointer < 64)
		value &= (uint64_t(1) << bits_in_pointer) - 1;
	return new_integer(index->pos, value, ssize_t_ctype, index->const_bits);
}

} // namespace

symbol *typecheck_pointer_add(expression *expr, symbol *itype)
{
	expression *pointer = expr->left;
	symbol *ptype = decay_to_pointer(pointer);
	if (!usable(ptype))
		return nullptr;
	symbol *target = examine_pointer_target(step_node(ptype));
	if (!target) {
		expression_error(expr, "missing type information");
		return nullptr;
	}
	if (target->type == SYM_FUNCTION) {
		expression_error(expr, "arithmetics on pointers to functions");
		return nullptr;
	}
	if ((pointer->const_bits & CONST_ADDRESS) && (expr->right->const_bits & CONST_INT_EXPR))
		expr->const_bits = CONST_ADDRESS;
	symbol *type = ptype == &null_ctype ? &ptr_ctype : ptype;
	expression *size = variable_step(expr, target);
	int64_t step = size ? 0 : pointer_step(expr, target);
	if (step < 0)
		return nullptr;
	if (!size && step == 1 && itype->bit_size == bits_in_pointer)
		return type;
	if (!size && expr->right->type == EXPR_INTEGER) {
		expr->right = scaled_constant(expr->right, itype, step);
		return type;
	}
	if (itype->bit_size != bits_in_pointer)
		expr->right = add_implicit_cast(expr->right, ssize_t_ctype);
	// A step of 0 keeps the index, and its side effects, times 0.
	if (size || step != 1) {
		expression *product = alloc_expression(expr->right->pos, EXPR_BINARY);
		product->op = '*';
		product->left = expr->right;
		product->right = size ? size : new_integer(expr->right->pos, uint64_t(step), ssize_t_ctype, 0);
		product->ctype = ssize_t_ctype;
		expr->right = product;
	}
	return type;
}

symbol *typecheck_incdec(expression *expr)
{
	expression *operand = expr->operand;
	symbol *type = operand->ctype;
	symbol *stepped;
	unsigned classes = classify_type(type, &stepped);
	if (!classes || (classes & TCLASS_AGGREGATE)) {
		expression_error(expr, "need scalar for ++/--");
		return nullptr;
	}
	if (!is_prefix_op(operand, '*')) {
		expression_error(expr, "need lvalue expression for ++/--");
		return nullptr;
	}
	degrade_restricted(operand, classes, stepped);
	int64_t step = 1;
	symbol *step_type = &int_ctype;
	expression *size = nullptr;
	if (classes == TCLASS_POINTER) {
		symbol *target = examine_pointer_target(stepped);
		if (!target || target->type == SYM_FUNCTION) {
			expression_error(expr, "bad argument type for ++/--");
			return nullptr;
		}
		size = variable_step(expr, target);
		step = size ? 0 : pointer_step(expr, target);
		if (step < 0)
			return nullptr;
		step_type = ssize_t_ctype;
	} else if (!(classes & TCLASS_ARITH)) {
		expression_error(expr, "bad argument type for ++/--");
		return nullptr;
	}
	if (type->ctype.modifiers & MOD_CONST)
		expression_error(operand, "assignment to const expression");
	mark_assigned_target(operand->operand);
	expr->step = size ? size : new_integer(expr->pos, uint64_t(step), step_type, 0);
	return type;
}

void mark_assigned_target(expression *address)
{
	while (address) {
		switch (address->type) {
		case EXPR_SYMBOL_REF:
			if (address->symbol && address->symbol->type == SYM_NODE)
				address->symbol->ctype.modifiers |= MOD_ASSIGNED;
			return;
		case EXPR_BINARY:
			mark_assigned_target(address->left);
			address = address->right;
			break;
		case EXPR_CAST_CHECKED:
		case EXPR_CAST_FORCED:
			address = address->cast_operand;
			break;
		case EXPR_SLICE:
			address = address->slice_base;
			break;
		default:
			return;
		}
	}
}

symbol *report_operand_types(expression *expr)
{
	if (expr->type == EXPR_BINARY || expr->type == EXPR_COMPARISON) {
		symbol *ltype = expr->left->ctype, *rtype = expr->right->ctype;
		// A bad type behind a name (a cast to a faulty type name) was
		// reported with that name.
		if (step_nodes(ltype) != &bad_ctype && step_nodes(rtype) != &bad_ctype) {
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
	symbol *stepped = step_node(type);
	switch (stepped->type) {
	case SYM_ARRAY:
	case SYM_FUNCTION:
		if (Waddress)
			warning(expr->pos, "the address of %s will always evaluate as true",
			        stepped->type == SYM_ARRAY ? "an array" : "a function");
		return decay_to_pointer(expr);
	case SYM_POINTER:
	case SYM_ENUM:
	case SYM_BITFIELD:
	case SYM_RESTRICT:
	case SYM_FOULED:
		return decay_to_pointer(expr);
	case SYM_BASETYPE:
		if (stepped->ctype.base_type == &int_type || stepped->ctype.base_type == &fp_type)
			return decay_to_pointer(expr);
		break;
	default:
		break;
	}
	corvel_error(expr->pos, "non-scalar type in conditional:");
	info(expr->pos, "   %s", show_typename(type));
	return nullptr;
}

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
	case EXPR_STRING_LIT:
		type = typecheck_string(expr);
		break;
	case EXPR_SYMBOL_REF:
		type = typecheck_symbol_ref(expr);
		break;
	case EXPR_TYPE_NAME:
		typecheck_symbol(expr->type_symbol);
		type = &type_ctype;
		break;
	case EXPR_STMT:
		type = typecheck_statement(expr->statement);
		break;
	case EXPR_LABEL_ADDR:
		type = typecheck_label_address(expr);
		break;
	case EXPR_INIT_LIST:
	case EXPR_FIELD_DESIG:
	case EXPR_INDEX_DESIG:
	case EXPR_POS:
		expression_error(expr, "internal front-end error: initializer in expression");
		return nullptr;
	case EXPR_SLICE:
		expression_error(expr, "internal front-end error: SLICE re-evaluated");
		return nullptr;
	case EXPR_CAST_CHECKED:
	case EXPR_CAST_FORCED:
	case EXPR_CAST_IMPLICIT:
		type = typecheck_cast(expr);
		break;
	case EXPR_SIZE_OF:
		type = typecheck_sizeof(expr);
		break;
	case EXPR_ALIGN_OF:
		type = typecheck_alignof(expr);
		break;
	case EXPR_POINTEE_SIZE:
		type = typecheck_pointee_size(expr);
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
	case EXPR_POSTFIX:
		type = typecheck_postfix(expr);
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
	case EXPR_ASSIGN:
		type = typecheck_assignment(expr);
		break;
	case EXPR_DEREF:
		type = typecheck_member(expr);
		break;
	case EXPR_FUNC_CALL:
		type = typecheck_call(expr);
		break;
	case EXPR_GENERIC_SEL:
		type = typecheck_generic(expr);
		break;
	case EXPR_OFFSET_OF:
		type = typecheck_offsetof(expr);
		break;
	default:
		break;
	}
	if (type)
		expr->ctype = type;
	return type;
}
