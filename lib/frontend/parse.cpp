// External declarations: the entry of the parser for one top-level
// construct, called by the driver until the end of the input.
#include "frontend.h"

// external-declaration = top-level-keyword-construct | declaration | function-definition
//
// Top-level keywords (asm, _Static_assert) carry their own handler. Plain
// declarations need the declaration-specifier parser, which is not part of
// the library yet: reaching one is an internal fault, not a silent skip.
token *external_declaration(token *tok, symbol_list *list, void (*validate)(symbol *))
{
	if (token_type_of(tok) == TOKEN_IDENT && (tok->ident->flags & IDENT_KEYWORD)) {
		symbol *keyword = lookup_symbol(tok->ident, NS_KEYWORD);
		if (keyword && keyword->hooks && keyword->hooks->toplevel_handler)
			return keyword->hooks->toplevel_handler(tok, list, validate);
	}
	assertion_failed(__FILE__, __LINE__,
	                 "struct token *external_declaration(struct token *, struct symbol_list **, "
	                 "validate_decl_t)",
	                 "declaration parser");
}
