// 6.5.16.1 Simple assignment, and everything converted as if by it: call
// arguments, return values and scalar initializers. Also the checking of
// initializers: braced lists, designators, brace elision and strings.
#include <climits>
#include <vector>

#include "check/check.h"

namespace {


// Steps nodes, collecting the qualifiers met on the way. The type reached
// keeps its own modifiers: on a pointer they qualify what it points to, one
// level further down than the comparison looks.
symbol *step_node_mods(symbol *type, uint64_t *mods)
{
	while (type && type->type == SYM_NODE) {
		*mods |= type->ctype.modifiers;
		type = type->ctype.base_type;
	}
	return type;
}

bool is_integer_base(const symbol *type)
{
	return type && type->type == SYM_BASETYPE && type->ctype.base_type == &int_type;
}

constexpr uint64_t MOD_QUALIFIERS = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT;
constexpr uint64_t MOD_STORAGE_INHERITED =
	MOD_AUTO | MOD_REGISTER | MOD_STATIC | MOD_EXTERN | MOD_TOPLEVEL | MOD_INLINE;

// Restricted types keep their own values: only their fouled twin, the
// literal 0 and the very same type come in; _Bool takes anything.
bool arith_compatible(symbol *target, symbol *t, symbol *s, unsigned tc, unsigned sc,
                      expression **slot, const char **reason)
{
	expression *expr = *slot;
	if (tc & TCLASS_RESTRICTED) {
		if (s == t)
			return true;
		if (((sc & TCLASS_FOULED) && s->ctype.base_type == t) || is_int_literal_zero(expr)) {
			*slot = add_implicit_cast(expr, target);
			return true;
		}
	}
	if ((tc | sc) & TCLASS_RESTRICTED) {
		if (t != &bool_ctype) {
			*reason = "different base types";
			return false;
		}
		if (sc & TCLASS_FOULED)
			warning(expr->pos, "%s degrades to integer", show_typename(s->ctype.base_type));
	}
	*slot = add_implicit_cast(expr, target);
	return true;
}

// Target pairs that need no full comparison: a void side, or two integer
// types of one size (char kinds always, others unless -Wtypesign). Floating
// and derived targets go through the full comparison, so that unrelated
// pointers do not meet silently.
bool targets_loosely_match(symbol *t1, symbol *t2)
{
	if (t1 == &void_ctype || t2 == &void_ctype)
		return true;
	if (!is_integer_base(t1) || !is_integer_base(t2))
		return false;
	if (t1 == t2)
		return true;
	int rank = symbol_rank(t1);
	return rank == symbol_rank(t2) && (rank == -2 || !Wtypesign);
}

bool pointer_compatible(symbol *target, symbol *t, symbol *source, symbol *s, unsigned sc,
                        expression **slot, const char **reason)
{
	expression *expr = *slot;
	if (source == &null_ctype) {
		*slot = add_implicit_cast(expr, target);
		return true;
	}
	if ((expr->const_bits & CONST_INT_EXPR) && is_zero_constant(expr)) {
		if (Wnon_pointer_null)
			warning(expr->pos, "Using plain integer as NULL pointer");
		*slot = add_implicit_cast(expr, target);
		return true;
	}
	if (!(sc & TCLASS_POINTER)) {
		*reason = "different base types";
		return false;
	}
	// Resolving a target moves the qualifiers of a node there (the const
	// void of a builtin's parameter, a typeof) onto the pointer, so the
	// pointers' modifiers are read only after it.
	symbol *t1 = examine_pointer_target(t);
	symbol *t2 = s->type == SYM_POINTER ? examine_pointer_target(s) : nullptr;
	uint64_t tmods = t->ctype.modifiers, smods = s->ctype.modifiers;
	t1 = step_node_mods(t1, &tmods);
	t2 = step_node_mods(t2, &smods);
	if (s->type == SYM_POINTER && targets_loosely_match(t1, t2)) {
		if (t->ctype.address_space != s->ctype.address_space) {
			*reason = "different address spaces";
			return false;
		}
		if (t1 && t1->type == SYM_FUNCTION)
			tmods |= MOD_CONST;
		if (smods & ~tmods & MOD_QUALIFIERS) {
			*reason = "different modifiers";
			return false;
		}
	} else {
		// Qualifiers may be added but not dropped: each side is lent the
		// bits that the other may carry on its own.
		const char *r = describe_type_mismatch(&t->ctype, &s->ctype,
		                                       s->ctype.modifiers & (MOD_PURE | MOD_NORETURN),
		                                       t->ctype.modifiers & MOD_QUALIFIERS);
		if (r) {
			*reason = r;
			return false;
		}
	}
	*slot = add_implicit_cast(expr, target);
	return true;
}

} // namespace

