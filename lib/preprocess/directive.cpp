// #warning, #error, #pragma, #line, #ident and line markers. None of them
// changes positions: diagnostics always count the physical lines.
#include "preprocess/preprocess.h"

int handle_warning(int, token **, token *directive)
{
	warning(directive->pos, "%s", show_token_sequence(directive->next));
	return 1;
}

// An error that counts, not a fatal one: preprocessing and parsing go on.
int handle_error(int, token **, token *directive)
{
	corvel_error(directive->pos, "%s", show_token_sequence(directive->next));
	return 1;
}

// "#pragma once" alone on its line marks the file as read once. Any other
// pragma becomes one __pragma__ identifier at the start of the next line,
// which the predefined empty macro of that name normally swallows.
int handle_pragma(int nr, token **link, token *directive)
{
	token *operand = directive->next;
	if (token_type_of(operand) == TOKEN_IDENT && operand->ident == &once_ident &&
	    operand->next == &eof_token_entry) {
		input_streams[nr].once = 1;
		return 1;
	}
	directive->ident = &pragma_ident;
	directive->pos.newline = 1;
	directive->pos.whitespace = 1;
	directive->pos.column = 1;
	directive->next = *link;
	*link = directive;
	return 0;
}

int handle_line(int, token **, token *)
{
	return 1;
}

int handle_ident(int, token **, token *)
{
	return 1;
}
