// Type comparison and redeclarations. describe_type_mismatch is the one
// place where two C types are compared: it walks both side by side and
// answers with a short reason that callers splice into their messages.
#include "check/check.h"

#include <cstdio>
#include <cstring>

namespace {

// Storage, linkage and bookkeeping bits say nothing about a type; the
// signedness bits only matter between two base types.
constexpr uint64_t UNCOMPARED_MODIFIERS =
	MOD_AUTO | MOD_REGISTER | MOD_STATIC | MOD_EXTERN | MOD_TOPLEVEL | MOD_INLINE | MOD_ASSIGNED |
	MOD_ADDRESSABLE | MOD_SIGNED | MOD_UNSIGNED | MOD_EXPLICITLY_SIGNED | MOD_GNU_INLINE |
	MOD_USERTYPE | MOD_UNUSED | MOD_EXTERNALLY_VISIBLE;
constexpr uint64_t SIGNEDNESS = MOD_SIGNED | MOD_UNSIGNED;

// Top-level qualifiers of a parameter never make two prototypes differ.
constexpr uint64_t PARAMETER_MASK = MOD_CONST | MOD_VOLATILE | MOD_RESTRICT | MOD_PURE |
                                    MOD_NORETURN;

// The argument reason; each new one overwrites the previous one.
char argument_reason[80];

// One side of the walk: where it stands, what it has gathered, and
// whether the symbol it stands on still has to hand over its modifiers.
struct walk_side {
	symbol *sym;
	uint64_t modifiers;
	ident *address_space;
	bool merge;
};

// A pointer's own modifiers and address space describe its target, so
// they are taken when the walk moves below it, not here.
void merge_side(walk_side *side)
{
	symbol *sym = side->sym;
	if (!side->merge || !sym || sym->type == SYM_POINTER)
		return;
	side->modifiers |= sym->ctype.modifiers;
	ident *as = sym->ctype.address_space;
	if (!as)
		return;
	if (!side->address_space) {
		side->address_space = as;
	} else if (side->address_space != as) {
		corvel_error(sym->pos, "multiple address spaces given");
		side->address_space = &bad_address_space;
	}
}

bool compared_differ(uint64_t m1, uint64_t m2, uint64_t ignored)
{
	return ((m1 ^ m2) & ~ignored) != 0;
}

// Base types with the same underlying base compare by rank only when they
// are integers: void and the other base types without an underlying base,
// and floating types of equal rank but different width (float and
// _Float32x), are distinct types.
const char *compare_base_types(const walk_side &a, const walk_side &b)
{
	if (a.address_space != b.address_space)
		return "different address spaces";
	symbol *base1 = a.sym->ctype.base_type, *base2 = b.sym->ctype.base_type;
	if (base1 != base2)
		return "different base types";
	if (symbol_rank(a.sym) != symbol_rank(b.sym))
		return "different type sizes";
	if (base1 != &int_type)
		return "different base types";
	uint64_t ignored = UNCOMPARED_MODIFIERS & ~SIGNEDNESS;
	uint64_t difference = (a.modifiers ^ b.modifiers) & ~ignored;
	if (!difference)
		return nullptr;
	if (!(difference & ~SIGNEDNESS))
		return "different signedness";
	return "different modifiers";
}

// Formats the argument reason; the inner reason may itself be the text of
// the buffer (a parameter that is a function), so it is copied first.
const char *argument_mismatch(int index, const char *inner)
{
	char copy[sizeof argument_reason];
	snprintf(copy, sizeof copy, "%s", inner);
	// Room for the whole text; what does not fit the buffer is cut off.
	char text[sizeof argument_reason + 48];
	snprintf(text, sizeof text, "incompatible argument %d (%s)", index, copy);
	size_t length = strnlen(text, sizeof argument_reason - 1);
	memcpy(argument_reason, text, length);
	argument_reason[length] = '\0';
	return argument_reason;
}

// A function type without a prototype and without parameters (int f();)
// says nothing of them. An old-style definition has no prototype either,
// but its parameters are the promoted types that callers pass.
bool says_nothing_of_parameters(const symbol *fn)
{
	return (fn->flags & SYMBOL_NO_PROTOTYPE) && ptr_list_is_empty(fn->arguments);
}

// The type a call without prototype passes for an argument of this type
// (the default argument promotions): int for the integers narrower than
// int, double for float; none when the type is passed as it is.
symbol *promoted_argument_type(symbol *type)
{
	symbol *base = step_nodes(type);
	if (!base || base->type != SYM_BASETYPE || symbol_rank(base) >= 0)
		return nullptr;
	if (base->ctype.base_type == &int_type)
		return &int_ctype;
	if (base->ctype.base_type == &fp_type)
		return &double_ctype;
	return nullptr;
}

// Against a function type that says nothing of its parameters, a prototype
// must take each argument as a call without prototype passes it: without
// a variable part, and with no parameter that the promotions would change.
const char *compare_with_unprototyped(symbol *prototype)
{
	if (prototype->flags & SYMBOL_NO_PROTOTYPE)
		return nullptr;
	if (prototype->flags & SYMBOL_VARIADIC)
		return "incompatible variadic arguments";
	adjust_parameter_types(prototype);
	int index = 0;
	for (symbol *param : prototype->arguments) {
		++index;
		symbol *promoted = promoted_argument_type(param);
		if (!promoted)
			continue;
		ctype passed = {};
		passed.base_type = promoted;
		if (const char *reason = describe_type_mismatch(&param->ctype, &passed, PARAMETER_MASK,
		                                                PARAMETER_MASK))
			return argument_mismatch(index, reason);
	}
	return nullptr;
}

// Walks the two parameter lists in parallel, adjusted as a call sees them.
const char *compare_parameters(symbol *f1, symbol *f2)
{
	if (says_nothing_of_parameters(f1))
		return compare_with_unprototyped(f2);
	if (says_nothing_of_parameters(f2))
		return compare_with_unprototyped(f1);
	adjust_parameter_types(f1);
	adjust_parameter_types(f2);
	list_cursor<symbol> it1 = walk(f1->arguments), it2 = walk(f2->arguments);
	for (int index = 1;; ++index, ++it1, ++it2) {
		if (bool(it1) != bool(it2))
			return "different argument counts";
		if (!it1)
			return nullptr;
		const char *reason = describe_type_mismatch(&(*it1)->ctype, &(*it2)->ctype,
		                                            PARAMETER_MASK, PARAMETER_MASK);
		if (reason)
			return argument_mismatch(index, reason);
	}
}

// The two sides stand on derived types of the same kind. Returns the
// reason, or none with both sides moved one level down (more is false
// when the types are compatible and the walk is over).
const char *compare_same_kind(walk_side *a, walk_side *b, bool *more)
{
	symbol *s1 = a->sym, *s2 = b->sym;
	*more = true;
	switch (s1->type) {
	case SYM_BASETYPE:
		*more = false;
		return compare_base_types(*a, *b);
	case SYM_POINTER:
		if (a->address_space != b->address_space)
			return "different address spaces";
		if (compared_differ(a->modifiers, b->modifiers, UNCOMPARED_MODIFIERS))
			return "different modifiers";
		*a = { examine_pointer_target(s1), s1->ctype.modifiers, s1->ctype.address_space, true };
		*b = { examine_pointer_target(s2), s2->ctype.modifiers, s2->ctype.address_space, true };
		return nullptr;
	case SYM_FUNCTION: {
		if (a->address_space != b->address_space)
			return "different address spaces";
		if (compared_differ(a->modifiers, b->modifiers, UNCOMPARED_MODIFIERS))
			return "different modifiers";
		if (((s1->flags ^ s2->flags) & SYMBOL_VARIADIC) && !says_nothing_of_parameters(s1) &&
		    !says_nothing_of_parameters(s2))
			return "incompatible variadic arguments";
		if (const char *reason = compare_parameters(s1, s2))
			return reason;
		*a = { s1->ctype.base_type, s1->ctype.modifiers, s1->ctype.address_space, true };
		*b = { s2->ctype.base_type, s2->ctype.modifiers, s2->ctype.address_space, true };
		return nullptr;
	}
	case SYM_ARRAY:
		// Array sizes are not compared: int[3] and int[4] are compatible.
		a->sym = s1->ctype.base_type;
		b->sym = s2->ctype.base_type;
		a->merge = b->merge = true;
		return nullptr;
	case SYM_STRUCT:
	case SYM_UNION:
		// The same symbol was caught before; an untagged type is only
		// compatible with itself.
		*more = false;
		if (s1->ident && s1->ident == s2->ident)
			return nullptr;
		return "different base types";
	case SYM_RESTRICT:
		*more = false;
		return "different base types";
	default:
		*more = false;
		corvel_error(s1->pos, "internal error: bad type in derived(%d)", int(s1->type));
		return "bad types";
	}
}

bool is_transparent(const symbol *sym) { return sym->type == SYM_NODE || sym->type == SYM_ENUM; }

} // namespace

