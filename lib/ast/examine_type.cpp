// Type examination: the one-time computation of a type's size in bits and
// alignment in bytes, with the layout of structs and unions, the sizing of
// arrays from their initializers, typeof and __auto_type.
#include <climits>

#include "ast/ast.h"

symbol_list restricted_types, fouled_types;
int examine_depth;

namespace {

constexpr uint64_t SIGN_BITS = MOD_SIGNED | MOD_UNSIGNED | MOD_EXPLICITLY_SIGNED;
constexpr uint64_t QUALIFIER_BITS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT | MOD_ATOMIC |
                                    MOD_NOCAST | MOD_NODEREF | MOD_NORETURN;
constexpr uint64_t TYPEOF_KEPT_BITS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT | MOD_ATOMIC |
                                      MOD_SIGNED | MOD_UNSIGNED | MOD_EXPLICITLY_SIGNED | MOD_NOCAST;

// The bit-field type behind a member: the member itself, a node's base, or
// an enum over a bit-field.
symbol *bitfield_type(symbol *sym)
{
	sym = step_node(sym);
	if (sym && sym->type == SYM_ENUM && sym->ctype.base_type && sym->ctype.base_type->type == SYM_BITFIELD)
		sym = sym->ctype.base_type;
	return sym && sym->type == SYM_BITFIELD ? sym : nullptr;
}

bool is_array_type(symbol *sym)
{
	sym = step_node(sym);
	return sym && sym->type == SYM_ARRAY;
}

int64_t bits_to_bytes(int64_t bits)
{
	return (bits + bits_in_char - 1) / bits_in_char;
}

// Sizes live in 32 bits; a size that does not fit is reported instead of
// wrapping into a wrong or negative size.
int32_t array_bits(symbol *array, int64_t count, int64_t element_bits)
{
	if (count < 0) {
		corvel_error(array->pos, "negative array size");
		return -1;
	}
	int64_t bits = 0;
	if (__builtin_mul_overflow(count, bits_to_bytes(element_bits), &bits) ||
	    __builtin_mul_overflow(bits, int64_t(bits_in_char), &bits) || bits > INT32_MAX) {
		corvel_error(array->pos, "array too big");
		return -1;
	}
	return int32_t(bits);
}

void set_alignment_from(symbol *sym, symbol *base)
{
	if (!sym->ctype.alignment)
		sym->ctype.alignment = base->ctype.alignment;
}

void take_address_space(symbol *sym, symbol *base)
{
	ident *as = base->ctype.address_space;
	if (!as)
		return;
	if (!sym->ctype.address_space) {
		sym->ctype.address_space = as;
	} else if (sym->ctype.address_space != as) {
		corvel_error(sym->pos, "multiple address spaces given");
		sym->ctype.address_space = &bad_address_space;
	}
}

void examine_array(symbol *sym)
{
	symbol *element = resolve_base_type(sym);
	if (!element)
		return;
	int32_t size = -1;
	if (expression *e = array_size_expression(sym)) {
		symbol *count = array_count_symbol(sym->array_size);
		long long n = 0;
		if (!count || is_constant_count(count))
			n = ast_hooks.expression_value_silent(e);
		if (e->type == EXPR_INTEGER) {
			// A constant size takes its count's place in the array.
			sym->array_size = e;
			if (element->bit_size >= 0)
				size = array_bits(sym, n, element->bit_size);
		} else {
			if (Wvla)
				warning(e->pos, "Variable length array is used.");
		}
	}
	if ((step_node(element)->flags & SYMBOL_HAS_FLEX_ARRAY) && Wflexible_array_array)
		warning(sym->pos, "array of flexible structures");
	set_alignment_from(sym, element);
	sym->bit_size = size;
}

void examine_enum(symbol *sym)
{
	symbol *base = resolve_base_type(sym);
	if (!base)
		return;
	sym->ctype.modifiers |= base->ctype.modifiers & SIGN_BITS;
	sym->bit_size = base->bit_size > bits_in_enum ? base->bit_size : bits_in_enum;
	uint64_t align = base->ctype.alignment;
	sym->ctype.alignment = align > uint64_t(enum_alignment) ? align : uint64_t(enum_alignment);
}

void examine_bitfield(symbol *sym)
{
	symbol *base = resolve_base_type(sym);
	if (!base)
		return;
	if (base->bit_size < sym->bit_size) {
		corvel_error(sym->pos, "bitfield '%s' is wider (%d) than its type (%s)", show_ident(sym->ident),
		             sym->bit_size, show_typename(base));
		sym->bit_size = -1;
	}
	set_alignment_from(sym, base);
	uint64_t sign = base->ctype.modifiers & SIGN_BITS;
	if (funsigned_bitfields && !(sign & MOD_EXPLICITLY_SIGNED))
		sign = MOD_UNSIGNED;
	sym->ctype.modifiers |= sign;
}

// typeof(expr) becomes a plain node over the expression's type.
void examine_typeof(symbol *sym)
{
	symbol *type = ast_hooks.typecheck_expression(sym->initializer);
	if (!type)
		type = &bad_ctype;
	uint64_t kept = 0;
	if (type->type == SYM_NODE) {
		kept = type->ctype.modifiers & TYPEOF_KEPT_BITS;
		type = type->ctype.base_type;
	}
	if (type && type->type == SYM_BITFIELD)
		warning(type->pos, "typeof applied to bitfield type");
	sym->type = SYM_NODE;
	sym->ctype.base_type = type;
	sym->ctype.modifiers = kept;
	examine_node_layout(sym);
}

// A string literal, possibly in parentheses.
expression *string_literal(expression *e)
{
	while (e && e->type == EXPR_PREFIX && e->op == '(')
		e = e->operand;
	return e && e->type == EXPR_STRING_LIT ? e : nullptr;
}

bool is_char_element(symbol *element, expression *init)
{
	if (element->ctype.base_type == &int_type && symbol_rank(element) == symbol_rank(&char_ctype))
		return true;
	if (element != wchar_ctype || !init)
		return false;
	if (string_literal(init))
		return true;
	return init->type == EXPR_INIT_LIST && ptr_list_size(init->entries) == 1 &&
	       string_literal(first_entry(init->entries));
}

int64_t string_length(expression *literal)
{
	return literal->string ? literal->string->length : 0;
}

// Elements an initializer provides for an array declared without a size.
int64_t count_initializer(symbol *element, expression *init)
{
	bool chars = is_char_element(element, init);
	if (expression *s = string_literal(init))
		return chars ? string_length(s) : 0;
	if (!init || init->type != EXPR_INIT_LIST)
		return 0;
	if (ptr_list_size(init->entries) == 1 && chars) {
		if (expression *s = string_literal(first_entry(init->entries)))
			return string_length(s);
	}
	// Each entry takes the next place; an index designator jumps ahead to
	// just after its last index, never back.
	int64_t position = 0;
	for (expression *entry : init->entries) {
		if (entry && entry->type == EXPR_INDEX_DESIG) {
			if (int64_t(entry->index_last) + 1 >= position)
				position = int64_t(entry->index_last) + 1;
		} else {
			position++;
		}
	}
	return position;
}

// An array declared without a size takes it from the first initializer
// among its declarations.
int32_t size_from_initializer(symbol *sym, symbol *array)
{
	symbol *decl = sym->initializer ? sym : older_initialized_declaration(sym);
	if (!decl)
		return -1;
	symbol *element = array->ctype.base_type;
	if (!element || element->bit_size < 0)
		return -1;
	int64_t count = count_initializer(element, decl->initializer);
	symbol *sized = __alloc_symbol(0);
	*sized = *array;
	sized->pos = sym->pos;
	expression *size = alloc_expression(sym->pos, EXPR_INTEGER);
	size->ctype = &int_ctype;
	size->value = uint64_t(count);
	sized->array_size = size;
	sized->bit_size = array_bits(sized, count, element->bit_size);
	sym->array_size = size;
	sym->ctype.base_type = sized;
	return sized->bit_size;
}

// Examining a type examines the types it is made of first, and a struct's
// member types are examined only when the struct is, so a long chain of
// structs each holding the one before nests that deeply. The limit keeps
// the recursion within the stack.
enum : int { MAX_EXAMINE_DEPTH = 1000 };

symbol *examine_by_kind(symbol *sym)
{
	switch (sym->type) {
	case SYM_UNINITIALIZED:
		corvel_error(sym->pos, "ctype on uninitialized symbol '%s'", show_typename(sym));
		return nullptr;
	case SYM_PREPROCESSOR:
		corvel_error(sym->pos, "ctype on preprocessor command? (%s)", show_ident(sym->ident));
		return nullptr;
	case SYM_BASETYPE:
		break;
	case SYM_NODE:
	case SYM_FUNCTION:
		examine_node_layout(sym);
		break;
	case SYM_POINTER:
		if (!sym->bit_size)
			sym->bit_size = bits_in_pointer;
		if (!sym->ctype.alignment)
			sym->ctype.alignment = pointer_alignment;
		break;
	case SYM_ARRAY:
		examine_array(sym);
		break;
	case SYM_STRUCT:
	case SYM_UNION:
		examine_aggregate_layout(sym, sym->type == SYM_STRUCT);
		break;
	case SYM_ENUM:
		examine_enum(sym);
		break;
	case SYM_TYPEOF:
		examine_typeof(sym);
		break;
	case SYM_BITFIELD:
		examine_bitfield(sym);
		break;
	case SYM_RESTRICT:
	case SYM_FOULED:
		resolve_base_type(sym);
		break;
	default:
		corvel_error(sym->pos, "Examining unknown symbol type %d", int(sym->type));
		break;
	}
	return sym;
}

} // namespace