bool assignment_compatible(symbol *target, expression **slot, const char **reason)
{
	symbol *source = decay_to_pointer(*slot);
	if (!usable(source) || !usable(target))
		return true;
	symbol *t, *s;
	unsigned tc = classify_type(target, &t);
	unsigned sc = classify_type(source, &s);
	if ((tc & TCLASS_ARITH) && (sc & TCLASS_ARITH))
		return arith_compatible(target, t, s, tc, sc, slot, reason);
	if (tc == TCLASS_POINTER)
		return pointer_compatible(target, t, source, s, sc, slot, reason);
	if ((t->type == SYM_STRUCT || t->type == SYM_UNION || t->type == SYM_ARRAY) && t == s)
		return true;
	if (!(tc & TCLASS_ARITH)) {
		*reason = "invalid types";
		return false;
	}
	if ((sc & TCLASS_POINTER) && t == &bool_ctype) {
		*slot = add_implicit_cast(*slot, target);
		return true;
	}
	*reason = "different base types";
	return false;
}

int check_assignment_type(expression *where, symbol *target, expression **slot, const char *what)
{
	// A value whose own check failed has been reported already.
	if (!usable((*slot)->ctype))
		return 0;
	const char *reason = nullptr;
	if (assignment_compatible(target, slot, &reason))
		return 1;
	warning(where->pos, "incorrect type in %s (%s)", what, reason);
	info(where->pos, "   expected %s", show_typename(target));
	info(where->pos, "   got %s", show_typename((*slot)->ctype));
	*slot = add_implicit_cast(*slot, target);
	return 0;
}

int match_transparent_union(symbol *param_type, expression **slot)
{
	symbol *type;
	classify_type(param_type, &type);
	if (type->type != SYM_UNION || !(type->flags & SYMBOL_TRANSPARENT_UNION) ||
	    ptr_list_is_empty(type->symbols))
		return 0;
	for (symbol *member : type->symbols) {
		if (!member)
			continue;
		const char *reason = nullptr;
		if (assignment_compatible(member, slot, &reason))
			return 1;
	}
	return 0;
}

// ---------------------------------------------------------------------------
// Initializers
// ---------------------------------------------------------------------------

