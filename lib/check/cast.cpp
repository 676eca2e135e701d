// Casts, decay and the size operators: explicit casts with their warnings,
// the decay of arrays and functions to pointers, address types, the
// address operator, and sizeof, alignof and __sizeof_ptr__.
#include "check/check.h"

namespace {

constexpr uint64_t CAST_DROPPED_QUALIFIERS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT;
// The bits of an object that its address type carries to the pointer.
constexpr uint64_t ADDRESS_QUALIFIERS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT | MOD_ATOMIC |
                                        MOD_NOCAST | MOD_NODEREF | MOD_NORETURN;


// A node and then an enum stepped; the restricted and bit-field rules
// look through both.
symbol *step_node_and_enum(symbol *type)
{
	type = step_nodes(type);
	return type && type->type == SYM_ENUM ? type->ctype.base_type : type;
}

bool is_dereference(const expression *expr)
{
	return expr->type == EXPR_PREFIX && expr->op == '*';
}

// Joins an address space into the one a symbol already has; two different
// ones leave bad_address_space behind.
void join_address_space(symbol *target, ident *as, position pos)
{
	if (!as)
		return;
	if (!target->ctype.address_space) {
		target->ctype.address_space = as;
	} else if (target->ctype.address_space != as) {
		corvel_error(pos, "multiple address spaces given");
		target->ctype.address_space = &bad_address_space;
	}
}

// The symbol reference at the end of an address's left '+' chain is an
// object whose address is taken.
void mark_addressable(expression *addr)
{
	while (addr->type == EXPR_BINARY && addr->op == '+')
		addr = addr->left;
	if (addr->type == EXPR_SYMBOL_REF && addr->symbol)
		addr->symbol->ctype.modifiers |= MOD_ADDRESSABLE;
}

expression *symbol_address(position pos, symbol *sym)
{
	expression *ref = alloc_expression(pos, EXPR_SYMBOL_REF);
	ref->symbol = sym;
	ref->symbol_ident = sym->ident;
	ref->ctype = &symbol_address_ctype;
	ref->const_bits = (sym->ctype.modifiers & MOD_TOPLEVEL) ? CONST_ADDRESS : 0;
	return ref;
}

// The expression becomes the object sym (a compound or union literal),
// used through a dereference of its address like any named object.
symbol *become_object(expression *expr, symbol *sym)
{
	expression *ref = symbol_address(expr->pos, sym);
	expr->type = EXPR_PREFIX;
	expr->op = '*';
	expr->operand = ref;
	expr->step = nullptr;
	expr->ctype = sym;
	expr->const_bits = 0;
	return sym;
}

expression *size_integer(position pos, int64_t bytes)
{
	expression *value = alloc_expression(pos, EXPR_INTEGER);
	value->ctype = size_t_ctype;
	value->value = uint64_t(bytes);
	value->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
	return value;
}

// The size operators end as a size_t integer; -1 stands for an unknown
// size and is stored, like every value, truncated to its type.
symbol *become_size(expression *expr, int64_t bytes)
{
	int bits = size_t_ctype->bit_size;
	uint64_t value = uint64_t(bytes);
	if (bits > 0 && bits < 64)
		value &= (uint64_t(1) << bits) - 1;
	expr->type = EXPR_INTEGER;
	expr->value = value;
	expr->taint = 0;
	expr->ctype = size_t_ctype;
	return size_t_ctype;
}

int64_t bits_to_bytes(int64_t bits)
{
	return bits < 0 ? -1 : (bits + bits_in_char - 1) / bits_in_char;
}

// Whether checking the operand reported anything: an expression error
// leaves bad_ctype behind, and every error sets bit 0 of has_error. With
// bit 0 set by an earlier error of the same symbol the question cannot be
// answered, and staying quiet is the safe side.
bool already_reported(const expression *operand)
{
	return operand->ctype == &bad_ctype || (has_error & 1);
}

// (type){ ... }: the literal's type-name node becomes its object.
symbol *typecheck_compound_literal(expression *expr)
{
	symbol *sym = expr->cast_type;
	if (!sym)
		return nullptr;
	sym->initializer = expr->cast_operand;
	typecheck_symbol(sym);
	return become_object(expr, sym);
}

// The first member of the union whose type is the operand's type.
symbol *union_member_of_type(symbol *u, symbol *operand_type)
{
	symbol *wanted;
	classify_type(operand_type, &wanted);
	for (symbol *member : u->symbols) {
		if (!member->ctype.base_type)
			continue;
		symbol *type;
		classify_type(member, &type);
		if (type == wanted)
			return member;
	}
	return nullptr;
}

// (union u)x with a member of x's type: a union literal initializing that
// member. Returns false when the union has no such member.
bool make_union_literal(expression *expr, symbol *target, symbol *u, symbol *operand_type)
{
	symbol *member = union_member_of_type(u, operand_type);
	if (!member)
		return false;
	if (Wunion_cast)
		warning(expr->pos, "cast to union type");
	expression *operand = expr->cast_operand;
	expression *designator = alloc_expression(operand->pos, EXPR_FIELD_DESIG);
	designator->field_ident = member->ident;
	designator->field_member = member;
	designator->field_init = operand;
	expression *list = alloc_expression(operand->pos, EXPR_INIT_LIST);
	add_ptr_list(&list->entries, designator);
	target->initializer = list;
	typecheck_symbol(target);
	become_object(expr, target);
	return true;
}

// Restricted types: a cast to one or from one is a conversion the type
// system is there to catch.
void warn_restricted_cast(expression *expr, symbol *target, unsigned tclass, symbol *source,
                          unsigned sclass, bool fouled)
{
	expression *operand = expr->cast_operand;
	if ((tclass & TCLASS_RESTRICTED) &&
	    !(operand->type == EXPR_INTEGER && operand->value == 0))
		warning(expr->pos, "cast to %s", show_typename(target));
	if (!(sclass & TCLASS_RESTRICTED))
		return;
	if (step_nodes(target) == &bool_ctype) {
		if (fouled)
			warning(expr->pos, "%s degrades to integer", show_typename(source));
		return;
	}
	warning(expr->pos, "cast from %s", show_typename(source));
}

// The address space a cast side stands for; `any` for the integer types
// that may carry an address from any space.
struct space_view {
	ident *as;
	bool any;
};

space_view cast_space(symbol *stepped, unsigned classes, bool integer_is_any)
{
	if (integer_is_any && (stepped == &ulong_ctype || stepped == uintptr_ctype))
		return { nullptr, true };
	if (classes != TCLASS_POINTER)
		return { nullptr, false };
	examine_pointer_target(stepped);
	return { stepped->ctype.address_space, false };
}

void warn_address_space_cast(expression *expr, symbol *tstep, unsigned tclass, symbol *sstep,
                             unsigned sclass)
{
	space_view target = cast_space(tstep, tclass, !Wcast_from_as);
	space_view source = cast_space(sstep, sclass, true);
	if (target.any)
		return;
	if (!target.as) {
		if (source.as)
			warning(expr->pos, "cast removes address space '%s' of expression",
			        show_as(source.as));
		return;
	}
	if (source.as) {
		if (source.as != target.as)
			warning(expr->pos, "cast between address spaces (%s -> %s)", show_as(source.as),
			        show_as(target.as));
		return;
	}
	if (source.any || !Wcast_to_as)
		return;
	expression *operand = expr->cast_operand;
	if (operand->ctype == &null_ctype)
		return;
	if ((operand->const_bits & CONST_INT_EXPR) && is_zero_constant(operand))
		return;
	warning(expr->pos, "cast adds address space '%s' to expression", show_as(target.as));
}

// (void *)0 is the null pointer constant; other qualified or spaced void
// pointers are not.
bool is_null_pointer_cast(expression *expr, symbol *target, symbol *tstep, unsigned tclass)
{
	constexpr uint64_t excluded = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT | MOD_ATOMIC |
	                              MOD_NOCAST | MOD_NODEREF | MOD_NORETURN;
	if (tclass != TCLASS_POINTER || tstep->type != SYM_POINTER)
		return false;
	if (target->ctype.address_space || tstep->ctype.address_space)
		return false;
	if ((target->ctype.modifiers | tstep->ctype.modifiers) & excluded)
		return false;
	if (tstep->ctype.base_type != &void_ctype)
		return false;
	expression *operand = expr->cast_operand;
	return (operand->const_bits & CONST_INT_EXPR) && is_zero_constant(operand);
}

// Under -Wbitwise-pointer, pointers to restricted types are followed down
// both pointer chains.
void warn_bitwise_pointer_cast(expression *expr, symbol *tstep, symbol *sstep)
{
	symbol *t = tstep, *s = sstep;
	for (;;) {
		t = examine_pointer_target(t);
		s = examine_pointer_target(s);
		if (!t || !s)
			return;
		unsigned tclass = classify_type(t, &t);
		unsigned sclass = classify_type(s, &s);
		if (t == s || t == &void_ctype || s == &void_ctype)
			return;
		if (tclass & TCLASS_RESTRICTED) {
			warning(expr->pos, "cast to %s", show_typename(expr->cast_type));
			return;
		}
		if (sclass & TCLASS_RESTRICTED) {
			warning(expr->pos, "cast from %s", show_typename(expr->cast_operand->ctype));
			return;
		}
		if (t->type != SYM_POINTER || s->type != SYM_POINTER)
			return;
	}
}

// The warnings of a checked cast from a typed operand, steps 7 to 13 of
// the cast rule; returns the cast's type.
symbol *check_cast_conversion(expression *expr, symbol *target)
{
	expression *operand = expr->cast_operand;
	symbol *tstep;
	unsigned tclass = classify_type(target, &tstep);
	if (tclass & (TCLASS_AGGREGATE | TCLASS_FUNCTION)) {
		if (tstep->type == SYM_UNION && make_union_literal(expr, target, tstep, operand->ctype))
			return target;
		warning(expr->pos, "cast to non-scalar");
	}
	symbol *source = operand->ctype;
	symbol *sstep;
	unsigned sclass = classify_type(source, &sstep);
	if (sclass & TCLASS_AGGREGATE)
		warning(expr->pos, "cast from non-scalar");
	bool fouled = sclass & TCLASS_FOULED;
	if (fouled) {
		source = sstep = sstep->ctype.base_type;
		sclass = classify_type(sstep, &sstep);
	}
	if (tstep != sstep)
		warn_restricted_cast(expr, target, tclass, source, sclass, fouled);
	warn_address_space_cast(expr, tstep, tclass, sstep, sclass);
	if (is_null_pointer_cast(expr, target, tstep, tclass)) {
		uint8_t bits = expr->const_bits;
		expr->type = EXPR_INTEGER;
		expr->value = 0;
		expr->taint = 0;
		expr->const_bits = bits;
		expr->ctype = &null_ctype;
		return &null_ctype;
	}
	if (tstep == &bool_ctype)
		rewrite_bool_cast(expr);
	if (Wbitwise_pointer && tclass == TCLASS_POINTER && sclass == TCLASS_POINTER)
		warn_bitwise_pointer_cast(expr, tstep, sstep);
	return target;
}

// An operand of arithmetic shape yields at least an int, whatever the
// restricted type of its parts.
bool is_arithmetic_shape(const expression *expr)
{
	for (;;) {
		switch (expr->type) {
		case EXPR_PREFIX:
			if (expr->op == '(' && expr->operand) {
				expr = expr->operand;
				continue;
			}
			return expr->op == '+' || expr->op == '-' || expr->op == '~';
		case EXPR_SEQUENCE:
			if (!expr->right)
				return false;
			expr = expr->right;
			continue;
		case EXPR_BINARY:
		case EXPR_TERNARY:
		case EXPR_TERNARY_SELECT:
			return true;
		default:
			return false;
		}
	}
}

// A variable-length array: its length (as size_t) times its element size,
// computed at run time. False when either part cannot be made.
bool size_variable_array(expression *expr, symbol *array)
{
	symbol *element = examine_type_size(array->ctype.base_type);
	if (!element || !array->array_size)
		return false;
	expression *element_size;
	if (element->bit_size > 0) {
		element_size = size_integer(expr->pos, bits_to_bytes(element->bit_size));
	} else {
		element_size = alloc_expression(expr->pos, EXPR_SIZE_OF);
		element_size->size_type = element;
		if (!usable(typecheck_sizeof(element_size)))
			return false;
	}
	expression *count = alloc_expression(array->array_size->pos, EXPR_CAST_CHECKED);
	count->cast_type = size_t_ctype;
	count->cast_operand = array->array_size;
	if (!usable(typecheck_cast(count)) || !usable(count->cast_operand->ctype))
		return false;
	expr->type = EXPR_BINARY;
	expr->op = '*';
	expr->left = count;
	expr->right = element_size;
	expr->ctype = size_t_ctype;
	expr->const_bits = count->const_bits & element_size->const_bits &
	                   (CONST_ENUMERATOR | CONST_INT_EXPR | CONST_ARITH_EXPR | CONST_ADDRESS);
	return true;
}

// An array held in a bit slice (a member array of a value that is not an
// lvalue) is stored into a temporary and addressed there.
void address_sliced_array(expression *expr)
{
	expression *value = expr->slice_base;
	int32_t bit = expr->slice_bit;
	symbol *temp = alloc_symbol(expr->pos, SYM_NODE);
	temp->ctype.base_type = value->ctype;
	temp->bit_size = value->ctype ? value->ctype->bit_size : -1;
	temp->array_size = value->ctype ? value->ctype->array_size : nullptr;

	expression *store_target = alloc_expression(expr->pos, EXPR_PREFIX);
	store_target->op = '*';
	store_target->operand = symbol_address(expr->pos, temp);
	store_target->ctype = temp;
	expression *store = alloc_expression(expr->pos, EXPR_ASSIGN);
	store->op = '=';
	store->left = store_target;
	store->right = value;
	store->ctype = temp;

	expression *addr = symbol_address(expr->pos, temp);
	int64_t offset = bits_to_bytes(bit);
	if (offset != 0) {
		expression *plus = alloc_expression(expr->pos, EXPR_BINARY);
		plus->op = '+';
		plus->left = addr;
		plus->right = alloc_expression(expr->pos, EXPR_INTEGER);
		plus->right->ctype = &int_ctype;
		plus->right->value = uint64_t(offset);
		plus->ctype = &symbol_address_ctype;
		addr = plus;
	}
	expression *sequence = alloc_expression(expr->pos, EXPR_SEQUENCE);
	sequence->left = store;
	sequence->right = addr;
	sequence->ctype = &symbol_address_ctype;

	expr->type = EXPR_PREFIX;
	expr->op = '*';
	expr->operand = sequence;
	expr->step = nullptr;
}

bool is_builtin_function(symbol *type)
{
	symbol *base = step_nodes(type);
	return base && base->type == SYM_FUNCTION &&
	       ((type->flags | base->flags) & SYMBOL_BUILTIN);
}

const char *function_name(symbol *type)
{
	return show_ident(type->ident ? type->ident : step_nodes(type)->ident);
}

} // namespace

