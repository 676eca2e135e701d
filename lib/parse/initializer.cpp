// Initializers as they are written, and static assertions. A braced list
// becomes an EXPR_INIT_LIST of values and designator chains; matching it
// against the declared type is left to the initializer checks.
#include <climits>

#include "parse/parse.h"

namespace {

// {0}: the universal zero initializer, which no later check should
// complain about.
bool is_brace_zero(const token *tok)
{
	return token_type_of(tok) == TOKEN_NUMBER && tok->number_text[0] == '0' &&
	       tok->number_text[1] == '\0' && is_special(tok->next, '}');
}

// The designator fields are 32 bits wide; a larger index is refused
// rather than cut down to some other element.
int32_t designator_index(expression *expr, bool *fits)
{
	long long value = parse_hooks.integer_constant_value(expr);
	if (value < INT32_MIN || value > INT32_MAX) {
		corvel_error(expr->pos, "index out of range");
		*fits = false;
		return 0;
	}
	return int32_t(value);
}

// "[" constant-expression [ "..." constant-expression ] "]"
// Returns the token where the run stops; *slot stays empty when the index
// is missing.
token *index_designator(token *open, expression **slot, bool *fits)
{
	expression *first = nullptr;
	token *tok = conditional_expression(open->next, &first);
	if (!first) {
		corvel_error(tok->pos, "Expected constant expression");
		*slot = nullptr;
		return tok;
	}
	expression *last = first;
	bool range = false;
	if (is_special(tok, SPECIAL_ELLIPSIS)) {
		range = true;
		tok = conditional_expression(tok->next, &last);
	}
	expression *desig = alloc_expression(first->pos, EXPR_INDEX_DESIG);
	desig->index_first = designator_index(first, fits);
	desig->index_last = range ? (last ? designator_index(last, fits) : 0) : desig->index_first;
	if (range && (desig->index_first < 0 || desig->index_last < desig->index_first))
		warning(desig->pos, "nonsense array initializer index range");
	*slot = desig;
	return expect_token_op(tok, ']', "at end of initializer index");
}

// designation = { "[" index "]" | "." identifier } "="
// The chain hangs from *entry; *value_slot is the innermost init slot.
token *parse_designators(token *tok, expression **entry, expression ***value_slot, bool *fits)
{
	expression **slot = entry;
	int count = 0;
	bool member = false;
	while (token_type_of(tok) == TOKEN_SPECIAL) {
		expression *desig = nullptr;
		if (is_special(tok, '[')) {
			tok = index_designator(tok, &desig, fits);
			if (!desig)
				break;
			*slot = desig;
			slot = &desig->index_init;
		} else if (is_special(tok, '.') && token_type_of(tok->next) == TOKEN_IDENT) {
			desig = alloc_expression(tok->pos, EXPR_FIELD_DESIG);
			desig->field_ident = tok->next->ident;
			tok = tok->next->next;
			*slot = desig;
			slot = &desig->field_init;
			member = true;
		} else {
			break;
		}
		count++;
	}
	if (member || count > 1) {
		tok = expect_token_op(tok, '=', "at end of initializer index");
	} else if (count == 1) {
		if (is_special(tok, '='))
			tok = tok->next;
		else
			warning(tok->pos, "obsolete array initializer, use C99 syntax");
	}
	*value_slot = slot;
	return tok;
}

// entry = identifier ":" initializer | [ designation ] initializer
// Returns the token after the entry. *has_value is false when the entry
// has no value, which ends the list; *entry stays empty then, and also
// when the entry was refused after its error was reported.
token *initializer_entry(token *tok, expression **entry, bool *has_value)
{
	*entry = nullptr;
	*has_value = false;
	if (token_type_of(tok) == TOKEN_IDENT && is_special(tok->next, ':')) {
		expression *desig = alloc_expression(tok->pos, EXPR_FIELD_DESIG);
		desig->field_ident = tok->ident;
		if (Wold_initializer)
			warning(tok->pos, "obsolete struct initializer, use C99 syntax");
		tok = parse_initializer_value(&desig->field_init, tok->next->next);
		*has_value = desig->field_init != nullptr;
		if (*has_value)
			*entry = desig;
		return tok;
	}
	expression *chain = nullptr;
	expression **value_slot = nullptr;
	bool fits = true;
	tok = parse_designators(tok, &chain, &value_slot, &fits);
	tok = parse_initializer_value(value_slot, tok);
	// A chain without a value, or with an index already reported as out of
	// range, stays out of the list.
	*has_value = *value_slot != nullptr;
	if (*has_value && fits)
		*entry = chain;
	return tok;
}

// initializer-list = "{" [ entry { "," entry } [ "," ] ] "}"
token *initializer_list(token *open, expression **slot)
{
	if (parse_nesting >= MAX_EXPRESSION_DEPTH)
		error_die(open->pos, "initializer nested too deeply");
	parse_nesting++;
	reach_level(open, parse_nesting + parse_chain, "initializer");

	expression *list = alloc_expression(open->pos, EXPR_INIT_LIST);
	*slot = list;
	token *tok = open->next;
	if (!Wuniversal_initializer && is_brace_zero(tok))
		list->brace_zero = 1;
	for (;;) {
		expression *entry = nullptr;
		bool has_value;
		tok = initializer_entry(tok, &entry, &has_value);
		if (!has_value)
			break;
		if (entry)
			add_ptr_list(&list->entries, entry);
		if (!is_special(tok, ','))
			break;
		tok = tok->next;
	}
	parse_nesting--;
	return expect_token_op(tok, '}', "at end of initializer");
}

} // namespace

// initializer = assignment-expression | initializer-list
token *parse_initializer_value(expression **slot, token *tok)
{
	if (!is_special(tok, '{'))
		return assignment_expression(tok, slot);
	return initializer_list(tok, slot);
}

// static-assertion = "_Static_assert" "(" constant-expression [ "," string-literal ] ")" ";"
token *parse_static_assertion(token *keyword, symbol_list *, void (*)(symbol *))
{
	token *tok = expect_token_op(keyword->next, '(', "after _Static_assert");
	expression *condition = nullptr;
	tok = conditional_expression(tok, &condition);
	if (!condition)
		corvel_error(tok->pos, "Expected constant expression");
	expression *message = nullptr;
	if (is_special(tok, ',')) {
		tok = string_expression(tok->next, &message, "_Static_assert()");
		if (!message)
			condition = nullptr;
	}
	tok = expect_token_op(tok, ')', "after diagnostic message in _Static_assert");
	tok = expect_token_op(tok, ';', "after _Static_assert()");
	if (!condition)
		return tok;
	long long value = parse_hooks.integer_constant_value(condition);
	if (value == 0 && condition->type == EXPR_INTEGER) {
		// The message's bytes are passed as an argument, never used as a format.
		const char *text = message ? message->string->data : "";
		corvel_error(condition->pos, "static assertion failed%s%s", message ? ": " : "", text);
	}
	return tok;
}
