// The conditional directives, the evaluation of #if expressions, and the
// include-guard detection that rides on #ifndef and #endif.
//
// Each stream keeps its own stack of open conditionals (the directive tokens
// themselves, retyped), so a conditional must close in the file that opened
// it; false_nesting counts the skipped levels around the current point.
#include "preprocess/preprocess.h"

preprocess_hook_table preprocess_hooks;

// The texts that replace a name tested by defined.
static const char *const replace_with_bool[2] = { "0", "1" };

static void free_tokens(token *t)
{
	while (t != &eof_token_entry) {
		token *next = t->next;
		__free_token(t);
		t = next;
	}
}

// A name is defined when its visible macro-or-undef record is a macro.
// Testing it counts as a use of the macro in this file.
static bool test_defined(ident *id)
{
	symbol *sym = lookup_symbol(id, NS_MACRO | NS_UNDEF);
	if (!sym || sym->ns != NS_MACRO)
		return false;
	sym->used_in = file_scope;
	return true;
}

static void give_up_guard(stream *s)
{
	s->outside_guard = 1;
	s->guard_macro = nullptr;
	s->guard_ifndef = nullptr;
}

// At #elif, #else and #endif: when the group being closed is the guard's,
// the guard stands if something was seen inside it, and an empty guard
// group is no guard.
static void close_guard_group(stream *s)
{
	if (s->guard_ifndef != s->cond_stack)
		return;
	s->guard_ifndef = nullptr;
	if (s->outside_guard == 1) {
		if (s->guard_macro)
			s->outside_guard = 0;
	} else {
		s->guard_macro = nullptr;
	}
}

// An #ifndef that comes first in the file proposes its name as the guard;
// the same name again right after the guard's #endif reopens it.
static void detect_guard(stream *s, token *directive, ident *name)
{
	if (s->outside_guard || s->guard_ifndef)
		return;
	if (!s->guard_macro) {
		s->guard_ifndef = directive;
		s->guard_macro = name;
	} else if (s->guard_macro == name) {
		s->guard_ifndef = directive;
		s->outside_guard = 1;
	}
}

// Pushes the directive as a new conditional whose first group is taken or
// not; the rest of its line goes back to the allocator.
static int open_conditional(int nr, token *directive, bool taken)
{
	stream *s = &input_streams[nr];
	free_tokens(directive->next);
	directive->pos.type = false_nesting ? TOKEN_COND_SKIPPED : TOKEN_COND_ACTIVE;
	directive->next = s->cond_stack;
	s->cond_stack = directive;
	if (false_nesting || !taken)
		false_nesting++;
	return 0;
}

// The operand of #ifdef and #ifndef; none after reporting a missing one.
static ident *conditional_operand(int nr, token *directive)
{
	token *operand = directive->next;
	if (token_type_of(operand) == TOKEN_IDENT)
		return operand->ident;
	mark_outside_guard(nr);
	if (!false_nesting)
		corvel_error(directive->pos, "expected preprocessor identifier");
	return nullptr;
}

int handle_ifdef(int nr, token **, token *directive)
{
	ident *name = conditional_operand(nr, directive);
	return open_conditional(nr, directive, name && test_defined(name));
}

int handle_ifndef(int nr, token **, token *directive)
{
	if (token_type_of(directive->next) == TOKEN_IDENT)
		detect_guard(&input_streams[nr], directive, directive->next->ident);
	ident *name = conditional_operand(nr, directive);
	return open_conditional(nr, directive, name && !test_defined(name));
}

int handle_if(int nr, token **, token *directive)
{
	bool taken = !false_nesting && expression_value(&directive->next);
	mark_outside_guard(nr);
	return open_conditional(nr, directive, taken);
}