symbol *array_count_symbol(const expression *size)
{
	// A checked reference to the count is a load through its address.
	if (size && size->type == EXPR_PREFIX && size->op == '*')
		size = size->operand;
	if (!size || size->type != EXPR_SYMBOL_REF || !size->symbol)
		return nullptr;
	return (size->symbol->flags & SYMBOL_ARRAY_COUNT) ? size->symbol : nullptr;
}

// The count's initializer is the parser's conversion of the size to
// size_t until folding turns a constant one into its value.
expression *count_size_expression(symbol *count)
{
	expression *init = count->initializer;
	if (init && init->type == EXPR_CAST_CHECKED)
		return init->cast_operand;
	return init;
}

expression *array_size_expression(symbol *array)
{
	symbol *count = array_count_symbol(array->array_size);
	return count ? count_size_expression(count) : array->array_size;
}

bool valuing_counted_size;

bool is_constant_count(symbol *count)
{
	if (!(count->flags & SYMBOL_COUNT_JUDGED)) {
		count->flags |= SYMBOL_COUNT_JUDGED;
		expression *size = count_size_expression(count);
		bool outer = valuing_counted_size;
		valuing_counted_size = true;
		if (size)
			ast_hooks.expression_value_silent(size);
		valuing_counted_size = outer;
		if (!size || size->type == EXPR_INTEGER)
			count->flags |= SYMBOL_CONSTANT_COUNT;
	}
	return count->flags & SYMBOL_CONSTANT_COUNT;
}

