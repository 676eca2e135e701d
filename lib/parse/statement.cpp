// Statements of function bodies and statement expressions. Statement
// keywords reach their handlers through the statement_handler of their
// keyword symbols. The jump targets of return, break, continue and the
// case labels are node symbols bound in NS_JUMP_TARGET in the block scope
// of the construct that owns them, so the innermost one is found by
// ordinary lookup.
#include "parse/parse.h"

namespace {

bool is_ident(const token *tok, const ident *id)
{
	return token_type_of(tok) == TOKEN_IDENT && tok->ident == id;
}

// Labels belong to a function body: outside one (a statement expression
// or asm goto in a file-scope initializer) there is no label scope of a
// function and no list to keep them in.
bool inside_function_body() { return current_function && function_symbol_list; }

// Jump targets and case symbols made outside a function body stay in the
// tree and their block scope only.
void add_function_symbol(symbol *sym)
{
	if (function_symbol_list)
		add_ptr_list(function_symbol_list, sym);
}

symbol *bind_jump_target(position pos, ident *id)
{
	symbol *sym = alloc_symbol(pos, SYM_NODE);
	bind_symbol(sym, id, NS_JUMP_TARGET);
	add_function_symbol(sym);
	return sym;
}

symbol *make_label(token *tok, scope *where)
{
	symbol *label = alloc_symbol(tok->pos, SYM_LABEL);
	attach_symbol_to_ident(label, tok->ident, NS_LABEL, where);
	add_function_symbol(label);
	return label;
}

void mark_not_linearizable()
{
	if (current_function)
		current_function->flags |= SYMBOL_NOT_LINEARIZABLE;
}

void report_label_outside(symbol *label, position use)
{
	corvel_error(use, "label '%s' used outside statement expression", show_ident(label->ident));
	info(label->statement->pos, "   label '%s' defined here", show_ident(label->ident));
	mark_not_linearizable();
}

// Block-local (__label__) labels get, when their block ends, the unused
// check that a label scope gives its labels.
void check_local_labels(symbol_list labels)
{
	for (symbol *sym : labels) {
		if (sym->statement && !sym->used && !(sym->label_modifiers & MOD_UNUSED))
			warning(sym->pos, "unused label '%s'", show_ident(sym->ident));
	}
}

// Finds the visible label without counting the lookup as a use: defining
// a label does not use it.
symbol *visible_label(const ident *id)
{
	for (symbol *sym = id->symbols; sym; sym = skip_ordinary_run(sym))
		if (sym->ns & NS_LABEL)
			return sym;
	return nullptr;
}

statement *expression_statement(expression *expr)
{
	statement *stmt = new_statement(expr->pos, STMT_EXPRESSION);
	stmt->expression = expr;
	return stmt;
}

token *parse_chained_statement(token *tok, statement **slot);

// labeled-statement = identifier ":" attribute-list* statement
token *labeled_statement(token *tok, statement **slot)
{
	statement *stmt = *slot;
	token *name = tok;
	symbol *label = lookup_or_make_label(name, false);
	decl_context scratch = {};
	tok = parse_attribute_lists(name->next->next, &scratch);
	if (!label)
		return parse_chained_statement(tok, slot);
	if (label->statement) {
		corvel_error(name->pos, "label '%s' redefined", show_ident(label->ident));
		return parse_chained_statement(tok, slot);
	}
	label->label_modifiers = scratch.ctype.modifiers;
	stmt->type = STMT_LABEL;
	stmt->label_symbol = label;
	stmt->label_def_scope = label_scope;
	label->statement = stmt;
	if (label->label_use_scope && !scope_is_visible_from(label_scope, label->label_use_scope))
		report_label_outside(label, label->label_use_pos);
	if (is_special(tok, '}')) {
		// The labelled statement is an empty one, so that no later walk meets
		// a missing statement.
		warning(tok->pos, "statement expected after label");
		stmt->label_statement = new_statement(tok->pos, STMT_EMPTY);
		return tok;
	}
	return parse_chained_statement(tok, &stmt->label_statement);
}

// compound-statement = "{" block-items "}"
token *compound_statement(token *tok, statement *stmt)
{
	stmt->type = STMT_COMPOUND;
	push_block_scope();
	tok = parse_block_items(tok->next, &stmt->statements);
	pop_block_scope();
	return expect_token_op(tok, '}', "at end of compound statement");
}

token *statement_by_kind(token *tok, statement **slot)
{
	statement *stmt = *slot;
	if (token_type_of(tok) == TOKEN_IDENT) {
		if (tok->ident->flags & IDENT_KEYWORD) {
			symbol *keyword = lookup_symbol(tok->ident, NS_KEYWORD);
			if (keyword && keyword->hooks && keyword->hooks->statement_handler)
				return keyword->hooks->statement_handler(tok, stmt);
		}
		if (is_special(tok->next, ':'))
			return labeled_statement(tok, slot);
	}
	if (is_special(tok, '{'))
		return compound_statement(tok, stmt);
	// expression-statement = expression? ";"
	stmt->type = STMT_EXPRESSION;
	tok = parse_expression(tok, &stmt->expression);
	return expect_token_op(tok, ';', "at end of statement");
}

// __label__ identifier ("," identifier)* ";"
token *local_label_declaration(token *tok, symbol_list *labels)
{
	tok = tok->next;
	while (token_type_of(tok) == TOKEN_IDENT) {
		if (inside_function_body())
			add_ptr_list(labels, make_label(tok, block_scope));
		else
			corvel_error(tok->pos, "label outside of function");
		tok = tok->next;
		if (!is_special(tok, ','))
			break;
		tok = tok->next;
	}
	return expect_token_op(tok, ';', "at end of label declaration");
}

// The colon sections of an asm statement.
token *asm_clobbers(token *tok, statement *stmt)
{
	do {
		expression *clobber = nullptr;
		tok = primary_expression(tok->next, &clobber);
		if (clobber)
			add_ptr_list(&stmt->asm_clobbers, clobber);
	} while (is_special(tok, ','));
	return tok;
}

token *asm_labels(token *tok, statement *stmt)
{
	tok = tok->next;
	while (token_type_of(tok) == TOKEN_IDENT) {
		if (symbol *label = lookup_or_make_label(tok, true))
			add_ptr_list(&stmt->asm_labels, label);
		tok = tok->next;
		if (!is_special(tok, ','))
			break;
		tok = tok->next;
	}
	return tok;
}

} // namespace