symbol *make_address_type(expression *expr, symbol *sym, int decaying)
{
	symbol *node = alloc_symbol(expr->pos, SYM_NODE);
	symbol *ptr = alloc_symbol(expr->pos, SYM_POINTER);
	node->ctype.base_type = ptr;
	node->bit_size = ptr->bit_size = bits_in_pointer;
	node->ctype.alignment = ptr->ctype.alignment = pointer_alignment;
	note_inline_use(sym);
	if (sym->ctype.modifiers & MOD_REGISTER) {
		warning(expr->pos, "taking address of 'register' variable '%s'", show_ident(sym->ident));
		sym->ctype.modifiers &= ~uint64_t(MOD_REGISTER);
	}
	if (sym->type == SYM_NODE) {
		join_address_space(ptr, sym->ctype.address_space, sym->pos);
		ptr->ctype.modifiers |= sym->ctype.modifiers & ADDRESS_QUALIFIERS;
		sym = sym->ctype.base_type;
		if (decaying && sym && sym->type == SYM_ARRAY) {
			join_address_space(ptr, sym->ctype.address_space, sym->pos);
			ptr->ctype.modifiers |= sym->ctype.modifiers & ADDRESS_QUALIFIERS;
			sym = sym->ctype.base_type;
		}
	}
	ptr->ctype.base_type = sym;
	return node;
}

