// GNU attribute lists and the mode attribute. Each attribute name is a
// keyword symbol whose hook record carries its handler; a handler changes
// the declaration context that its caller later turns into a type or a
// symbol. The checker's own attributes (address spaces, noderef, bitwise,
// force, context, ...) live here beside the compiler attributes that are
// only skipped.
#include <cstdio>

#include "parse/parse.h"

namespace {

// An argument that nobody reads: "(" expression ")", skipped whole. An
// empty pair of parentheses is skipped too, without asking for an
// expression that the attribute never needed.
token *skip_attribute_argument(token *tok)
{
	if (!is_special(tok, '('))
		return tok;
	if (is_special(tok->next, ')'))
		return tok->next->next;
	expression *ignored = nullptr;
	return paren_expression(tok, &ignored, "in attribute");
}

// The attribute's keyword symbol, when the name has a handler.
symbol *attribute_keyword(const token *tok)
{
	if (!(tok->ident->flags & IDENT_KEYWORD))
		return nullptr;
	symbol *sym = lookup_symbol(tok->ident, NS_KEYWORD);
	if (sym && sym->hooks && sym->hooks->attribute_handler)
		return sym;
	return nullptr;
}

bool is_power_of_two(uint64_t value) { return (value & (value - 1)) == 0; }

} // namespace

// attribute-list = "__attribute__" "(" "(" [ attribute { "," attribute } ] ")" ")"
// attribute = identifier [ "(" arguments ")" ]
token *parse_attribute_list(token *tok, symbol *, decl_context *ctx)
{
	tok = expect_token_op(tok, '(', "after attribute");
	tok = expect_token_op(tok, '(', "after attribute");
	while (token_type_of(tok) == TOKEN_IDENT) {
		if (symbol *attr = attribute_keyword(tok)) {
			tok = attr->hooks->attribute_handler(tok->next, attr, ctx);
		} else {
			if (Wunknown_attribute)
				warning(tok->pos, "unknown attribute '%s'", show_ident(tok->ident));
			tok = skip_attribute_argument(tok->next);
		}
		if (!is_special(tok, ','))
			break;
		tok = tok->next;
	}
	tok = expect_token_op(tok, ')', "after attribute");
	return expect_token_op(tok, ')', "after attribute");
}

// packed: byte alignment, unless an alignment was already asked for.
token *handle_packed_attribute(token *next, symbol *, decl_context *ctx)
{
	if (!ctx->ctype.alignment) {
		ctx->ctype.alignment = 1;
		ctx->is_packed = 1;
	}
	return next;
}

// aligned [ "(" constant-expression ")" ]
token *handle_aligned_attribute(token *next, symbol *, decl_context *ctx)
{
	uint64_t alignment = max_alignment;
	if (is_special(next, '(')) {
		expression *expr = nullptr;
		next = paren_expression(next, &expr, "in attribute");
		alignment = uint64_t(ast_hooks.expression_value(expr));
	}
	if (!is_power_of_two(alignment)) {
		warning(next->pos, "I don't like non-power-of-2 alignments");
		return next;
	}
	if (alignment > ctx->ctype.alignment)
		ctx->ctype.alignment = alignment;
	return next;
}

// nocast, noderef, safe, unused, externally_visible: the keyword's bit.
token *handle_modifier_attribute(token *next, symbol *attribute, decl_context *ctx)
{
	add_declared_modifiers(next->pos, &ctx->ctype.modifiers, attribute->ctype.modifiers);
	return next;
}

token *handle_force_attribute(token *next, symbol *, decl_context *ctx)
{
	ctx->is_forced = 1;
	return next;
}

// The specifier loop turns MOD_BITWISE into a restricted type; without
// -Wbitwise the attribute means nothing.
token *handle_bitwise_attribute(token *next, symbol *attribute, decl_context *ctx)
{
	if (Wbitwise)
		add_declared_modifiers(next->pos, &ctx->ctype.modifiers, attribute->ctype.modifiers);
	return next;
}

// address_space "(" ( identifier | number ) ")"
token *handle_address_space_attribute(token *next, symbol *, decl_context *ctx)
{
	token *tok = expect_token_op(next, '(', "after address_space attribute");
	ident *name = nullptr;
	if (token_type_of(tok) == TOKEN_IDENT) {
		name = tok->ident;
		tok = tok->next;
	} else if (token_type_of(tok) == TOKEN_NUMBER) {
		expression *expr = nullptr;
		position pos = tok->pos;
		tok = primary_expression(tok, &expr);
		if (expr && expr->type == EXPR_INTEGER) {
			if (expr->value) {
				char text[32];
				snprintf(text, sizeof text, "<asn:%d>", int(expr->value));
				name = built_in_ident(text);
			}
		} else {
			warning(pos, "invalid address space name");
		}
	} else {
		warning(tok->pos, "invalid address space name");
		tok = tok->next;
	}
	if (name && Waddress_space) {
		if (ctx->ctype.address_space)
			corvel_error(next->pos, "multiple address spaces given: %s & %s",
			             show_ident(ctx->ctype.address_space), show_ident(name));
		ctx->ctype.address_space = name;
	}
	return expect_token_op(tok, ')', "after address_space attribute");
}