void check_statement_level(const token *tok)
{
	if (parse_nesting > MAX_STATEMENT_DEPTH)
		error_die(tok->pos, "statement too deeply nested");
	reach_level(tok, parse_nesting + parse_chain, "statement");
}

namespace {

// One statement a level further down the tree; `counter` is parse_nesting
// for a nested statement and parse_chain for the next link of a chain.
// Every walk over the tree recurses through both.
token *statement_below(token *tok, statement **slot, int *counter)
{
	*slot = new_statement(tok->pos, STMT_EMPTY);
	++*counter;
	check_statement_level(tok);
	tok = statement_by_kind(tok, slot);
	--*counter;
	return tok;
}

// The arm after `else` and the statement after a label: generated code
// chains them by the thousand (else-if ladders, stacks of case labels), so
// they count towards the height of the tree but do not nest.
token *parse_chained_statement(token *tok, statement **slot)
{
	return statement_below(tok, slot, &parse_chain);
}

} // namespace

// statement = labeled-statement | compound-statement | keyword-statement
//           | expression-statement
token *parse_one_statement(token *tok, statement **slot)
{
	return statement_below(tok, slot, &parse_nesting);
}

// block-items = ("__label__" identifier-list ";")* (declaration | statement)*
token *parse_block_items(token *tok, statement_list *list)
{
	symbol_list local_labels = {};
	while (is_ident(tok, &__label___ident))
		tok = local_label_declaration(tok, &local_labels);
	bool after_statement = false;
	while (token_type_of(tok) != TOKEN_END_OF_INPUT && !is_special(tok, '}')) {
		if (is_ident(tok, &_Static_assert_ident)) {
			tok = parse_static_assertion(tok, nullptr, nullptr);
			continue;
		}
		if (token_names_type(tok)) {
			if (after_statement && Wdeclaration_after_statement > 0)
				warning(tok->pos, "mixing declarations and code");
			statement *decl = new_statement(tok->pos, STMT_DECLARATION);
			tok = external_declaration(tok, &decl->declarations, nullptr);
			add_ptr_list(list, decl);
			after_statement = false;
			continue;
		}
		statement *stmt = nullptr;
		tok = parse_one_statement(tok, &stmt);
		add_ptr_list(list, stmt);
		after_statement = true;
	}
	// The block ends here for every caller; its local labels end with it.
	check_local_labels(local_labels);
	return tok;
}