symbol *decay_to_pointer(expression *expr)
{
	if (!expr || !expr->ctype)
		return nullptr;
	symbol *type = examine_type_size(expr->ctype);
	symbol *base = step_nodes(type);
	if (!base || (base->type != SYM_FUNCTION && base->type != SYM_ARRAY))
		return type;
	if (expr->type == EXPR_SLICE && base->type == SYM_ARRAY)
		address_sliced_array(expr);
	if (!is_dereference(expr)) {
		expression_error(expr, "strange non-value function or array");
		return &bad_ctype;
	}
	if (is_builtin_function(type))
		corvel_error(expr->pos, "taking the address of built-in function '%s'",
		             function_name(type));
	*expr = *expr->operand;
	mark_addressable(expr);
	expr->ctype = make_address_type(expr, type, 1);
	return expr->ctype;
}

symbol *typecheck_address_of(expression *expr)
{
	expression *operand = expr->operand;
	if (!usable(typecheck_expression(operand)))
		return nullptr;
	if (!is_dereference(operand)) {
		expression_error(expr, "not addressable");
		return nullptr;
	}
	symbol *object = operand->ctype;
	if (is_builtin_function(object))
		corvel_error(expr->pos, "taking the address of built-in function '%s'",
		             function_name(object));
	*expr = *operand->operand;
	mark_addressable(expr);
	if (expr->ctype == &symbol_address_ctype)
		expr->ctype = make_address_type(expr, object, 0);
	return expr->ctype;
}