int handle_elif(int nr, token **, token *directive)
{
	stream *s = &input_streams[nr];
	close_guard_group(s);
	token *top = s->cond_stack;
	if (!top) {
		give_up_guard(s);
		corvel_error(directive->pos, "unmatched #elif within stream");
		return 1;
	}
	if (token_type_of(top) == TOKEN_COND_ELSE) {
		give_up_guard(s);
		corvel_error(directive->pos, "#elif after #else");
		if (!false_nesting)
			false_nesting = 1;
		return 1;
	}
	mark_outside_guard(nr);
	if (token_type_of(top) != TOKEN_COND_ACTIVE)
		return 1;
	if (false_nesting) {
		// No group taken yet: this one decides.
		false_nesting = 0;
		if (!expression_value(&directive->next))
			false_nesting = 1;
	} else {
		// The previous group was taken: no later group may be.
		false_nesting = 1;
		top->pos.type = TOKEN_COND_SKIPPED;
	}
	return 1;
}

int handle_else(int nr, token **, token *directive)
{
	stream *s = &input_streams[nr];
	close_guard_group(s);
	token *top = s->cond_stack;
	if (!top) {
		give_up_guard(s);
		corvel_error(directive->pos, "unmatched #else within stream");
		return 1;
	}
	if (token_type_of(top) == TOKEN_COND_ELSE) {
		give_up_guard(s);
		corvel_error(directive->pos, "#else after #else");
	}
	if (!false_nesting)
		false_nesting = 1;
	else if (token_type_of(top) == TOKEN_COND_ACTIVE)
		false_nesting = 0;
	top->pos.type = TOKEN_COND_ELSE;
	return 1;
}

int handle_endif(int nr, token **, token *directive)
{
	stream *s = &input_streams[nr];
	close_guard_group(s);
	token *top = s->cond_stack;
	if (!top) {
		give_up_guard(s);
		corvel_error(directive->pos, "unmatched #endif in stream");
		return 1;
	}
	if (false_nesting)
		false_nesting--;
	s->cond_stack = top->next;
	__free_token(top);
	return 1;
}

// The token after defined, or after "defined (", becomes the number 1 or 0
// and takes the place of defined, so that defined and "(" leave the chain.
static void replace_by_test(token **defined_link, token *t, bool value)
{
	t->pos.type = TOKEN_NUMBER;
	t->number_text = replace_with_bool[value];
	*defined_link = t;
}

// Resolves defined, expands macros and turns the names left over into
// zeros; states: 0 plain, 1 after defined, 2 after "defined (", 3 after
// "defined ( name".
static void prepare_expression(token **link)
{
	int state = 0;
	token **defined_link = nullptr;
	while (*link != &eof_token_entry) {
		token *t = *link;
		if (token_type_of(t) == TOKEN_UNTAINT) {
			t->ident->flags &= ~IDENT_TAINTED;
			*link = t->next;
			continue;
		}
		bool is_ident = token_type_of(t) == TOKEN_IDENT;
		switch (state) {
		case 0:
			if (is_ident && t->ident == &defined_ident) {
				defined_link = link;
				state = 1;
			} else if (is_ident) {
				if (!expand_identifier(link))
					continue;
				if (token_type_of(t) == TOKEN_IDENT)
					t->pos.type = TOKEN_ZERO_IDENT;
			}
			break;
		case 1:
			if (is_ident) {
				replace_by_test(defined_link, t, test_defined(t->ident));
				state = 0;
			} else if (token_type_of(t) == TOKEN_SPECIAL && t->special == '(') {
				state = 2;
			} else {
				corvel_error(t->pos, "expected preprocessor identifier");
				replace_by_test(defined_link, t, false);
				state = 0;
			}
			break;
		case 2:
			if (is_ident) {
				replace_by_test(defined_link, t, test_defined(t->ident));
				state = 3;
			} else {
				corvel_error(t->pos, "expected preprocessor identifier");
				replace_by_test(defined_link, t, false);
				state = 0;
			}
			break;
		case 3:
			if (token_type_of(t) != TOKEN_SPECIAL || t->special != ')')
				corvel_error(t->pos, "missing ')' after \"defined\"");
			*link = t->next;
			state = 0;
			continue;
		}
		link = &t->next;
	}
}

int expression_value(token **link)
{
	prepare_expression(link);
	expression *expr = nullptr;
	token *end = preprocess_hooks.conditional_expression(*link, &expr);
	if (end != &eof_token_entry)
		corvel_error(end->pos, "garbage at end: %s", show_token_sequence(end));
	return ast_hooks.expression_value(expr) != 0;
}