token *parse_statement_expression_body(token *tok, statement *stmt)
{
	stmt->type = STMT_COMPOUND;
	push_block_scope();
	tok = parse_block_items(tok, &stmt->statements);
	pop_block_scope();
	return tok;
}

// if-statement = "if" "(" expression ")" statement ("else" statement)?
token *handle_if_keyword(token *keyword, statement *stmt)
{
	stmt->type = STMT_IF;
	token *tok = paren_expression(keyword->next, &stmt->if_condition, "after if");
	tok = parse_one_statement(tok, &stmt->then_statement);
	if (is_ident(tok, &else_ident))
		tok = parse_chained_statement(tok->next, &stmt->else_statement);
	return tok;
}

// return-statement = "return" expression? ";"
token *handle_return_keyword(token *keyword, statement *stmt)
{
	symbol *target = lookup_symbol(&return_ident, NS_JUMP_TARGET);
	if (!target)
		error_die(keyword->pos, "internal error: return without a function target");
	stmt->type = STMT_RETURN;
	stmt->return_target = target;
	token *tok = parse_expression(keyword->next, &stmt->return_value);
	return expect_token_op(tok, ';', "at end of statement");
}

// "break" ";" | "continue" ";": a jump to the innermost owner's target.
// Without one the statement stays empty, so no later walk meets a jump
// to nowhere.
token *handle_break_continue_keyword(token *keyword, statement *stmt)
{
	symbol *target = lookup_symbol(keyword->ident, NS_JUMP_TARGET);
	if (target) {
		stmt->type = STMT_GOTO;
		stmt->goto_label = target;
	} else {
		corvel_error(keyword->pos, "break/continue not in iterator scope");
	}
	return expect_token_op(keyword->next, ';', "at end of statement");
}

// "default" ":" statement
token *handle_default_keyword(token *keyword, statement *stmt)
{
	return finish_case_label(keyword->next, stmt);
}

// "case" expression ("..." expression)? ":" statement
token *handle_case_keyword(token *keyword, statement *stmt)
{
	token *tok = parse_expression(keyword->next, &stmt->case_low);
	expect_expression(stmt->case_low, keyword->next, tok);
	if (is_special(tok, SPECIAL_ELLIPSIS)) {
		token *high = tok->next;
		tok = parse_expression(high, &stmt->case_high);
		expect_expression(stmt->case_high, high, tok);
	}
	return finish_case_label(tok, stmt);
}

// Outside a switch the case is reported and dropped; the statement after
// it is left to the caller, which keeps it as an ordinary statement.
token *finish_case_label(token *tok, statement *stmt)
{
	stmt->type = STMT_CASE;
	tok = expect_token_op(tok, ':', "after default/case");
	symbol *collector = lookup_symbol(&case_ident, NS_JUMP_TARGET);
	if (!collector) {
		corvel_error(stmt->pos, "not in switch scope");
		stmt->type = STMT_EMPTY;
		stmt->case_low = stmt->case_high = nullptr;
		return tok;
	}
	symbol *label = alloc_symbol(stmt->pos, SYM_NODE);
	add_ptr_list(&collector->symbols, label);
	label->statement = stmt;
	stmt->case_label = label;
	add_function_symbol(label);
	return parse_chained_statement(tok, &stmt->case_statement);
}

// switch-statement = "switch" "(" expression ")" statement
token *handle_switch_keyword(token *keyword, statement *stmt)
{
	stmt->type = STMT_SWITCH;
	push_block_scope();
	stmt->switch_break = bind_jump_target(keyword->pos, &break_ident);
	stmt->switch_cases = bind_jump_target(keyword->pos, &case_ident);
	stmt->switch_cases->statement = stmt;
	token *tok = paren_expression(keyword->next, &stmt->switch_expr, "after 'switch'");
	tok = parse_one_statement(tok, &stmt->switch_body);
	if (ptr_list_is_empty(stmt->switch_cases->symbols))
		warning(stmt->pos, "switch with no cases");
	pop_block_scope();
	return tok;
}

void open_iterator_scope(statement *stmt)
{
	push_block_scope();
	stmt->type = STMT_ITERATOR;
	stmt->loop_continue = bind_jump_target(stmt->pos, &continue_ident);
	stmt->loop_break = bind_jump_target(stmt->pos, &break_ident);
}

void check_for_init_declaration(symbol *sym)
{
	constexpr uint64_t not_local = MOD_STATIC | MOD_EXTERN | MOD_TOPLEVEL | MOD_INLINE;
	if (!(sym->ctype.modifiers & not_local))
		return;
	corvel_error(sym->pos, "non-local var '%s' in for-loop initializer", show_ident(sym->ident));
	sym->ctype.modifiers &= ~(MOD_AUTO | MOD_REGISTER | not_local);
}