symbol *examine_type_size(symbol *sym)
{
	if (!sym)
		return nullptr;
	if (sym->flags & SYMBOL_EXAMINED) {
		// The error kinds stay errors however often they are asked about.
		return sym->type == SYM_UNINITIALIZED || sym->type == SYM_PREPROCESSOR ? nullptr : sym;
	}
	sym->flags |= SYMBOL_EXAMINED;
	if (examine_depth >= MAX_EXAMINE_DEPTH)
		error_die(sym->pos, "type too deeply nested");
	examine_depth++;
	symbol *result = examine_by_kind(sym);
	examine_depth--;
	return result;
}

symbol *examine_node_layout(symbol *sym)
{
	symbol *base = resolve_base_type(sym);
	if (!base)
		return sym;
	sym->ctype.modifiers |= base->ctype.modifiers & SIGN_BITS;
	set_alignment_from(sym, base);
	int32_t size = base->bit_size;
	if (size < 0 && base->type == SYM_ARRAY)
		size = size_from_initializer(sym, base);
	sym->bit_size = size;
	set_symbol_rank(sym, symbol_rank(base));
	return sym;
}

namespace {

// Whether the chain of nodes starting at type passes through target.
bool reaches_node(symbol *type, const symbol *target)
{
	for (; type && type->type == SYM_NODE; type = type->ctype.base_type) {
		if (type == target)
			return true;
	}
	return false;
}

} // namespace

