// External declarations and function definitions: the entry of the parser
// for one top-level construct, which the driver calls until the end of the
// input and the statement parser calls for block-scope declarations.
#include <cstdio>

#include "parse/parse.h"

symbol *current_function;
symbol_list *function_symbol_list;
symbol_list label_address_list;
statement_list computed_goto_list;

namespace {

bool is_op(const token *tok, int op)
{
	return token_type_of(tok) == TOKEN_SPECIAL && tok->special == op;
}

symbol *keyword_in(const token *tok, unsigned ns)
{
	if (token_type_of(tok) != TOKEN_IDENT || !(tok->ident->flags & IDENT_KEYWORD))
		return nullptr;
	symbol *sym = lookup_symbol(tok->ident, ns);
	return sym && sym->type == SYM_KEYWORD && sym->hooks ? sym : nullptr;
}

bool is_function_type(const symbol *type)
{
	return type && type->type == SYM_FUNCTION;
}

// A typeof is resolved only when the file is checked, but whether a
// declaration declares a function decides its linkage and whether it
// defines anything, now. The declarations of the names in the typeof's
// expression tell it for the forms that designate a function: a name, in
// parentheses or under dereferences (of a pointer to a function, or of the
// function itself). For anything else the type is not known here (null).
// Chains of typeofs are followed a bounded number of steps.
enum : int { MAX_TYPEOF_STEPS = 1000 };

const symbol *declared_type_of(const expression *expr, int steps);

const symbol *declared_type(const symbol *type, int steps)
{
	if (type && type->type == SYM_TYPEOF)
		return declared_type_of(type->initializer, steps + 1);
	// A typeof checked in an earlier file is a node over its type.
	while (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	return type;
}

const symbol *declared_type_of(const expression *expr, int steps)
{
	int dereferences = 0;
	for (; expr && expr->type == EXPR_PREFIX && (expr->op == '(' || expr->op == '*'); expr = expr->operand)
		dereferences += expr->op == '*';
	if (!expr || expr->type != EXPR_SYMBOL_REF || !expr->symbol || steps >= MAX_TYPEOF_STEPS)
		return nullptr;
	const symbol *type = declared_type(expr->symbol->ctype.base_type, steps);
	for (; type && dereferences > 0; dereferences--) {
		if (type->type == SYM_POINTER)
			type = declared_type(type->ctype.base_type, steps);
		else if (type->type != SYM_FUNCTION)
			return nullptr;
	}
	return type;
}

// Whether a declaration of this type declares a function: as written, or
// through a typeof of one.
bool declares_function(const symbol *type)
{
	return is_function_type(declared_type(type, 0));
}

// asm-label = ("asm" | "__asm" | "__asm__") "(" string-literal ")"
// The name is checked and dropped: nothing here depends on the symbol's
// assembler name.
token *parse_asm_label(token *tok)
{
	symbol *kw = keyword_in(tok, NS_KEYWORD);
	if (!kw || !(kw->hooks->role_bits & ROLE_ASM))
		return tok;
	tok = expect_token_op(tok->next, '(', "after asm");
	if (token_type_of(tok) == TOKEN_STRING || token_type_of(tok) == TOKEN_WIDE_STRING) {
		while (token_type_of(tok) == TOKEN_STRING || token_type_of(tok) == TOKEN_WIDE_STRING)
			tok = tok->next;
	} else {
		corvel_error(tok->pos, "string literal expected for %s", "asm name");
	}
	return expect_token_op(tok, ')', "after asm");
}

// A typedef names the anonymous struct, union, enumeration or restricted
// type it declares, for display. Two anonymous tags named this way are
// still different types: type comparison must compare tags by identity,
// never by this name.
void name_anonymous_type(symbol *decl, ident *name)
{
	symbol *base = decl->ctype.base_type;
	if (!base || base->ident)
		return;
	if (base->type == SYM_STRUCT || base->type == SYM_UNION || base->type == SYM_ENUM ||
	    base->type == SYM_RESTRICT)
		base->ident = name;
}

// Binds one declarator: typedef names in the type namespace, everything
// else in the ordinary one, with the checks of function types.
void bind_declarator(symbol *decl, ident *name, const decl_context *ctx)
{
	if (ctx->storage_class == MOD_USERTYPE) {
		decl->ctype.modifiers |= MOD_USERTYPE;
		bind_symbol(decl, name, NS_TYPENAME);
		name_anonymous_type(decl, name);
		return;
	}
	bind_symbol(decl, name, NS_ORDINARY);
	symbol *fn = decl->ctype.base_type;
	if (!declares_function(fn))
		return;
	// Through a typeof, the function's result was checked where declared.
	if (is_function_type(fn)) {
		if (fn->ctype.base_type == &auto_type_ctype) {
			corvel_error(decl->pos, "'%s()' has __auto_type return type", show_ident(name));
			fn->ctype.base_type = &int_ctype;
		} else if (fn->ctype.base_type == &incomplete_ctype) {
			warning(decl->pos, "'%s()' has implicit return type", show_ident(name));
			fn->ctype.base_type = &int_ctype;
		}
	}
	decl->ctype.modifiers |= ctx->function_modifiers;
}

// The checks of an object or function declaration that has no body.
void check_plain_declaration(symbol *decl)
{
	symbol *type = decl->ctype.base_type;
	if (declares_function(type)) {
		if (!(decl->ctype.modifiers & MOD_STATIC))
			decl->ctype.modifiers |= MOD_EXTERN;
	} else if (type == &void_ctype && !(decl->ctype.modifiers & MOD_EXTERN)) {
		corvel_error(decl->pos, "void declaration");
	}
	if (type == &incomplete_ctype) {
		warning(decl->pos, "'%s' has implicit type", show_ident(decl->ident));
		decl->ctype.base_type = &int_ctype;
	}
}

// A declarator that could not be bound (a reserved word as its name) has
// no place among the declarations of its name.
void link_declaration(symbol *decl)
{
	if (!decl->bound)
		return;
	link_earlier_declaration(decl);
	if (symbol *earlier = decl->earlier_decl) {
		decl->definition = earlier->definition;
		decl->hooks = earlier->hooks;
	}
}

// The count of an array size that is not a plain integer: a hidden local,
// named after the declared symbol and the array's place in its type (m.dim2
// for the b of int m[a][b]), that the declaration initializes with the size
// converted to size_t. It is never bound, so no name of the program can
// reach it.
symbol *new_array_count(symbol *decl, int dimension, expression *size)
{
	char name[160];
	const ident *id = decl->ident;
	int length = snprintf(name, sizeof name, "%.*s.dim%d", id ? int(id->length < 120 ? id->length : 120) : 1,
	                      id ? id->name : "?", dimension);
	symbol *count = alloc_symbol(size->pos, SYM_NODE);
	count->ident = lookup_ident(name, size_t(length));
	count->ctype.base_type = size_t_ctype;
	count->flags |= SYMBOL_ARRAY_COUNT;
	expression *converted = alloc_expression(size->pos, EXPR_CAST_CHECKED);
	converted->cast_type = size_t_ctype;
	converted->cast_operand = size;
	count->initializer = converted;
	return count;
}

// Gives each array size of the declared type that is not a plain integer a
// count, appended to the list ahead of the declaration itself, so that the
// sizes are computed once, in order, where the declaration is reached.
void count_variable_sizes(symbol *decl, symbol_list *list)
{
	int dimension = 0;
	for (symbol *type = decl->ctype.base_type; type; type = declared_type_below(type)) {
		if (type->type != SYM_ARRAY)
			continue;
		dimension++;
		expression *size = type->array_size;
		if (!size || size->type == EXPR_INTEGER || array_count_symbol(size))
			continue;
		symbol *count = new_array_count(decl, dimension, size);
		expression *reference = alloc_expression(size->pos, EXPR_SYMBOL_REF);
		reference->symbol = count;
		reference->symbol_ident = count->ident;
		type->array_size = reference;
		add_ptr_list(list, count);
		add_ptr_list(function_symbol_list, count);
	}
}

// Only automatic objects and typedefs inside a function have sizes that are
// computed where they are declared.
bool has_declared_sizes(const symbol *decl)
{
	return function_symbol_list && !(decl->ctype.modifiers & (MOD_STATIC | MOD_EXTERN));
}

token *parse_body(token *tok, symbol *decl, symbol_list *list, symbol_list entry_locals);

// Char, short and _Bool parameters of an old-style definition are passed
// as int, float ones as double (the default argument promotions); the
// parameter takes the type it is passed in. Returns whether it changed.
bool promote_old_style_type(symbol *type)
{
	symbol *base = type->ctype.base_type;
	if (!base || base->type != SYM_BASETYPE || symbol_rank(base) >= 0)
		return false;
	if (base->ctype.base_type == &int_type)
		type->ctype.base_type = &int_ctype;
	else if (base->ctype.base_type == &fp_type)
		type->ctype.base_type = &double_ctype;
	else
		return false;
	return true;
}

// Inside the body a promoted parameter still has its declared type: the
// body sees a local of that type, declared by the parameter's own
// declaration and initialized from the passed value, so the conversion
// happens once on entry.
symbol *declared_parameter(symbol *param, symbol *declaration)
{
	expression *passed = alloc_expression(declaration->pos, EXPR_SYMBOL_REF);
	passed->symbol = param;
	passed->symbol_ident = param->ident;
	declaration->initializer = passed;
	return declaration;
}

// What the declarations of an old-style definition have matched so far.
struct old_style_declarations {
	symbol *fn;
	symbol_list entry_locals;   // the promoted parameters' declared types
	symbol_list shown;          // the names visible to later declarators
};

// A declaration takes over the parameter of its name that has none yet. The
// name is visible to the declarators after it, as in int n; int a[n];: for
// a promoted parameter the local of its declared type, else the parameter.
void declare_old_style_parameter(symbol *declared, void *context)
{
	auto *list = static_cast<old_style_declarations *>(context);
	declared->used = 0;
	symbol *param = nullptr;
	for (symbol *candidate : list->fn->arguments) {
		if (declared->ident && candidate->ident == declared->ident &&
		    candidate->ctype.base_type == &incomplete_ctype) {
			param = candidate;
			break;
		}
	}
	if (!param)
		return;
	declared->used = 1;
	param->ctype = declared->ctype;
	symbol *visible = param;
	if (promote_old_style_type(param)) {
		add_ptr_list(&list->entry_locals, declared_parameter(param, declared));
		visible = declared;
	}
	if (!(visible->ident->flags & IDENT_RESERVED)) {
		show_parameter_name(visible);
		add_ptr_list(&list->shown, visible);
	}
}

// old-style-parameter-declarations = (declaration ";")* "{"
token *parse_old_style_parameters(token *tok, symbol *decl, symbol_list *list)
{
	symbol *fn = decl->ctype.base_type;
	if (Wold_style_definition)
		warning(tok->pos, "non-ANSI definition of function '%s'", show_ident(decl->ident));
	symbol_list declared{};
	old_style_declarations matched = { fn, {}, {} };
	while (token_names_type(tok)) {
		tok = parse_member_declarators(tok, &declared, declare_old_style_parameter, &matched);
		if (!is_op(tok, ';')) {
			corvel_error(tok->pos, "expected ';' at end of parameter declaration");
			break;
		}
		tok = tok->next;
	}
	hide_parameter_names(matched.shown);
	for (symbol *param : fn->arguments) {
		if (param->ctype.base_type != &incomplete_ctype)
			continue;
		if (Wimplicit_int)
			warning(param->pos, "missing type declaration for parameter '%s'", show_ident(param->ident));
		param->ctype.base_type = &int_ctype;
	}
	for (symbol *type : declared) {
		if (!type->used)
			warning(type->pos, "nonsensical parameter declaration '%s'", show_ident(type->ident));
	}
	if (!is_op(tok, '{')) {
		corvel_error(tok->pos, "expected function body");
		return tok;
	}
	return parse_body(tok, decl, list, matched.entry_locals);
}

// An object declarator: its initializer, the callback, and where it is
// listed.
token *finish_object_declarator(token *tok, symbol *decl, symbol_list *list,
                                void (*validate)(symbol *))
{
	if (is_op(tok, '=')) {
		token *value = tok->next;
		tok = parse_initializer_value(&decl->initializer, value);
		if (!decl->initializer)
			corvel_error(value->pos, "expression expected before '%s'", show_token(value));
	}
	if (validate)
		validate(decl);
	if (decl->initializer && (decl->ctype.modifiers & MOD_EXTERN)) {
		warning(decl->pos, "symbol with external linkage has initializer");
		decl->ctype.modifiers &= ~MOD_EXTERN;
	}
	if (!(decl->ctype.modifiers & (MOD_EXTERN | MOD_INLINE))) {
		add_ptr_list(list, decl);
		if (function_symbol_list)
			add_ptr_list(function_symbol_list, decl);
	}
	return tok;
}

// __auto_type declares one object from its initializer.
void check_auto_type(symbol *decl, token *tok)
{
	const char *problem = nullptr;
	expression *init = decl->initializer;
	if (decl->ctype.base_type != &auto_type_ctype)
		problem = "on non-identifier";
	else if (is_op(tok, ','))
		problem = "on declaration list";
	else if (!init)
		problem = "without initializer";
	else if (init->type == EXPR_SYMBOL_REF && init->symbol == decl)
		problem = "on self-init var";
	if (problem) {
		corvel_error(decl->pos, "__auto_type %s", problem);
		decl->ctype.base_type = &bad_ctype;
	}
}

// The declarator after the specifiers: the declarator chain, an asm
// label, attribute lists and the mode.
token *parse_full_declarator(token *tok, decl_context *ctx)
{
	tok = parse_declarator_chain(tok, ctx);
	tok = parse_asm_label(tok);
	tok = parse_attribute_lists(tok, ctx);
	apply_context_mode(tok->pos, ctx);
	return tok;
}

void take_declarator_type(symbol *decl, const decl_context *ctx, uint64_t symbol_mods, token *end)
{
	decl->ctype = ctx->ctype;
	decl->ctype.modifiers |= ctx->storage_class | symbol_mods;
	decl->end_position = end->pos;
}

} // namespace

symbol *declared_type_below(symbol *type)
{
	if (type->type == SYM_POINTER || type->type == SYM_ARRAY ||
	    (type->type == SYM_NODE && !(type->ctype.modifiers & MOD_USERTYPE)))
		return type->ctype.base_type;
	return nullptr;
}

bool has_computed_size(symbol *decl)
{
	for (symbol *type = decl->ctype.base_type; type; type = declared_type_below(type)) {
		if (type->type == SYM_ARRAY && type->array_size && type->array_size->type != EXPR_INTEGER)
			return true;
	}
	return false;
}

// external-declaration = top-level-keyword-construct
//                      | declaration-specifiers ";"
//                      | declaration-specifiers init-declarator ("," init-declarator)* ";"
//                      | declaration-specifiers declarator old-style-parameters? compound-statement
token *external_declaration(token *tok, symbol_list *list, void (*validate)(symbol *))
{
	if (symbol *kw = keyword_in(tok, NS_KEYWORD); kw && kw->hooks->toplevel_handler)
		return kw->hooks->toplevel_handler(tok, list, validate);

	decl_context ctx{};
	tok = parse_specifier_sequence(tok, &ctx);
	uint64_t symbol_mods = ctx.ctype.modifiers & MOD_SYMBOL_BITS;
	ctx.ctype.modifiers &= ~MOD_SYMBOL_BITS;
	if (is_op(tok, ';')) {
		apply_context_mode(tok->pos, &ctx);
		return tok->next;
	}
	const decl_context specifiers = ctx;
	bool is_typedef = ctx.storage_class == MOD_USERTYPE;

	ident *name = nullptr;
	ctx.ident_slot = &name;
	symbol *decl = alloc_symbol(tok->pos, SYM_NODE);
	tok = parse_full_declarator(tok, &ctx);
	take_declarator_type(decl, &ctx, symbol_mods, tok);
	if (!name) {
		warning(decl->pos, "missing identifier in declaration");
		return expect_token_op(tok, ';', "at the end of type declaration");
	}
	bind_declarator(decl, name, &ctx);
	if (!is_typedef && is_function_type(decl->ctype.base_type)) {
		if (token_names_type(tok))
			return parse_old_style_parameters(tok, decl, list);
		if (is_op(tok, '{'))
			return parse_function_definition_body(tok, decl, list);
	}
	if (!is_typedef)
		check_plain_declaration(decl);

	for (;;) {
		if (has_declared_sizes(decl))
			count_variable_sizes(decl, list);
		if (!is_typedef)
			tok = finish_object_declarator(tok, decl, list, validate);
		link_declaration(decl);
		if (ctx.auto_type)
			check_auto_type(decl, tok);
		if (!is_op(tok, ','))
			break;

		ctx = specifiers;
		name = nullptr;
		ctx.ident_slot = &name;
		tok = parse_attribute_lists(tok->next, &ctx);
		decl = alloc_symbol(tok->pos, SYM_NODE);
		tok = parse_full_declarator(tok, &ctx);
		take_declarator_type(decl, &ctx, symbol_mods, tok);
		if (!name) {
			corvel_error(tok->pos, "expected identifier name in type definition");
			return tok;
		}
		bind_declarator(decl, name, &ctx);
		if (!is_typedef)
			check_plain_declaration(decl);
	}
	return expect_token_op(tok, ';', "at end of declaration");
}

// Binds the parameters of a definition in the function scope.
static void bind_parameters(symbol *fn)
{
	for (symbol *param : fn->arguments) {
		if (!param->ident) {
			corvel_error(param->pos, "no identifier for function argument");
			continue;
		}
		bind_symbol(param, param->ident, NS_ORDINARY);
		if (param->ctype.base_type == &incomplete_ctype) {
			param->ctype.base_type = &int_ctype;
			if (Wimplicit_int)
				corvel_error(param->pos, "missing type declaration for parameter '%s'",
				             show_ident(param->ident));
		}
	}
}

// The return target: a local of the function's result type, bound to the
// identifier `return` so that return statements find it by lookup.
static symbol *make_return_target(symbol *decl, symbol *fn)
{
	symbol *ret = alloc_symbol(decl->pos, SYM_NODE);
	ret->ctype.base_type = fn->ctype.base_type;
	ret->ctype.modifiers = fn->ctype.modifiers & ~(uint64_t(0xfff) | MOD_NOCAST | MOD_NODEREF);
	ret->ctype.modifiers |= MOD_AUTO | MOD_REGISTER;
	bind_symbol(ret, &return_ident, NS_JUMP_TARGET);
	add_ptr_list(function_symbol_list, ret);
	return ret;
}

// A definition is the definition of every earlier declaration of its name.
// A file-level definition gathers its earlier declarations into its own
// scope. A nested (GNU) definition leaves them where they are: its block
// scope ends before theirs, and a file-level declaration moved into it
// would be unbound there while still in use outside (and a later move of
// it would look for it in the ended scope's list, which no longer has it).
static void record_definition(symbol *decl)
{
	link_declaration(decl);
	decl->definition = decl;
	symbol *earlier = decl->bound ? decl->earlier_decl : nullptr;
	if (earlier && earlier->definition) {
		warning(decl->pos, "multiple definitions for function '%s'", show_ident(decl->ident));
		info(earlier->definition->pos, " the previous one is here");
		return;
	}
	bool at_file_level = decl->ctype.modifiers & MOD_TOPLEVEL;
	for (; earlier; earlier = earlier->earlier_decl) {
		if (at_file_level)
			move_symbol_to_scope(earlier, decl->scope);
		earlier->definition = decl;
	}
}

namespace {

// What runs on entry before the body's own statements: the locals that
// give promoted old-style parameters their declared types (bound in place
// of the parameters), then the counts of the parameters' sizes in order,
// which may read those locals. An array parameter's own size is computed
// for its effects although the adjustment to a pointer drops it.
void add_entry_statements(statement *body, symbol *fn, symbol_list entry_locals)
{
	statement *decl = new_statement(body->pos, STMT_DECLARATION);
	decl->declarations = entry_locals;
	for (symbol *local : entry_locals) {
		bind_symbol(local, local->ident, NS_ORDINARY);
		add_ptr_list(function_symbol_list, local);
	}
	for (symbol *param : fn->arguments)
		count_variable_sizes(param, &decl->declarations);
	if (!ptr_list_is_empty(decl->declarations))
		add_ptr_list(&body->statements, decl);
}

// function-definition-body = compound-statement
// A nested (GNU) function definition runs inside the body of another, so
// the state of the outer body is saved and restored around it.
token *parse_body(token *tok, symbol *decl, symbol_list *list, symbol_list entry_locals)
{
	symbol *fn = decl->ctype.base_type;
	bool is_inline = decl->ctype.modifiers & MOD_INLINE;

	symbol_list *outer_symbol_list = function_symbol_list;
	symbol_list outer_label_addresses = label_address_list;
	statement_list outer_computed_gotos = computed_goto_list;
	symbol *outer_function = current_function;
	scope *outer_function_scope = function_scope;

	function_symbol_list = is_inline ? &decl->inline_symbols : &decl->symbols;
	label_address_list = symbol_list{};
	computed_goto_list = statement_list{};

	uint64_t &mods = decl->ctype.modifiers;
	if ((mods & MOD_EXTERN) && !is_inline && Wexternal_function_has_definition)
		warning(decl->pos, "function '%s' with external linkage has definition",
		        show_ident(decl->ident));
	if (!(mods & MOD_STATIC))
		mods |= MOD_EXTERN;

	// A nested definition's body lies a level further down the tree of the
	// body around it, like a block statement: every walk over the outer
	// body recurses into it, so definitions nested in definitions count
	// towards the nesting limit.
	bool nested = outer_function || parse_nesting > 0;
	if (nested) {
		parse_nesting++;
		check_statement_level(tok);
	}

	statement *body = new_statement(decl->pos, STMT_COMPOUND);
	if (is_inline)
		fn->inline_body = body;
	else
		fn->statement = body;
	push_function_scope();
	body->return_symbol = make_return_target(decl, fn);
	current_function = decl;
	bind_parameters(fn);
	add_entry_statements(body, fn, entry_locals);
	tok = parse_block_items(tok->next, &body->statements);
	current_function = outer_function;
	if (nested)
		parse_nesting--;
	pop_function_scope();
	// Inside a statement expression the label scope restored by the pop is
	// the expression's, which ends before the outer body does; labels after
	// it bind in the outer body's own scope again.
	function_scope = outer_function_scope;

	if (!is_inline)
		add_ptr_list(list, decl);
	else if (decl->ctype.modifiers & MOD_TOPLEVEL)
		add_ptr_list(&translation_unit_inline_list, decl);
	record_definition(decl);

	function_symbol_list = outer_symbol_list;
	if (!ptr_list_is_empty(computed_goto_list)) {
		for (statement *jump : computed_goto_list)
			jump->goto_targets = label_address_list;
		if (ptr_list_is_empty(label_address_list))
			warning(decl->pos, "function '%s' has computed goto but no targets?",
			        show_ident(decl->ident));
	}
	label_address_list = outer_label_addresses;
	computed_goto_list = outer_computed_gotos;
	return expect_token_op(tok, '}', "at end of function");
}

} // namespace

token *parse_function_definition_body(token *tok, symbol *decl, symbol_list *list)
{
	return parse_body(tok, decl, list, symbol_list{});
}