// for-statement = "for" "(" (declaration | expression? ";") expression? ";"
//                 expression? ")" statement
token *handle_for_keyword(token *keyword, statement *stmt)
{
	open_iterator_scope(stmt);
	token *tok = expect_token_op(keyword->next, '(', "after 'for'");
	if (token_names_type(tok)) {
		tok = external_declaration(tok, &stmt->loop_symbols, check_for_init_declaration);
	} else {
		expression *pre = nullptr;
		tok = parse_expression(tok, &pre);
		if (pre)
			stmt->loop_pre_statement = expression_statement(pre);
		tok = expect_token_op(tok, ';', "in 'for'");
	}
	tok = parse_expression(tok, &stmt->loop_pre_condition);
	tok = expect_token_op(tok, ';', "in 'for'");
	expression *post = nullptr;
	tok = parse_expression(tok, &post);
	if (post)
		stmt->loop_post_statement = expression_statement(post);
	tok = expect_token_op(tok, ')', "in 'for'");
	tok = parse_one_statement(tok, &stmt->loop_body);
	pop_block_scope();
	return tok;
}

// while-statement = "while" "(" expression ")" statement
token *handle_while_keyword(token *keyword, statement *stmt)
{
	open_iterator_scope(stmt);
	token *tok = paren_expression(keyword->next, &stmt->loop_pre_condition, "after 'while'");
	tok = parse_one_statement(tok, &stmt->loop_body);
	pop_block_scope();
	return tok;
}

// do-statement = "do" statement "while" "(" expression ")" ";"
token *handle_do_keyword(token *keyword, statement *stmt)
{
	open_iterator_scope(stmt);
	token *tok = parse_one_statement(keyword->next, &stmt->loop_body);
	if (is_ident(tok, &while_ident))
		tok = tok->next;
	else
		corvel_error(tok->pos, "expected 'while' after 'do'");
	tok = paren_expression(tok, &stmt->loop_post_condition, "after 'do-while'");
	if (Wdo_while && stmt->loop_body->type != STMT_COMPOUND)
		warning(stmt->loop_body->pos, "do-while statement is not a compound statement");
	tok = expect_token_op(tok, ';', "after statement");
	pop_block_scope();
	return tok;
}

// goto-statement = "goto" identifier ";" | "goto" "*" expression ";"
token *handle_goto_keyword(token *keyword, statement *stmt)
{
	token *tok = keyword->next;
	if (token_type_of(tok) == TOKEN_IDENT) {
		if (symbol *label = lookup_or_make_label(tok, true)) {
			stmt->type = STMT_GOTO;
			stmt->goto_label = label;
			check_label_reachability(label, stmt->pos);
		}
		tok = tok->next;
	} else if (is_special(tok, '*')) {
		stmt->type = STMT_GOTO;
		token *target = tok->next;
		tok = parse_expression(target, &stmt->goto_expr);
		expect_expression(stmt->goto_expr, target, tok);
		add_ptr_list(&computed_goto_list, stmt);
	} else {
		corvel_error(tok->pos, "Expected identifier or goto expression");
	}
	return expect_token_op(tok, ';', "at end of statement");
}

// asm-statement = asm-keyword asm-modifier* "(" string-literal
//                 (":" operands (":" operands (":" clobbers (":" labels)?)?)?)? ")" ";"
token *handle_asm_statement_keyword(token *keyword, statement *stmt)
{
	stmt->type = STMT_ASM;
	uint64_t modifiers = 0;
	bool is_goto = false;
	token *tok = keyword->next;
	for (; token_type_of(tok) == TOKEN_IDENT; tok = tok->next) {
		if (tok->ident == &goto_ident) {
			if (is_goto)
				warning(tok->pos, "duplicated asm modifier");
			is_goto = true;
		} else if (tok->ident->flags & IDENT_KEYWORD) {
			symbol *sym = lookup_symbol(tok->ident, NS_TYPENAME);
			if (sym && sym->hooks && sym->hooks->asm_modifier)
				sym->hooks->asm_modifier(tok, &modifiers, sym->ctype.modifiers);
		}
	}
	tok = expect_token_op(tok, '(', "after asm");
	tok = string_expression(tok, &stmt->asm_string, "inline asm");
	if (is_special(tok, ':'))
		tok = parse_asm_operand_list(tok, &stmt->asm_outputs);
	if (is_special(tok, ':'))
		tok = parse_asm_operand_list(tok, &stmt->asm_inputs);
	if (is_special(tok, ':'))
		tok = asm_clobbers(tok, stmt);
	if (is_goto && is_special(tok, ':'))
		tok = asm_labels(tok, stmt);
	tok = expect_token_op(tok, ')', "after asm");
	return expect_token_op(tok, ';', "at end of asm-statement");
}

