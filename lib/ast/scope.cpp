// Scopes: ending one unbinds its symbols from their identifiers; the symbol
// records themselves stay valid for whoever still holds them.
#include "ast/ast.h"

// The builtin scope encloses itself and is never ended; walks towards the
// root must stop at it.
scope builtin_scope_record = { { nullptr }, &builtin_scope_record };

scope *block_scope = &builtin_scope_record;
scope *function_scope = &builtin_scope_record;
scope *file_scope = &builtin_scope_record;
scope *global_scope = &builtin_scope_record;
scope *label_scope;

static scope *open_scope(scope *enclosing)
{
	scope *s = __alloc_scope(0);
	s->enclosing = enclosing;
	return s;
}

// Takes `sym` out of the middle of its identifier's chain, and on the way
// every symbol above it that is still to be taken out.
static void unbind_below(symbol *sym)
{
	symbol **link = &sym->ident->symbols;
	for (;;) {
		symbol *s = *link;
		corvel_assert(s != nullptr, "static void end_scope(struct scope **)");
		if (!s->unbinding) {
			link = &s->next_same_ident;
			continue;
		}
		s->unbinding = 0;
		*link = s->next_same_ident;
		if (s == sym)
			return;
	}
}

// Moves the scope pointer out and takes the scope's symbols out of their
// identifiers' chains. The last bound comes out first, from the top of its
// chain as a rule. The rest lie below symbols of scopes that stay (the
// file's scope below those of external linkage): they are taken out
// afterwards, each chain in one walk down it however many of them it holds.
static void end_scope(scope **pointer)
{
	scope *s = *pointer;
	*pointer = s->enclosing;
	symbol_list symbols = s->symbols;
	s->symbols.head = nullptr;
	bool below = false;
	for (symbol *sym : reverse(symbols)) {
		symbol **head = &sym->ident->symbols;
		if (*head == sym) {
			*head = sym->next_same_ident;
		} else {
			sym->unbinding = 1;
			below = true;
		}
	}
	if (!below)
		return;
	for (symbol *sym : symbols) {
		if (sym->unbinding)
			unbind_below(sym);
	}
	// Runs of declarations may have ended at what came out.
	forget_declaration_runs();
}

scope *new_file_scope()
{
	if (file_scope != &builtin_scope_record)
		end_scope(&file_scope);
	open_file_scope();
	return file_scope;
}

void open_file_scope()
{
	scope *s = open_scope(&builtin_scope_record);
	file_scope = function_scope = block_scope = s;
}

void close_file_scope()
{
	end_scope(&file_scope);
}

void push_block_scope()
{
	block_scope = open_scope(block_scope);
}

void pop_block_scope()
{
	end_scope(&block_scope);
}

void push_function_scope()
{
	push_block_scope();
	push_label_scope();
	function_scope = label_scope;
}

// Outside any function, labels belong to the file scope again: leaving
// `function_scope` null would make the next label binding or label
// visibility check outside a function work on nothing.
void pop_function_scope()
{
	pop_block_scope();
	pop_label_scope();
	function_scope = label_scope ? label_scope : file_scope;
}

void push_label_scope()
{
	label_scope = open_scope(label_scope);
}

void pop_label_scope()
{
	for (symbol *sym : label_scope->symbols) {
		if (sym->statement && !sym->used && !(sym->label_modifiers & MOD_UNUSED))
			warning(sym->pos, "unused label '%s'", show_ident(sym->ident));
	}
	end_scope(&label_scope);
}

void add_symbol_to_scope(symbol *sym, scope *s)
{
	sym->scope = s;
	add_ptr_list(&s->symbols, sym);
}

void set_symbol_block_scope(symbol *sym)
{
	sym->scope = block_scope;
}

void move_symbol_to_scope(symbol *sym, scope *s)
{
	if (sym->scope == s)
		return;
	// Runs of declarations are of one scope.
	if (sym->ns & NS_ORDINARY)
		forget_declaration_runs();
	if (sym->scope)
		delete_ptr_list_entry(&sym->scope->symbols, sym, 1);
	add_symbol_to_scope(sym, s);
}

bool scope_is_not_current_block(scope *s)
{
	if (s == block_scope)
		return false;
	if (s == &builtin_scope_record && block_scope->enclosing == &builtin_scope_record)
		return false;
	return true;
}

// Label scopes of statement expressions nest inside the function's; a label
// inside one must not be reached from outside it.
bool scope_is_visible_from(scope *outer, scope *inner)
{
	if (outer == inner)
		return true;
	for (scope *s = inner; s; s = s->enclosing) {
		if (s == outer)
			return true;
		if (s == function_scope || s == s->enclosing)
			return false;
	}
	return false;
}