symbol *typecheck_cast(expression *expr)
{
	expression *operand = expr->cast_operand;
	// The parser reported the missing operand; whatever uses the cast
	// takes it as reported too.
	if (!operand) {
		expr->ctype = &bad_ctype;
		return &bad_ctype;
	}
	if (operand->type == EXPR_INIT_LIST)
		return typecheck_compound_literal(expr);
	symbol *target = examine_type_size(expr->cast_type);
	if (!target)
		return nullptr;
	if (target->type == SYM_NODE && (target->ctype.modifiers & CAST_DROPPED_QUALIFIERS)) {
		symbol *copy = alloc_symbol(target->pos, SYM_NODE);
		*copy = *target;
		copy->ctype.modifiers &= ~CAST_DROPPED_QUALIFIERS;
		target = copy;
	}
	expr->ctype = target;
	expr->cast_type = target;
	typecheck_expression(operand);
	symbol *source = decay_to_pointer(operand);
	expr->const_bits = converted_const_bits(target, operand->const_bits);
	if (step_nodes(target) == &void_ctype)
		return target;
	if (!usable(source)) {
		if (!already_reported(operand)) {
			expression_error(expr, "cast from unknown type");
			expr->ctype = target;
		}
		return target;
	}
	if (expr->type == EXPR_CAST_FORCED)
		return target;
	return check_cast_conversion(expr, target);
}