// operands = (operand ("," operand)*)?
// operand = ("[" identifier "]")? string-literal "(" expression ")"
token *parse_asm_operand_list(token *tok, asm_operand_list *list)
{
	tok = tok->next;
	if (is_special(tok, ')') || is_special(tok, ':'))
		return tok;
	for (;;) {
		asm_operand *op = __alloc_asmop(0);
		if (is_special(tok, '[') && token_type_of(tok->next) == TOKEN_IDENT &&
		    is_special(tok->next->next, ']')) {
			op->name = tok->next->ident;
			tok = tok->next->next->next;
		}
		tok = string_expression(tok, &op->constraint, "asm constraint");
		tok = paren_expression(tok, &op->expr, "in asm parameter");
		add_ptr_list(list, op);
		if (!is_special(tok, ','))
			return tok;
		tok = tok->next;
	}
}

// "__context__" "(" (expression ",")? expression ")" ";"
token *handle_context_statement(token *keyword, statement *stmt)
{
	stmt->type = STMT_CONTEXT;
	token *tok = expect_token_op(keyword->next, '(', "after __context__ statement");
	tok = assignment_expression(tok, &stmt->context_change);
	if (!stmt->context_change) {
		corvel_error(tok->pos, "%s", "expression expected after '('");
		corvel_error(tok->pos, "got %s", show_token(tok));
	}
	if (is_special(tok, ',')) {
		stmt->context_expr = stmt->context_change;
		stmt->context_change = nullptr;
		tok = assignment_expression(tok->next, &stmt->context_change);
		if (!stmt->context_change) {
			corvel_error(tok->pos, "%s", "expression expected after ','");
			corvel_error(tok->pos, "got %s", show_token(tok));
		}
	}
	tok = expect_token_op(tok, ')', "at end of __context__ statement");
	return expect_token_op(tok, ';', "at end of statement");
}

// "__range__" "(" expression "," expression "," expression ")" ";"
token *handle_range_statement(token *keyword, statement *stmt)
{
	stmt->type = STMT_RANGE;
	token *tok = expect_token_op(keyword->next, '(', "after __range__ statement");
	struct {
		expression **slot;
		const char *message;   // of the token after it
		int op;
	} const parts[] = {
		{ &stmt->range_expr, "after range expression", ',' },
		{ &stmt->range_low, "after low range", ',' },
		{ &stmt->range_high, "after range statement", ')' },
	};
	for (const auto &part : parts) {
		token *start = tok;
		tok = assignment_expression(start, part.slot);
		expect_expression(*part.slot, start, tok);
		tok = expect_token_op(tok, part.op, part.message);
	}
	return expect_token_op(tok, ';', "after range statement");
}

// A file-scope asm is checked for syntax and dropped: its symbol joins no
// list.
token *handle_toplevel_asm(token *keyword, symbol_list *, void (*)(symbol *))
{
	symbol *function = alloc_symbol(keyword->pos, SYM_FUNCTION);
	symbol *node = alloc_symbol(keyword->pos, SYM_NODE);
	node->ctype.base_type = function;
	function->statement = new_statement(keyword->pos, STMT_EMPTY);
	return handle_asm_statement_keyword(keyword, function->statement);
}

symbol *lookup_or_make_label(token *tok, bool mark_used)
{
	if (!inside_function_body()) {
		corvel_error(tok->pos, "label outside of function");
		return nullptr;
	}
	symbol *label = visible_label(tok->ident);
	if (!label)
		label = make_label(tok, function_scope);
	if (mark_used)
		label->used = 1;
	return label;
}

// A label inside a statement expression cannot be reached from outside
// it. An undefined label keeps its first use, for the check at its
// definition.
void check_label_reachability(symbol *label, position use)
{
	if (label->statement) {
		if (!scope_is_visible_from(label->statement->label_def_scope, label_scope))
			report_label_outside(label, use);
		return;
	}
	if (!label->label_use_scope) {
		label->label_use_scope = label_scope;
		label->label_use_pos = use;
	}
}