const char *describe_type_mismatch(const ctype *a, const ctype *b, uint64_t extra_a,
                                   uint64_t extra_b)
{
	walk_side side1 = { a->base_type, a->modifiers | extra_a, a->address_space, true };
	walk_side side2 = { b->base_type, b->modifiers | extra_b, b->address_space, true };
	for (;;) {
		merge_side(&side1);
		merge_side(&side2);
		side1.merge = side2.merge = false;
		if (side1.sym == side2.sym) {
			if (side1.address_space != side2.address_space)
				return "different address spaces";
			if (compared_differ(side1.modifiers, side2.modifiers, UNCOMPARED_MODIFIERS))
				return "different modifiers";
			return nullptr;
		}
		if (!side1.sym || !side2.sym)
			return "bad types";
		// Typedef names, declared objects and enums are transparent: an
		// enum compares as its underlying integer type.
		walk_side *step = is_transparent(side1.sym) ? &side1
		                : is_transparent(side2.sym) ? &side2 : nullptr;
		if (step) {
			step->sym = step->sym->ctype.base_type;
			if (!step->sym)
				return "bad types";
			step->merge = true;
			continue;
		}
		if (side1.sym->type != side2.sym->type)
			return "different base types";
		bool more;
		const char *reason = compare_same_kind(&side1, &side2, &more);
		if (reason || !more)
			return reason;
	}
}