symbol *sizeof_operand_type(expression *expr)
{
	symbol *type = expr->size_type;
	if (!type) {
		expression *operand = expr->size_operand;
		if (!operand)
			return nullptr;
		bool arithmetic = is_arithmetic_shape(operand);
		type = typecheck_expression(operand);
		if (!usable(type))
			return nullptr;
		symbol *stepped = examine_type_size(step_node_and_enum(type));
		if (stepped && stepped->type == SYM_RESTRICT && arithmetic &&
		    stepped->bit_size < bits_in_int)
			type = &int_ctype;
		else if (stepped && stepped->type == SYM_FOULED)
			type = &int_ctype;
	}
	type = examine_type_size(type);
	// A faulty type name was reported where it stands.
	if (!type || step_nodes(type) == &bad_ctype)
		return nullptr;
	symbol *stepped = step_node_and_enum(type);
	if (stepped && stepped->type == SYM_BITFIELD) {
		expression_error(expr, "trying to examine bitfield type");
		return nullptr;
	}
	return type;
}

// The operand of a sizeof of variable size is evaluated, for its effects
// (sizeof m[i++]): the address of the array it designates is computed
// before the size. A named array has nothing to compute.
static void evaluate_variable_operand(expression *expr, expression *operand)
{
	while (operand && operand->type == EXPR_PREFIX && operand->op == '(')
		operand = operand->operand;
	if (!operand || operand->type != EXPR_PREFIX || operand->op != '*' ||
	    operand->operand->type == EXPR_SYMBOL_REF)
		return;
	expression *size = alloc_expression(expr->pos, EXPR_BINARY);
	*size = *expr;
	expr->type = EXPR_SEQUENCE;
	expr->left = operand->operand;
	expr->right = size;
	expr->const_bits = 0;
}