symbol *resolve_base_type(symbol *sym)
{
	symbol *base = sym->ctype.base_type;
	if (base == &auto_type_ctype) {
		base = ast_hooks.typecheck_expression(sym->initializer);
		if (!base)
			base = &bad_ctype;
		// An initializer that refers to the symbol itself can give the
		// symbol as its own type (`b = b`, `(0, b)`): taking it would make
		// the type chain a loop.
		if (reaches_node(base, sym)) {
			corvel_error(sym->pos, "__auto_type on self-init var");
			base = &bad_ctype;
		}
		if (symbol *field = bitfield_type(base)) {
			warning(sym->pos, "__auto_type on bitfield");
			base = field->ctype.base_type;
		}
		sym->ctype.base_type = base;
	}
	base = examine_type_size(base);
	if (!base || base->type == SYM_POINTER)
		return base;
	take_address_space(sym, base);
	sym->ctype.modifiers |= base->ctype.modifiers & QUALIFIER_BITS;
	append_all(base->ctype.contexts, &sym->ctype.contexts);
	if (base->type == SYM_NODE) {
		base = base->ctype.base_type;
		sym->ctype.base_type = base;
		if (base)
			set_symbol_rank(sym, symbol_rank(base));
	}
	return base;
}

symbol *examine_pointer_target(symbol *sym)
{
	return resolve_base_type(sym);
}

// The qualifiers flow down through unnamed members with a work list rather
// than recursion. An unnamed sub-member is visited again only when it has
// just gained a bit: what it already had was passed on when its own
// aggregate was laid out, and bits only grow. So the walk ends on a struct
// that contains itself through unnamed members (its type incomplete), takes
// no stack however long a chain of them is, and does not repeat the walk
// below an aggregate met along several paths.
void examine_anonymous_member(symbol *member)
{
	symbol_list pending{};
	add_ptr_list(&pending, member);
	while (symbol *outer = pop_last(&pending)) {
		symbol *type = step_node(outer);
		if (!type || (type->type != SYM_STRUCT && type->type != SYM_UNION))
			continue;
		uint64_t bits = outer->ctype.modifiers & (MOD_CONST | MOD_VOLATILE | MOD_RESTRICT);
		for (symbol *sub : type->symbols) {
			corvel_assert(sub->type == SYM_NODE, "void examine_anonymous_member(struct symbol *)");
			uint64_t before = sub->ctype.modifiers;
			sub->ctype.modifiers |= bits;
			if (!sub->ident && sub->ctype.modifiers != before)
				add_ptr_list(&pending, sub);
		}
	}
}

static uint64_t saturating_add(uint64_t a, uint64_t b)
{
	uint64_t sum = 0;
	return __builtin_add_overflow(a, b, &sum) ? UINT64_MAX : sum;
}

// Rounds a bit count up to a multiple of an alignment in bytes. An
// alignment attribute may ask for any power of two, so the unit or the
// rounding can leave 64 bits: the result then saturates, which the caller
// reports as an aggregate too big instead of dividing by a wrapped unit.
static uint64_t round_up_to_alignment(uint64_t bits, uint64_t align)
{
	if (!bits)
		return 0;
	uint64_t unit = 0, sum = 0;
	if (__builtin_mul_overflow(align, uint64_t(bits_in_char), &unit) ||
	    __builtin_add_overflow(bits, unit - 1, &sum))
		return UINT64_MAX;
	return sum / unit * unit;
}