namespace {

expression *strip_parens(expression *expr, bool *parenthesized)
{
	while (expr && expr->type == EXPR_PREFIX && expr->op == '(' && expr->operand) {
		expr = expr->operand;
		*parenthesized = true;
	}
	return expr;
}

// Bytes of one element, rounded up; -1 when the size is unknown.
int64_t element_bytes(symbol *elem)
{
	if (!elem || elem->bit_size < 0)
		return -1;
	return (int64_t(elem->bit_size) + bits_in_char - 1) / bits_in_char;
}

symbol *array_element(symbol *array)
{
	return examine_type_size(array->ctype.base_type);
}

bool is_char_width(symbol *elem)
{
	symbol *type = step_nodes(elem);
	return type && type->type != SYM_BITFIELD && type->bit_size == bits_in_char;
}

// The array (through a node) whose elements a string of this width may
// initialize; a narrow string never fills a wide array, nor a wide one a
// narrow array.
symbol *string_target_array(symbol *type, bool wide)
{
	symbol *array = step_nodes(type);
	if (!array || array->type != SYM_ARRAY)
		return nullptr;
	symbol *elem = array_element(array);
	bool is_wchar = wchar_ctype && step_nodes(elem) == wchar_ctype;
	bool is_char = is_char_width(elem);
	if (wide ? !is_wchar : !is_char)
		return nullptr;
	return array;
}

bool is_char_array(symbol *type)
{
	return string_target_array(type, false) || string_target_array(type, true);
}

// A string literal initializing a character array.
bool string_initializer(expression **slot, expression *string, symbol *type, bool parenthesized)
{
	symbol *array = string_target_array(type, string->wide != 0);
	if (!array)
		return false;
	if (parenthesized && Wparen_string)
		warning(string->pos, "array initialized from parenthesized string constant");
	expression *copy = alloc_expression(string->pos, EXPR_STRING_LIT);
	*copy = *string;
	*slot = copy;
	typecheck_expression(copy);
	if (array->bit_size >= 0 && string->string) {
		int64_t elem = string->wide ? (wchar_ctype ? wchar_ctype->bit_size : bits_in_int)
		                            : char_ctype.bit_size;
		int64_t length = int64_t(string->string->length) * elem;
		int64_t room = int64_t(array->bit_size) + elem;
		if (length > room)
			warning(string->pos, "too long initializer-string for array of char");
		else if (length == room && Winit_cstring)
			warning(string->pos,
			        "too long initializer-string for array of char(no space for nul char)");
	}
	return true;
}

void initializer_error(expression *desig, const char *text)
{
	corvel_error(desig->pos, "%s initializer", text);
}

// Makes a field designator name one member of its own level.
void set_field_designator(expression *desig, symbol *member)
{
	desig->field_member = member;
	desig->field_offset = int32_t(member->offset);
	desig->ctype = member;
}

// A member of unnamed struct and union members (innermost first in
// `unnamed`) is reached through each of them, one designator a level: the
// entries after it go on inside the innermost, then after it, as they do
// after any member. The written designator becomes the outermost level;
// returns the member's own, which holds the written value.
expression *designate_through(expression *desig, symbol_list unnamed, symbol *member)
{
	if (ptr_list_is_empty(unnamed)) {
		set_field_designator(desig, member);
		return desig;
	}
	expression *inner = alloc_expression(desig->pos, EXPR_FIELD_DESIG);
	*inner = *desig;
	set_field_designator(inner, member);
	expression *below = inner;
	for (symbol *around : unnamed) {
		expression *level = alloc_expression(desig->pos, EXPR_FIELD_DESIG);
		set_field_designator(level, around);
		level->field_init = below;
		below = level;
	}
	*desig = *below;
	return inner;
}

// Resolves a written designator chain from `type`, filling in members,
// offsets and the type of each level (kept in the designator's ctype).
// False after the error.
bool resolve_designators(expression *desig, symbol *type, int *depth)
{
	*depth = 0;
	for (expression *cur = desig; is_designator(cur);) {
		symbol *stepped;
		classify_type(type, &stepped);
		expression *next;
		if (cur->type == EXPR_FIELD_DESIG) {
			if (stepped->type != SYM_STRUCT && stepped->type != SYM_UNION) {
				initializer_error(cur, "field name not in struct or union");
				return false;
			}
			int64_t offset = 0;
			symbol_list unnamed{};
			symbol *member = lookup_member(cur->field_ident, stepped->symbols, &offset, &unnamed);
			if (!member || offset > INT32_MAX) {
				free_all(&unnamed);
				initializer_error(cur, "unknown field name in");
				return false;
			}
			cur = designate_through(cur, unnamed, member);
			free_all(&unnamed);
			type = member;
			next = cur->field_init;
		} else {
			if (stepped->type != SYM_ARRAY) {
				initializer_error(cur, "array index in non-array");
				return false;
			}
			symbol *elem = array_element(stepped);
			int64_t bytes = element_bytes(elem);
			// Entries at negative or unknown offsets would corrupt the
			// object; they are refused outright.
			if (bytes <= 0 || cur->index_last < cur->index_first) {
				initializer_error(cur, "invalid");
				return false;
			}
			if (cur->index_first < 0 ||
			    (stepped->bit_size >= 0 &&
			     int64_t(cur->index_last) >= stepped->bit_size / (bytes * bits_in_char)) ||
			    int64_t(cur->index_last) * bytes > INT32_MAX) {
				initializer_error(cur, "index out of bounds in");
				return false;
			}
			cur->ctype = elem;
			type = elem;
			next = cur->index_init;
		}
		if (!next) {
			initializer_error(cur, "invalid");
			return false;
		}
		if (next->type == EXPR_POS) {
			initializer_error(cur, "internal front-end error: EXPR_POS in");
			return false;
		}
		++*depth;
		cur = next;
	}
	return true;
}

// Turns one designator into its finished position.
void finish_one(expression *desig)
{
	if (desig->type == EXPR_FIELD_DESIG) {
		int32_t offset = desig->field_offset;
		expression *value = desig->field_init;
		desig->type = EXPR_POS;
		desig->pos_offset = uint32_t(offset);
		desig->pos_count = 1;
		desig->pos_value = value;
	} else if (desig->type == EXPR_INDEX_DESIG) {
		int64_t bytes = element_bytes(desig->ctype);
		int32_t first = desig->index_first, last = desig->index_last;
		expression *value = desig->index_init;
		desig->type = EXPR_POS;
		desig->pos_offset = bytes < 0 ? 0 : uint32_t(first * bytes);
		desig->pos_count = last - first + 1;
		desig->pos_value = value;
	}
}

void finish_chain(expression *desig)
{
	while (is_designator(desig)) {
		finish_one(desig);
		desig = desig->pos_value;
	}
}

expression *first_designator(symbol *type, unsigned tclass, expression *entry)
{
	symbol *stepped;
	classify_type(type, &stepped);
	if (tclass & TCLASS_POINTER) {
		if (stepped->type != SYM_ARRAY || stepped->bit_size == 0)
			return nullptr;
		expression *desig = alloc_expression(entry->pos, EXPR_INDEX_DESIG);
		desig->index_first = desig->index_last = 0;
		desig->index_init = entry;
		desig->ctype = array_element(stepped);
		return desig;
	}
	if (stepped->type != SYM_STRUCT && stepped->type != SYM_UNION)
		return nullptr;
	for (symbol *member : stepped->symbols) {
		if (!member || is_unnamed_bitfield(member))
			continue;
		expression *desig = alloc_expression(entry->pos, EXPR_FIELD_DESIG);
		desig->field_ident = member->ident;
		desig->field_member = member;
		desig->field_offset = int32_t(member->offset);
		desig->field_init = entry;
		desig->ctype = member;
		return desig;
	}
	return nullptr;
}

// The next place after `desig` within `type` for the entry, innermost
// level first; the old designator is finished in every case.
expression *advance_designator(expression *desig, symbol *type, expression *entry)
{
	if (!is_designator(desig))
		return nullptr;
	expression *next = nullptr;
	if (desig->type == EXPR_FIELD_DESIG) {
		symbol *member = desig->field_member;
		if (expression *inner = advance_designator(desig->field_init, member, entry)) {
			next = alloc_expression(entry->pos, EXPR_FIELD_DESIG);
			*next = *desig;
			next->field_init = inner;
		} else if (symbol *following = member->next_member) {
			next = alloc_expression(entry->pos, EXPR_FIELD_DESIG);
			next->field_ident = following->ident;
			next->field_member = following;
			next->field_offset = int32_t(desig->field_offset + (following->offset - member->offset));
			next->field_init = entry;
			next->ctype = following;
		}
	} else {
		symbol *array;
		classify_type(type, &array);
		if (expression *inner = advance_designator(desig->index_init, desig->ctype, entry)) {
			next = alloc_expression(entry->pos, EXPR_INDEX_DESIG);
			*next = *desig;
			next->index_init = inner;
		} else {
			int64_t bytes = element_bytes(desig->ctype);
			int64_t used = (int64_t(desig->index_last) + 1) * bytes * bits_in_char;
			bool full = bytes <= 0 || (array->bit_size >= 0 && used >= array->bit_size) ||
			            int64_t(desig->index_last) + 1 > INT32_MAX ||
			            (int64_t(desig->index_last) + 1) * bytes > INT32_MAX;
			if (!full) {
				next = alloc_expression(entry->pos, EXPR_INDEX_DESIG);
				next->index_first = next->index_last = desig->index_last + 1;
				next->index_init = entry;
				next->ctype = desig->ctype;
			}
		}
	}
	finish_one(desig);
	return next;
}

const char *class_name(unsigned tclass)
{
	return (tclass & TCLASS_POINTER) ? "array" : "struct or union";
}

// The value at the end of a chain and the sub-object it initializes.
expression **chain_value(expression *desig, symbol **type)
{
	for (;;) {
		*type = desig->ctype;
		expression **slot = desig->type == EXPR_FIELD_DESIG ? &desig->field_init : &desig->index_init;
		if (!is_designator(*slot))
			return slot;
		desig = *slot;
	}
}

// Checks the value at the end of the chain; without braces an aggregate
// sub-object takes the value for its first member, one level deeper each
// time. A struct whose member has the struct's own (still incomplete) type
// would take the descent round forever, so an aggregate met a second time
// ends it with an error. False when the entry must be dropped.
bool check_chain_value(expression *chain, uint64_t inherited)
{
	symbol_list entered{};
	bool handled = false;
	for (;;) {
		symbol *sub;
		expression **slot = chain_value(chain, &sub);
		symbol *stepped;
		unsigned sub_class = classify_type(sub, &stepped);
		if (typecheck_initializer(slot, 1, sub_class, sub, inherited)) {
			handled = true;
			break;
		}
		if (!(sub_class & TCLASS_AGGREGATE)) {
			warning((*slot)->pos, "bogus scalar initializer");
			break;
		}
		if (ptr_list_contains(entered, stepped)) {
			corvel_error((*slot)->pos, "%s %s contains itself", symbol_kind_name(stepped->type),
			             stepped->ident ? show_ident(stepped->ident) : "<unnamed>");
			break;
		}
		add_ptr_list(&entered, stepped);
		expression *deeper = first_designator(sub, sub_class, *slot);
		if (!deeper) {
			warning((*slot)->pos, "excessive elements in %s initializer", class_name(sub_class));
			break;
		}
		warning((*slot)->pos, "missing braces around initializer");
		*slot = deeper;
	}
	free_all(&entered);
	return handled;
}

void warn_designated_init(expression *entry, symbol *type)
{
	symbol *stepped = step_nodes(type);
	if (!Wdesignated_init || !stepped || !(stepped->flags & SYMBOL_DESIGNATED_INIT))
		return;
	// Only objects and members have a name here, not typedefs.
	bool named = type->type == SYM_NODE && !(type->ctype.modifiers & MOD_USERTYPE);
	const ident *name = named ? type->ident : nullptr;
	warning(entry->pos,
	        "%s%.*s%spositional init of field in %s %s, declared with attribute designated_init",
	        name ? "in initializer for " : "", name ? int(name->length) : 0, name ? name->name : "",
	        name ? ": " : "", symbol_kind_name(stepped->type), show_ident(stepped->ident));
}

bool check_braced_list(expression *list, unsigned tclass, symbol *type, uint64_t inherited)
{
	list->ctype = type;
	if (list->brace_zero) {
		list->entries = expression_list{};
		return true;
	}
	inherited |= type->ctype.modifiers & MOD_STORAGE_INHERITED;
	expression *current = nullptr;
	bool deep = false;
	// Once the list is full, every positional entry is excessive until a
	// designator names a place again.
	bool full = false;
	for (auto it = walk(list->entries); it; ++it) {
		expression *entry = *it;
		if (!entry) {
			it.remove();
			continue;
		}
		if (is_designator(entry)) {
			int depth = 0;
			if (!resolve_designators(entry, type, &depth)) {
				it.remove();
				continue;
			}
			finish_chain(current);
			current = entry;
			deep = depth > 1;
			full = false;
		} else {
			expression *wrapped = nullptr;
			if (!full)
				wrapped = current ? advance_designator(current, type, entry)
				                  : first_designator(type, tclass, entry);
			current = wrapped;
			if (!wrapped) {
				full = true;
				warning(entry->pos, "excessive elements in %s initializer", class_name(tclass));
				it.remove();
				continue;
			}
			warn_designated_init(entry, type);
			if (deep) {
				if (Wpast_deep_designator)
					warning(entry->pos, "advancing past deep designator");
				deep = false;
			}
			it.replace(wrapped);
		}
		if (!check_chain_value(current, inherited))
			it.remove();
	}
	finish_chain(current);
	return true;
}

bool scalar_initializer(expression **slot, int nested, symbol *type, uint64_t inherited)
{
	expression *init = *slot;
	if (init->type == EXPR_INIT_LIST) {
		if (ptr_list_size(init->entries) != 1)
			return false;
		expression *value = first_entry(init->entries);
		if (!value || value->type == EXPR_INIT_LIST || is_designator(value))
			return false;
		if (nested)
			warning(init->pos, "braces around scalar initializer");
		*slot = init = value;
	}
	if (!usable(typecheck_expression(init)))
		return true;
	check_assignment_type(init, type, slot, "initializer");
	uint64_t storage = type->ctype.modifiers | inherited;
	if ((storage & (MOD_STATIC | MOD_TOPLEVEL)) &&
	    !((*slot)->const_bits & (CONST_ARITH_EXPR | CONST_ADDRESS)) && Wconstexpr_not_const)
		warning(init->pos, "non-constant initializer for static object");
	return true;
}

} // namespace

bool typecheck_initializer(expression **slot, int nested, unsigned tclass, symbol *type,
                           uint64_t inherited)
{
	expression *init = *slot;
	if (!init || !type)
		return true;
	if (!(tclass & TCLASS_AGGREGATE))
		return scalar_initializer(slot, nested, type, inherited);
	bool parenthesized = false;
	if (init->type != EXPR_INIT_LIST) {
		expression *inner = strip_parens(init, &parenthesized);
		if (inner->type == EXPR_STRING_LIT)
			return string_initializer(slot, inner, type, parenthesized);
		if (tclass != TCLASS_AGGREGATE)
			return false;
		symbol *value_type = typecheck_expression(init);
		if (!usable(value_type))
			return true;
		return step_nodes(value_type) == step_nodes(type);
	}
	if (is_char_array(type) && ptr_list_size(init->entries) == 1) {
		expression *inner = strip_parens(first_entry(init->entries), &parenthesized);
		if (inner && inner->type == EXPR_STRING_LIT)
			return string_initializer(slot, inner, type, parenthesized);
	}
	return check_braced_list(init, tclass, type, inherited);
}
