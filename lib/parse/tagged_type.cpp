// Struct, union and enum types: tag references and definitions, members
// with their bit-fields, and enumerations, whose base type is chosen from
// the range of their values. Layout waits for type examination.
#include <climits>

#include "parse/parse.h"

// A tag has been defined once its body was parsed: it has members, or its
// end position was set after the closing brace (an empty struct).
bool tag_is_defined(const symbol *tag)
{
	return !ptr_list_is_empty(tag->symbols) || tag->end_position.line != 0;
}

// The depth bounds the recursion through nested definitions.
int tag_nesting;

namespace {

// The tags whose bodies are being parsed, outermost first. A tag found
// here must not be defined again from inside its own body.
symbol *tags_being_defined[MAX_TAG_NESTING];

bool is_being_defined(const symbol *tag)
{
	for (int i = 0; i < tag_nesting; i++)
		if (tags_being_defined[i] == tag)
			return true;
	return false;
}

// Steps through a node to its base and through an enumeration to its base.
symbol *integer_view(symbol *type)
{
	if (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	if (type && type->type == SYM_ENUM)
		type = type->ctype.base_type;
	return type;
}

// A bit-field type or a type built on int_type.
bool is_integer_like(symbol *type)
{
	type = integer_view(type);
	return type && (type->type == SYM_BITFIELD || type->ctype.base_type == &int_type);
}

bool is_restricted(symbol *type)
{
	if (type && type->type == SYM_ENUM)
		type = type->ctype.base_type;
	return type && type->type == SYM_RESTRICT;
}

bool is_unsigned_type(symbol *type)
{
	type = integer_view(type);
	return type && (type->ctype.modifiers & MOD_UNSIGNED);
}

uint64_t width_mask(int bits) { return bits <= 0 || bits >= 64 ? ~uint64_t(0) : (uint64_t(1) << bits) - 1; }

// The value of a constant stored at the width of `type`, with its sign
// restored when the type is signed.
long long signed_value(uint64_t stored, symbol *type)
{
	symbol *view = integer_view(type);
	int bits = view ? view->bit_size : 0;
	stored &= width_mask(bits);
	if (bits > 0 && bits < 64 && !is_unsigned_type(view) && (stored >> (bits - 1)) & 1)
		stored |= ~width_mask(bits);
	return (long long)stored;
}

// Only keywords of attribute lists may follow here; whatever they say
// about a name that carries no type is dropped.
token *drop_attribute_lists(token *tok)
{
	decl_context ignored = {};
	return parse_attribute_lists(tok, &ignored);
}

} // namespace

// struct-or-union-or-enum-specifier =
//     keyword attributes ( identifier [ "{" body "}" attributes ] | "{" body "}" attributes )
token *parse_tagged_type(int kind, token *tok, symbol **slot, body_parser parse_body)
{
	decl_context attributes = {};
	tok = parse_attribute_lists(tok, &attributes);

	symbol *tag;
	if (is_special(tok, '{')) {
		// An anonymous tag belongs to the current block but has no name to
		// be found by, so it stays out of the scope's list.
		tag = alloc_symbol(tok->pos, kind);
		set_symbol_block_scope(tag);
	} else if (token_type_of(tok) == TOKEN_IDENT) {
		token *name = tok;
		tok = tok->next;
		tag = lookup_symbol(name->ident, NS_TAG);
		bool declares = is_special(tok, '{') || is_special(tok, ';');
		if (!tag || (scope_is_not_current_block(tag->scope) && declares)) {
			tag = alloc_symbol(name->pos, kind);
			bind_symbol(tag, name->ident, NS_TAG);
		}
		if (tag->type != kind)
			error_die(name->pos, "invalid tag applied to %s", show_typename(tag));
		if (!is_special(tok, '{')) {
			if (kind == SYM_ENUM && !tag->ctype.base_type)
				tag->ctype.base_type = &incomplete_ctype;
			*slot = tag;
			return tok;
		}
		if (tag_is_defined(tag) || is_being_defined(tag))
			error_die(name->pos, "redefinition of %s", show_typename(tag));
		tag->pos = name->pos;
		tag->flags &= ~SYMBOL_EXAMINED;
	} else {
		corvel_error(tok->pos, "expected declaration");
		*slot = &bad_ctype;
		return tok;
	}

	if (tag_nesting >= MAX_TAG_NESTING)
		error_die(tok->pos, "struct or union definitions nested too deeply");
	tags_being_defined[tag_nesting++] = tag;
	tok = parse_body(tok->next, tag);
	tag_nesting--;
	tok = expect_token_op(tok, '}', "at end of specifier");

	// Attributes after the body describe the tag itself, so their handlers
	// see it as the base type.
	attributes.ctype.base_type = tag;
	tok = parse_attribute_lists(tok, &attributes);
	add_declared_modifiers(tok->pos, &tag->ctype.modifiers, attributes.ctype.modifiers);
	append_all(attributes.ctype.contexts, &tag->ctype.contexts);
	if (attributes.ctype.alignment > tag->ctype.alignment)
		tag->ctype.alignment = attributes.ctype.alignment;
	if (attributes.ctype.address_space)
		tag->ctype.address_space = attributes.ctype.address_space;
	if (attributes.is_packed)
		tag->flags |= SYMBOL_PACKED;
	else
		tag->flags &= ~SYMBOL_PACKED;
	tag->end_position = tok->pos;

	if (kind == SYM_ENUM && !tag->ctype.base_type)
		tag->ctype.base_type = &incomplete_ctype;
	*slot = tag;
	return tok;
}

token *handle_struct_keyword(token *next, symbol *, decl_context *ctx)
{
	return parse_tagged_type(SYM_STRUCT, next, &ctx->ctype.base_type, parse_struct_member_list);
}

token *handle_union_keyword(token *next, symbol *, decl_context *ctx)
{
	return parse_tagged_type(SYM_UNION, next, &ctx->ctype.base_type, parse_union_member_list);
}

token *handle_enum_keyword(token *next, symbol *, decl_context *ctx)
{
	return parse_tagged_type(SYM_ENUM, next, &ctx->ctype.base_type, parse_enumerator_list);
}

namespace {

// The width of a bit-field member: ":" constant-expression.
token *parse_bitfield_width(token *colon, symbol *member, decl_context *ctx)
{
	symbol *declared = ctx->ctype.base_type;
	expression *width = nullptr;
	token *tok = conditional_expression(colon->next, &width);
	if (!is_integer_like(declared)) {
		corvel_error(colon->pos, "invalid bitfield specifier for type %s.",
		             show_typename(declared));
		return tok;
	}
	symbol *bitfield = alloc_symbol(colon->pos, SYM_BITFIELD);
	bitfield->ctype.base_type = declared;
	bitfield->ctype.modifiers = ctx->ctype.modifiers;
	ctx->ctype.base_type = bitfield;

	long long value = parse_hooks.integer_constant_value(width);
	position at = width ? width->pos : colon->pos;
	bool named = member->ident != nullptr;
	if (uint64_t(value) > INT_MAX || (value == 0 && named)) {
		corvel_error(at, "bitfield '%s' has invalid width (%lld)", show_ident(member->ident),
		             value);
		value = -1;
	}
	symbol *type = integer_view(declared);
	if (named && value == 1 && !(type->ctype.modifiers & MOD_UNSIGNED) && Wone_bit_signed_bitfield)
		corvel_error(at, "dubious one-bit signed bitfield");
	if (Wdefault_bitfield_sign && declared->type != SYM_ENUM &&
	    !(declared->type == SYM_NODE && declared->ctype.base_type->type == SYM_ENUM) &&
	    !(type->ctype.modifiers & (MOD_UNSIGNED | MOD_EXPLICITLY_SIGNED)))
		warning(at, "dubious bitfield without explicit `signed' or `unsigned'");
	bitfield->bit_size = int32_t(value);
	bitfield->ident = member->ident;
	bitfield->end_position = tok->pos;
	return tok;
}

// members = { static-assertion | ";" | member-declaration ";" }
token *parse_member_list(token *tok, symbol *tag)
{
	while (!is_special(tok, '}') && token_type_of(tok) != TOKEN_END_OF_INPUT &&
	       token_type_of(tok) != TOKEN_STREAM_END) {
		if (token_type_of(tok) == TOKEN_IDENT && tok->ident == built_in_ident("_Static_assert")) {
			tok = parse_static_assertion(tok, nullptr);
			continue;
		}
		if (is_special(tok, ';')) {
			tok = tok->next;
			continue;
		}
		tok = parse_member_declarators(tok, &tag->symbols);
		if (!is_special(tok, ';')) {
			corvel_error(tok->pos, "expected ; at end of declaration");
			break;
		}
		tok = tok->next;
	}
	return tok;
}

} // namespace

// member-declaration = specifiers member-declarator { "," member-declarator }
// member-declarator = declarator [ ":" constant-expression ] attributes
token *parse_member_declarators(token *tok, symbol_list *list,
                                void (*declared)(symbol *member, void *context), void *context)
{
	decl_context ctx = {};
	tok = parse_specifier_sequence(tok, &ctx);
	uint64_t symbol_modifiers = ctx.ctype.modifiers & MOD_SYMBOL_BITS;
	ctx.ctype.modifiers &= ~MOD_SYMBOL_BITS;
	const decl_context specifiers = ctx;
	for (;;) {
		symbol *member = alloc_symbol(tok->pos, SYM_NODE);
		ctx.ident_slot = &member->ident;
		tok = parse_declarator_chain(tok, &ctx);
		if (is_special(tok, ':'))
			tok = parse_bitfield_width(tok, member, &ctx);
		tok = parse_attribute_lists(tok, &ctx);
		apply_context_mode(tok->pos, &ctx);
		member->ctype = ctx.ctype;
		member->ctype.modifiers |= ctx.storage_class | symbol_modifiers;
		member->end_position = tok->pos;
		add_ptr_list(list, member);
		if (declared)
			declared(member, context);
		if (!is_special(tok, ','))
			return tok;
		tok = tok->next;
		ctx = specifiers;
	}
}

token *parse_struct_member_list(token *tok, symbol *tag)
{
	tok = parse_member_list(tok, tag);
	// Layout walks the members in order; unnamed bit-fields only pad.
	symbol *previous = nullptr;
	for (symbol *member : tag->symbols) {
		if (is_unnamed_bitfield(member))
			continue;
		if (previous)
			previous->next_member = member;
		previous = member;
	}
	return tok;
}

token *parse_union_member_list(token *tok, symbol *tag) { return parse_member_list(tok, tag); }

namespace {

// What the enumerator list has learned so far about its values.
struct enum_range {
	symbol *common;        // common type of the values; none before the first
	uint64_t max;          // largest non-negative value, compared as unsigned
	long long min;         // smallest negative value
	bool mixed_bitwise;    // a restricted value met a plain one
};

// True when a value of the type cannot be incremented within the type:
// the next enumerator would otherwise wrap around silently.
bool is_largest_value(uint64_t stored, symbol *type)
{
	uint64_t mask = width_mask(integer_view(type)->bit_size);
	uint64_t largest = is_unsigned_type(type) ? mask : mask >> 1;
	return (stored & mask) == largest;
}

// The type a value contributes: nodes (typedef names, cast types) stand for
// the type they name, so two casts to one restricted type agree; an
// enumeration stands for its base type, this enumeration for what its
// values have so far.
symbol *value_type(symbol *type, symbol *self, const enum_range &range)
{
	while (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	if (type && type->type == SYM_ENUM)
		return type == self ? range.common : type->ctype.base_type;
	return type;
}

void merge_value_type(enum_range *range, symbol *type, expression *value, token *name)
{
	if (!range->common) {
		range->common = type;
		return;
	}
	symbol *common = range->common;
	if (type == common)
		return;
	if (common == &bad_ctype || type == &bad_ctype) {
		range->common = &bad_ctype;
	} else if (is_integer_like(common) && is_integer_like(type)) {
		range->common = &int_ctype;
	} else if (is_restricted(common) != is_restricted(type)) {
		if (!range->mixed_bitwise)
			warning(value->pos, "mixed bitwiseness");
		range->mixed_bitwise = true;
	} else if (is_restricted(common) && is_restricted(type)) {
		corvel_error(value->pos, "incompatible restricted type");
		info(value->pos, "   expected: %s", show_typename(common));
		info(value->pos, "        got: %s", show_typename(type));
		range->common = &bad_ctype;
	} else {
		corvel_error(name->pos, "bad enum definition");
		range->common = &bad_ctype;
	}
}

void widen_range(enum_range *range, long long value, symbol *type)
{
	if (value >= 0 || is_unsigned_type(type)) {
		if (uint64_t(value) > range->max)
			range->max = uint64_t(value);
	} else if (value < range->min) {
		range->min = value;
	}
}

bool type_holds(symbol *type, const enum_range &range)
{
	int bits = type->bit_size;
	if (type->ctype.modifiers & MOD_UNSIGNED)
		return range.min == 0 && (bits >= 64 || range.max < (uint64_t(1) << bits));
	if (bits >= 64)
		return range.max <= uint64_t(LLONG_MAX);
	long long limit = 1LL << (bits - 1);
	return range.max < uint64_t(limit) && range.min >= -limit;
}

// The first integer type, unsigned before signed, that holds every value.
symbol *base_type_for_range(const enum_range &range)
{
	symbol *const candidates[] = { &uint_ctype, &int_ctype,    &ulong_ctype,
	                               &long_ctype, &ullong_ctype, &llong_ctype };
	for (symbol *type : candidates)
		if (type_holds(type, range))
			return type;
	return nullptr;
}

// Enumerators whose values fit int are ints, as C wants; the others take
// the enumeration's base type.
void retype_enumerators(symbol *tag, symbol *base)
{
	for (symbol *sym : tag->symbols) {
		expression *value = sym->initializer;
		if (!value || value->type != EXPR_INTEGER)
			continue;
		symbol *type = value->ctype;
		if (is_integer_like(type)) {
			long long v = signed_value(value->value, type);
			bool fits = is_unsigned_type(type) ? uint64_t(v) <= uint64_t(INT_MAX)
			                                   : v >= INT_MIN && v <= INT_MAX;
			if (fits) {
				value->ctype = &int_ctype;
				continue;
			}
		}
		symbol *old_view = integer_view(type);
		if (base != &bad_ctype && old_view && old_view->bit_size > 0 && base->bit_size > 0)
			parse_hooks.fold_constant_cast(value, base, value, old_view);
		value->ctype = base;
	}
}

// enumerator = identifier attributes [ "=" constant-expression ]
token *parse_enumerator(token *tok, symbol *tag, enum_range *range, expression **last)
{
	token *name = tok;
	tok = drop_attribute_lists(tok->next);
	expression *value = nullptr;
	symbol *type;
	long long number;
	if (is_special(tok, '=')) {
		token *start = tok->next;
		tok = conditional_expression(start, &value);
		expect_expression(value, start, tok);
		if (value) {
			number = ast_hooks.expression_value(value);
			type = value->ctype ? value->ctype : &void_ctype;
		} else {
			number = 0;
			type = &void_ctype;
			value = alloc_expression(name->pos, EXPR_INTEGER);
			value->ctype = type;
		}
	} else {
		if (*last) {
			type = (*last)->ctype;
			if (!is_integer_like(type))
				error_die(name->pos, "can't increment the last enum member");
			if (is_largest_value((*last)->value, type))
				corvel_error(name->pos, "overflow in enumeration values");
			number = signed_value((*last)->value + 1, type);
		} else {
			type = &int_ctype;
			number = 0;
		}
		value = alloc_expression(name->pos, EXPR_INTEGER);
		value->ctype = type;
		value->value = uint64_t(number) & width_mask(integer_view(type)->bit_size);
		value->const_bits = CONST_INT_EXPR | CONST_ARITH_EXPR;
	}
	*last = value;

	symbol *enumerator = alloc_symbol(name->pos, SYM_NODE);
	bind_symbol(enumerator, name->ident, NS_ORDINARY);
	enumerator->ctype.base_type = tag;
	enumerator->enumerator = 1;
	enumerator->initializer = value;
	add_ptr_list(&tag->symbols, enumerator);

	symbol *contributed = value_type(type, tag, *range);
	merge_value_type(range, contributed, value, name);
	tag->ctype.base_type = range->common;
	if (is_integer_like(range->common))
		widen_range(range, number, contributed);
	return tok;
}

} // namespace

// enumerator-list = enumerator { "," enumerator } [ "," ]
token *parse_enumerator_list(token *tok, symbol *tag)
{
	tag->flags |= SYMBOL_EXAMINED;
	tag->ctype.base_type = &int_ctype;
	if (token_type_of(tok) != TOKEN_IDENT) {
		corvel_error(tok->pos, "empty enum definition");
		tag->ctype.base_type = &bad_ctype;
		return tok;
	}
	enum_range range = {};
	expression *last = nullptr;
	while (token_type_of(tok) == TOKEN_IDENT) {
		tok = parse_enumerator(tok, tag, &range, &last);
		if (!is_special(tok, ','))
			break;
		tok = tok->next;
	}

	symbol *base = range.common;
	if (is_integer_like(base)) {
		base = base_type_for_range(range);
		if (!base) {
			corvel_error(tag->pos, "bad enum definition");
			base = &bad_ctype;
		}
	}
	tag->ctype.base_type = base;
	tag->ctype.modifiers = (tag->ctype.modifiers & ~MOD_UNSIGNED) |
	                       (base->ctype.modifiers & MOD_UNSIGNED);
	tag->flags &= ~SYMBOL_EXAMINED;
	if (!range.mixed_bitwise)
		retype_enumerators(tag, base);
	return tok;
}