namespace {

// Modifier bits that no comparison looks at.
constexpr uint64_t NEVER_COMPARED = UNCOMPARED_MODIFIERS & ~SIGNEDNESS;

bool same_comparisons(const ctype *a, const ctype *b);

// A pointer's target is examined when a comparison goes below the pointer,
// a function's parameters are checked and adjusted: a comparison with `a`
// does no such work that one with `b` has not done before.
bool no_more_done(const symbol *a, const symbol *b)
{
	return a == b || (a->flags & SYMBOL_EXAMINED) || !(b->flags & SYMBOL_EXAMINED);
}

bool same_parameters(const symbol *f1, const symbol *f2)
{
	list_cursor<symbol> it1 = walk(f1->arguments), it2 = walk(f2->arguments);
	for (; it1 && it2; ++it1, ++it2) {
		const symbol *p1 = *it1, *p2 = *it2;
		if (!p1 || !p2 || ((p2->flags & SYMBOL_EVALUATED) && !(p1->flags & SYMBOL_EVALUATED)))
			return false;
		if (!same_comparisons(&p1->ctype, &p2->ctype))
			return false;
	}
	return !it1 && !it2;
}

// Below the declared symbols, two types whose own derived types (pointers,
// arrays, functions made by each declarator) match field by field and that
// share every other symbol. A declaration's own derived types are made
// with it, so no older declaration's type shares them.
bool same_symbols(const symbol *s1, const symbol *s2)
{
	for (;; s1 = s1->ctype.base_type, s2 = s2->ctype.base_type) {
		if (s1 == s2)
			return true;
		if (!s1 || !s2 || s1->type != s2->type || s1->ctype.modifiers != s2->ctype.modifiers ||
		    s1->ctype.address_space != s2->ctype.address_space)
			return false;
		switch (s1->type) {
		case SYM_POINTER:
			if (s1->ctype.base_type == &auto_type_ctype || !s1->ctype.base_type ||
			    !s2->ctype.base_type || !no_more_done(s1->ctype.base_type, s2->ctype.base_type))
				return false;
			break;
		case SYM_ARRAY:
			break;
		case SYM_FUNCTION:
			if (((s1->flags ^ s2->flags) & (SYMBOL_VARIADIC | SYMBOL_NO_PROTOTYPE)) ||
			    !same_parameters(s1, s2))
				return false;
			break;
		default:
			return false;
		}
	}
}

// Whether comparing a third type with `a` gives what comparing it with `b`
// gives, says the same and changes nothing more, as long as the third type
// shares none of their own derived types.
bool same_comparisons(const ctype *a, const ctype *b)
{
	return !((a->modifiers ^ b->modifiers) & ~NEVER_COMPARED) && a->address_space == b->address_space &&
	       same_symbols(a->base_type, b->base_type);
}

// The check of one symbol against its earlier declarations.
struct redeclaration_check {
	symbol *sym;
	bool has_initializer;
	bool reported_initializer;
	bool quiet;   // no comparison said anything
};

void check_initializers(redeclaration_check *check, symbol *prev)
{
	if (!check->has_initializer || !prev->initializer || check->reported_initializer)
		return;
	symbol *sym = check->sym;
	corvel_error(sym->pos, "symbol '%s' has multiple initializers (originally initialized at %s:%d)",
	             show_ident(sym->ident), stream_name(prev->pos.stream), prev->pos.line);
	check->reported_initializer = true;
}

// Pure and noreturn gather over the declarations of a function: each one
// takes those of the declaration it redeclares, and may add them, as a
// definition that says it never returns after a plain prototype. So they
// are left out at the function's own level; below it (return type,
// parameters) and for anything that is not a function, as a pointer to a
// noreturn function, they still count.
uint64_t gathered_attributes(const symbol *sym)
{
	const symbol *type = step_nodes(sym->ctype.base_type);
	return type && type->type == SYM_FUNCTION ? MOD_PURE | MOD_NORETURN : 0;
}

// Compares the symbol with one earlier declaration; true when they differ,
// which ends the check.
bool differs(redeclaration_check *check, symbol *prev)
{
	symbol *sym = check->sym;
	uint32_t said = diagnostic_count;
	uint64_t gathered = gathered_attributes(sym);
	const char *reason = describe_type_mismatch(&sym->ctype, &prev->ctype, gathered, gathered);
	if (!reason) {
		check->quiet &= diagnostic_count == said;
		return false;
	}
	corvel_error(sym->pos, "symbol '%s' redeclared with different type (%s):", show_ident(sym->ident),
	             reason);
	info(sym->pos, "   %s", show_typename(sym));
	info(prev->pos, "note: previously declared as:");
	info(prev->pos, "   %s", show_typename(prev));
	return true;
}

void finish_check(const redeclaration_check &check, symbol *stop)
{
	symbol *sym = check.sym;
	sym->redeclarations_stop = stop;
	if (check.quiet)
		sym->flags |= SYMBOL_QUIET_REDECLARATIONS;
	else
		sym->flags &= ~SYMBOL_QUIET_REDECLARATIONS;
}

// The nearest declaration with an initializer after `from`, up to `stop`
// and including it (to the end of the chain without one).
symbol *initialized_between(symbol *from, symbol *stop)
{
	symbol *first = older_initialized_declaration(from);
	if (!first || !stop || stop->initializer)
		return first;
	return first != older_initialized_declaration(stop) ? first : nullptr;
}

// Whether the check of `sym` can take over what the check of an earlier
// declaration found beyond it: every declaration there was checked then,
// and every comparison with it came out as it would with `sym`.
bool can_take_over(const symbol *sym, const symbol *prev)
{
	return prev->earlier_decl && (prev->flags & SYMBOL_QUIET_REDECLARATIONS) &&
	       same_comparisons(&sym->ctype, &prev->ctype);
}

} // namespace