symbol *typecheck_sizeof(expression *expr)
{
	symbol *type = sizeof_operand_type(expr);
	if (!type)
		return become_size(expr, -1);
	int64_t bits = type->bit_size;
	symbol *base = step_nodes(type);
	if (bits < 0 && base == &void_ctype) {
		if (Wpointer_arith)
			warning(expr->pos, "expression using sizeof(void)");
		bits = bits_in_char;
	}
	if (base == &bool_ctype) {
		if (Wsizeof_bool)
			warning(expr->pos, "expression using sizeof _Bool");
		bits = bits_in_char * bits_to_bytes(bits_in_bool);
	}
	if (base && base->type == SYM_FUNCTION) {
		if (Wpointer_arith)
			warning(expr->pos, "expression using sizeof on a function");
		bits = bits_in_char;
	}
	if (base && (base->flags & SYMBOL_HAS_FLEX_ARRAY) && Wflexible_array_sizeof)
		warning(expr->pos, "using sizeof on a flexible structure");
	if (bits < 0 && base && base->type == SYM_ARRAY) {
		expression *operand = expr->size_type ? nullptr : expr->size_operand;
		if (size_variable_array(expr, base)) {
			evaluate_variable_operand(expr, operand);
			return size_t_ctype;
		}
		expression_error(expr, "cannot size expression");
	} else if (bits < 0 || bits % bits_in_char) {
		expression_error(expr, "cannot size expression");
	}
	return become_size(expr, bits_to_bytes(bits));
}

symbol *typecheck_alignof(expression *expr)
{
	symbol *type = sizeof_operand_type(expr);
	if (!type)
		return become_size(expr, -1);
	return become_size(expr, int64_t(type->ctype.alignment));
}

symbol *typecheck_pointee_size(expression *expr)
{
	symbol *type = sizeof_operand_type(expr);
	if (!type)
		return become_size(expr, -1);
	type = step_nodes(type);
	int64_t bits;
	if (type && type->type == SYM_ARRAY) {
		bits = type->bit_size;
	} else if (type && type->type == SYM_POINTER) {
		symbol *target = examine_pointer_target(type);
		bits = target ? target->bit_size : -1;
	} else {
		expression_error(expr, "expected pointer expression");
		return become_size(expr, -1);
	}
	if (bits >= 0 && bits % bits_in_char)
		return become_size(expr, 0);
	return become_size(expr, bits_to_bytes(bits));
}