void examine_aggregate_layout(symbol *sym, int is_struct)
{
	layout_state state = { 1, 0, 1, 0, uint8_t((sym->flags & SYMBOL_PACKED) != 0), nullptr };
	for (symbol *member : sym->symbols) {
		if (member->ctype.base_type == &auto_type_ctype) {
			corvel_error(member->pos, "member '%s' has __auto_type", show_ident(member->ident));
			member->ctype.base_type = &bad_ctype;
		}
		if (state.flex_member)
			corvel_error(state.flex_member->pos, "flexible array member '%s' is not last",
			             show_ident(state.flex_member->ident));
		examine_type_size(member);
		if (!member->ident)
			examine_anonymous_member(member);
		bool unnamed_bitfield = !member->ident && bitfield_type(member);
		if (!state.packed && !unnamed_bitfield && member->ctype.alignment > state.max_align)
			state.max_align = member->ctype.alignment;
		symbol *type = step_node(member);
		if (type && (type->flags & SYMBOL_HAS_FLEX_ARRAY)) {
			state.has_flex = 1;
			if (Wflexible_array_nested)
				warning(member->pos, "nested flexible array");
		}
		if (is_struct)
			place_struct_member(member, &state);
		else
			place_union_member(member, &state);
	}
	if (!sym->ctype.alignment)
		sym->ctype.alignment = state.max_align;
	uint64_t size = round_up_to_alignment(state.next_bit, sym->ctype.alignment);
	if ((state.flex_member || state.has_flex) && (is_struct || Wflexible_array_union))
		sym->flags |= SYMBOL_HAS_FLEX_ARRAY;
	if (size > INT32_MAX) {
		corvel_error(sym->pos, "%s too big", is_struct ? "struct" : "union");
		sym->bit_size = -1;
		return;
	}
	sym->bit_size = int32_t(size);
}

void place_struct_member(symbol *member, layout_state *state)
{
	int64_t size = member->bit_size;
	if (size < 0) {
		if (!is_array_type(member))
			return;
		state->flex_member = member;
		size = 0;
	}
	// An alignment of 0 (nothing known) places like 1 rather than wrapping
	// the unit to nothing and dropping the member over earlier ones.
	uint64_t align = state->packed || !member->ctype.alignment ? 1 : member->ctype.alignment;
	uint64_t aligned = round_up_to_alignment(state->next_bit, align);
	if (symbol *field = bitfield_type(member)) {
		uint64_t unit = 0;
		uint64_t bit_offset = __builtin_mul_overflow(align, uint64_t(bits_in_char), &unit)
		                      ? state->next_bit : state->next_bit % unit;
		symbol *field_base = field->ctype.base_type;
		int64_t room = (field_base ? field_base->bit_size : 0) - int64_t(bit_offset);
		int64_t width = size ? size : (bit_offset ? room : 0);
		uint64_t start = state->next_bit;
		if (!state->packed && width > room) {
			start = aligned;
			bit_offset = 0;
		}
		int64_t offset = bits_to_bytes(int64_t(start - bit_offset));
		member->offset = offset < 0 ? -1 : offset;
		auto set_bit_offset = [&](symbol *s) {
			s->flags = (s->flags & ~SYMBOL_BIT_OFFSET_MASK) | uint32_t(bit_offset & SYMBOL_BIT_OFFSET_MASK);
		};
		set_bit_offset(member);
		set_bit_offset(field);
		state->next_bit = saturating_add(start, uint64_t(width));
		if (state->packed && member->type == SYM_NODE)
			member->flags |= SYMBOL_PACKED;
		return;
	}
	int64_t offset = aligned > uint64_t(INT64_MAX) ? -1 : bits_to_bytes(int64_t(aligned));
	member->offset = offset < 0 || offset > INT32_MAX ? -1 : offset;
	state->next_bit = saturating_add(aligned, uint64_t(size));
}

void place_union_member(symbol *member, layout_state *state)
{
	int64_t size = member->bit_size;
	if (size < 0 && is_array_type(member))
		corvel_error(member->pos, "flexible array member '%s' in a union", show_ident(member->ident));
	if (size >= 0 && uint64_t(size) > state->next_bit)
		state->next_bit = uint64_t(size);
	member->offset = 0;
}

void new_fouled_twin(symbol *type)
{
	if (type->bit_size >= bits_in_int)
		return;
	symbol *twin = __alloc_symbol(0);
	*twin = *type;
	twin->type = SYM_FOULED;
	twin->ctype.base_type = type;
	twin->bit_size = bits_in_int;
	set_symbol_rank(twin, 0);
	add_ptr_list(&restricted_types, type);
	add_ptr_list(&fouled_types, twin);
}

symbol *find_fouled_twin(symbol *type)
{
	type = step_node(type);
	auto twin = walk(fouled_types);
	for (auto restricted = walk(restricted_types); restricted && twin; ++restricted, ++twin) {
		if (untag(*restricted) == type)
			return untag(*twin);
	}
	return nullptr;
}