token *handle_designated_init_attribute(token *next, symbol *, decl_context *ctx)
{
	symbol *type = ctx->ctype.base_type;
	if (type && type->type == SYM_STRUCT)
		type->flags |= SYMBOL_DESIGNATED_INIT;
	else
		warning(next->pos, "attribute designated_init applied to non-structure type");
	return next;
}

token *handle_transparent_union_attribute(token *next, symbol *, decl_context *ctx)
{
	if (Wtransparent_union)
		warning(next->pos, "attribute __transparent_union__");
	symbol *type = ctx->ctype.base_type;
	if (type && type->type == SYM_UNION)
		type->flags |= SYMBOL_TRANSPARENT_UNION;
	else
		warning(next->pos, "attribute __transparent_union__ applied to non-union type");
	return next;
}

// noreturn, pure, const, gnu_inline: they describe the function, not its
// type, so they wait in function_modifiers for the parameter list.
token *handle_function_attribute(token *next, symbol *attribute, decl_context *ctx)
{
	add_declared_modifiers(next->pos, &ctx->function_modifiers, attribute->ctype.modifiers);
	return next;
}

// mode "(" mode-name ")"
token *handle_mode_attribute(token *next, symbol *, decl_context *ctx)
{
	token *tok = expect_token_op(next, '(', "after mode attribute");
	if (token_type_of(tok) == TOKEN_IDENT) {
		symbol *mode = lookup_symbol(tok->ident, NS_KEYWORD);
		if (mode && mode->hooks && (mode->hooks->role_bits & ROLE_MODE))
			ctx->mode_hooks = mode->hooks;
		else
			corvel_error(tok->pos, "unknown mode attribute %s", show_ident(tok->ident));
		tok = tok->next;
	} else {
		corvel_error(tok->pos, "expect attribute mode symbol\n");
	}
	return expect_token_op(tok, ')', "after mode attribute");
}

// context "(" [ expression "," ] in "," out ")"
token *handle_context_attribute(token *next, symbol *, decl_context *ctx)
{
	context *record = new_context_record();
	add_ptr_list(&ctx->ctype.contexts, record);
	expression *first = nullptr, *second = nullptr, *third = nullptr;
	token *tok = expect_token_op(next, '(', "after context attribute");
	tok = conditional_expression(tok, &first);
	tok = expect_token_op(tok, ',', "after context 1st argument");
	tok = conditional_expression(tok, &second);
	if (is_special(tok, ')')) {
		record->in = int32_t(ast_hooks.expression_value(first));
		record->out = int32_t(ast_hooks.expression_value(second));
		return tok->next;
	}
	if (!is_special(tok, ','))
		return expect_token_op(tok, ')', "after context 2nd argument");
	tok = conditional_expression(tok->next, &third);
	record->expression = first;
	record->in = int32_t(ast_hooks.expression_value(second));
	record->out = int32_t(ast_hooks.expression_value(third));
	return expect_token_op(tok, ')', "after context 3rd argument");
}

// A compiler attribute with no meaning here: skip it and its argument.
token *skip_ignored_attribute(token *next, symbol *, decl_context *)
{
	return skip_attribute_argument(next);
}

// Mode hooks: the integer type of a machine mode, chosen by the
// signedness of the type it is applied to; none for a type that is not an
// integer type.
namespace {

struct mode_types {
	symbol *signed_type;
	symbol *unsigned_type;
};

symbol *apply_mode(symbol *type, mode_types choice)
{
	if (!type || type->ctype.base_type != &int_type)
		return nullptr;
	return (type->ctype.modifiers & MOD_UNSIGNED) ? choice.unsigned_type : choice.signed_type;
}

} // namespace

symbol *mode_qi_ctype(symbol *type)
{
	// Plain char keeps its own identity: it is neither signed nor unsigned char.
	if (type == &char_ctype)
		return type;
	return apply_mode(type, { &schar_ctype, &uchar_ctype });
}

symbol *mode_hi_ctype(symbol *type) { return apply_mode(type, { &sshort_ctype, &ushort_ctype }); }
symbol *mode_si_ctype(symbol *type) { return apply_mode(type, { &sint_ctype, &uint_ctype }); }
symbol *mode_di_ctype(symbol *type) { return apply_mode(type, { &sllong_ctype, &ullong_ctype }); }
symbol *mode_ti_ctype(symbol *type) { return apply_mode(type, { &sint128_ctype, &uint128_ctype }); }
symbol *mode_pointer_ctype(symbol *type) { return apply_mode(type, { intptr_ctype, uintptr_ctype }); }
symbol *mode_word_ctype(symbol *type) { return apply_mode(type, { &slong_ctype, &ulong_ctype }); }