// A name declared N times would compare each declaration with all those
// before it. The walk stops instead at the first earlier declaration whose
// check went the same way, and takes over where that check stopped.
void check_redeclarations(symbol *sym)
{
	redeclaration_check check = { sym, sym->initializer != nullptr, false, true };
	for (symbol *prev = sym->earlier_decl; prev;) {
		typecheck_symbol(prev);
		check_initializers(&check, prev);
		if (differs(&check, prev))
			return finish_check(check, prev);
		symbol *next = prev->earlier_decl;
		if (can_take_over(sym, prev)) {
			symbol *stop = prev->redeclarations_stop;
			if (check.has_initializer && !check.reported_initializer) {
				if (symbol *initialized = initialized_between(prev, stop))
					check_initializers(&check, initialized);
			}
			if (!stop)
				break;
			if (differs(&check, stop))
				return finish_check(check, stop);
			next = stop->earlier_decl;
		}
		prev = next;
	}
	finish_check(check, nullptr);
	uint64_t mods = sym->ctype.modifiers;
	if (!sym->earlier_decl && (mods & MOD_TOPLEVEL) &&
	    !(mods & (MOD_STATIC | MOD_REGISTER | MOD_EXTERNALLY_VISIBLE)) && Wdecl &&
	    sym->ident != &main_ident)
		warning(sym->pos, "symbol '%s' was not declared. Should it be static?",
		        show_ident(sym->ident));
}
