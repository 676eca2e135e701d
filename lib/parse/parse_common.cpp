// Pieces of the declaration parser that every parser level relies on: the
// expect step, its error token, the integer types by size, and the hooks
// by which the parser reaches the checker.
#include "parse/parse.h"

token error_token = { { TOKEN_SILENT_ERROR, 0, 0, 0, 0, 0, 0 }, nullptr, { nullptr } };

// A missing token is reported once, at the token found instead; the caller
// goes on from error_token, whose successor is that token, and any message
// at error_token itself stays silent.
token *expect_token_op(token *tok, int op, const char *message)
{
	if (token_type_of(tok) == TOKEN_SPECIAL && tok->special == op)
		return tok->next;
	if (tok != &error_token) {
		error_token.next = tok;
		corvel_error(tok->pos, "Expected %s %s", show_special(op), message);
		corvel_error(tok->pos, "got %s", show_token(tok));
	}
	if (op == ';') {
		if (tok == &error_token)
			tok = tok->next;
		while (token_type_of(tok) != TOKEN_END_OF_INPUT &&
		       !(token_type_of(tok) == TOKEN_SPECIAL && tok->special == ';'))
			tok = tok->next;
		return tok;
	}
	return &error_token;
}

// The checker takes an empty operand for one whose fault was already
// reported, so an operand the input left out must be reported here.
void expect_expression(const expression *expr, token *start, token *end)
{
	if (!expr && end == start)
		corvel_error(start->pos, "expression expected before '%s'", show_token(start));
}

void expect_type_name(symbol *type, token *start, token *end)
{
	if (end != start)
		return;
	corvel_error(start->pos, "type name expected before '%s'", show_token(start));
	if (type)
		type->ctype.base_type = &bad_ctype;
}

// Integer types by size, from char (-2) to __int128 (3): plain, then unsigned.
static symbol *const integer_types[2][6] = {
	// char        short          int          long          long long      __int128
	{ &char_ctype, &short_ctype, &int_ctype, &long_ctype, &llong_ctype, &int128_ctype },
	{ &uchar_ctype, &ushort_ctype, &uint_ctype, &ulong_ctype, &ullong_ctype, &uint128_ctype },
};

symbol *integer_ctype_for_rank(int size, bool is_unsigned)
{
	return integer_types[is_unsigned][size + 2];
}

parse_hook_table parse_hooks;
