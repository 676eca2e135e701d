// Inlining: working copies of the body that an inline function keeps from
// its definition. A call is replaced by a statement expression holding a
// fresh copy (with the arguments as initialized locals), and a function
// that is checked gets an out-of-line copy. The kept body is only read.
//
// Every local symbol of the body is copied before the body is, and the
// source and its copy point at each other through `replacement` while the
// tree is copied; the links are taken down afterwards.
#include <utility>
#include <vector>

#include "check/check.h"

namespace {

// Symbols that every copy shares with the kept body.
constexpr uint64_t MOD_NOT_LOCAL = MOD_STATIC | MOD_EXTERN | MOD_TOPLEVEL | MOD_INLINE;

// Inlined calls nest, and each copy may hold calls that are inlined in
// turn: a chain of functions that each call the next twice would grow as
// two to the power of its length. Past this depth, or once this many
// records were copied below the outermost inlined call, calls are left as
// ordinary calls. That is not an error: the call is still valid C, it is
// only not folded.
constexpr int MAX_INLINE_DEPTH = 16;
constexpr long MAX_INLINE_RECORDS = 10000;

// Checking and folding recurse through a copy at the place of its call, so
// the stack they need grows with the heights of all the copies nested at
// that point. The parser bounds the height of one body, and of the tree the
// call stands in; this bounds the copies' sum: a call whose copy would pass
// it is not inlined. The stack holds both at their limits.
constexpr int MAX_INLINED_HEIGHT = MAX_TREE_HEIGHT;
static_assert(size_t(MAX_TREE_HEIGHT + MAX_INLINED_HEIGHT) * STACK_PER_TREE_LEVEL <= LARGE_STACK_BYTES);

int inline_depth;
long copied_records;
int inlined_height;

// The recursion depth of the copy functions, and the deepest it reached
// during the current copy: the height of the copied tree.
int copy_depth;
int copy_reach;

struct copy_level {
	copy_level()
	{
		if (++copy_depth > copy_reach)
			copy_reach = copy_depth;
	}
	~copy_level() { copy_depth--; }
};

// While a copy of a function is made, checked and expanded, the function is
// marked, so that calls of it inside the copy (or in anything that checking
// or folding the copy reaches) stay calls; that ends direct and indirect
// recursion, also through constant queries made while the copy is checked.
struct inlining_scope {
	symbol *fn;
	int height;
	inlining_scope(symbol *f, int h) : fn(f), height(h)
	{
		fn->flags |= SYMBOL_INLINING;
		inline_depth++;
		inlined_height += height;
	}
	~inlining_scope()
	{
		inlined_height -= height;
		inline_depth--;
		fn->flags &= ~SYMBOL_INLINING;
	}
};

// The height of the copy of the body that inline_function_call made last.
int last_copy_height;

// The copy under way declares a nested function with a body. Such a
// declaration is shared by every copy (the function has external or
// static linkage), and so is the nested body, which checking rewrites in
// place: a call of the copied function inside it would become a copy that
// declares the nested function again, and the tree would contain itself.
bool copied_nested_definition;

// The `replacement` links are global. A copy can start while another copy
// of the same function is in progress (checking a _Generic selection may
// fold an array size that calls the function again), so each copy saves
// the links of the symbols it binds and puts them back when it ends,
// instead of clearing them.
struct link_frame {
	std::vector<std::pair<symbol *, symbol *>> saved;

	void take(symbol *sym)
	{
		if (!sym)
			return;
		saved.emplace_back(sym, sym->replacement);
		sym->replacement = nullptr;
	}
	void restore()
	{
		for (auto it = saved.rbegin(); it != saved.rend(); ++it)
			it->first->replacement = it->second;
	}
};

expression *new_expression_like(const expression *src)
{
	expression *copy = alloc_expression(src->pos, src->type);
	*copy = *src;
	copied_records++;
	return copy;
}

statement *new_statement_like(const statement *src)
{
	statement *copy = new_statement(src->pos, src->type);
	*copy = *src;
	copied_records++;
	return copy;
}

// A full copy of a symbol record. The copy is never bound to an identifier
// and is in no identifier's chain, so it must not look as if it were: a
// later unbind would unlink the source's neighbours through it.
symbol *duplicate_symbol(symbol *src)
{
	symbol *copy = alloc_symbol(src->pos, src->type);
	*copy = *src;
	copy->next_same_ident = nullptr;
	copy->bound = 0;
	copied_records++;
	return copy;
}

// A copy of a local symbol of the body, linked with its source.
symbol *copy_symbol(symbol *src)
{
	if (!src)
		return nullptr;
	symbol *copy = duplicate_symbol(src);
	copy->label_block = nullptr;
	copy->pseudo = nullptr;
	copy->replacement = src;
	src->replacement = copy;
	return copy;
}

// What a copy refers to in place of sym.
symbol *replace_symbol(symbol *sym, position pos)
{
	if (!sym || (sym->ctype.modifiers & MOD_NOT_LOCAL))
		return sym;
	if (sym->replacement)
		return sym->replacement;
	warning(pos, "unreplaced symbol '%s'", show_ident(sym->ident));
	return sym;
}

symbol_list replace_symbol_list(symbol_list list, const position *pos)
{
	symbol_list copy{};
	for (symbol *sym : list)
		if (sym)
			add_ptr_list(&copy, replace_symbol(sym, pos ? *pos : sym->pos));
	return copy;
}

symbol *function_type_of(symbol *fn)
{
	symbol *type = fn ? fn->ctype.base_type : nullptr;
	while (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	return type;
}

// A declared local gets its own initializer: its copy would otherwise share
// the kept one, and checking would rewrite the kept body.
symbol *replace_declared(symbol *sym, position pos)
{
	symbol *copy = replace_symbol(sym, pos);
	if (copy != sym)
		copy->initializer = copy_expression(sym->initializer);
	return copy;
}

symbol_list replace_declared_list(symbol_list list, position pos)
{
	symbol_list copy{};
	for (symbol *sym : list) {
		if (!sym)
			continue;
		symbol *fn = function_type_of(sym);
		if (fn && fn->type == SYM_FUNCTION && (fn->statement || fn->inline_body))
			copied_nested_definition = true;
		add_ptr_list(&copy, replace_declared(sym, pos));
	}
	return copy;
}

// Inside a copied parent an operand must stay an expression: a _Generic
// selection whose check failed (already reported) becomes a node of the
// bad type, which every checker and the folder pass over.
expression *copy_operand(expression *expr)
{
	expression *copy = copy_expression(expr);
	if (expr && !copy) {
		copy = new_expression_like(expr);
		copy->ctype = &bad_ctype;
	}
	return copy;
}

expression *copy_binary(expression *expr)
{
	expression *left = copy_operand(expr->left);
	expression *right = copy_operand(expr->right);
	if (left == expr->left && right == expr->right && !(expr->type == EXPR_ASSIGN && expr->op != '='))
		return expr;
	expression *copy = new_expression_like(expr);
	copy->left = left;
	copy->right = right;
	return copy;
}

expression *copy_cast(expression *expr)
{
	expression *operand = copy_operand(expr->cast_operand);
	bool literal = expr->type == EXPR_CAST_CHECKED && expr->cast_operand &&
	               expr->cast_operand->type == EXPR_INIT_LIST;
	if (!literal && operand == expr->cast_operand)
		return expr;
	expression *copy = new_expression_like(expr);
	copy->cast_operand = operand;
	// Each copy of a compound literal is an object of its own.
	if (literal && expr->cast_type)
		copy->cast_type = duplicate_symbol(expr->cast_type);
	return copy;
}

expression *copy_ternary(expression *expr)
{
	expression *condition = copy_operand(expr->condition);
	expression *if_true = copy_operand(expr->if_true);
	expression *if_false = copy_operand(expr->if_false);
	if (condition == expr->condition && if_true == expr->if_true && if_false == expr->if_false)
		return expr;
	expression *copy = new_expression_like(expr);
	copy->condition = condition;
	copy->if_true = if_true;
	copy->if_false = if_false;
	return copy;
}

expression_list copy_expression_list(expression_list list)
{
	expression_list copy{};
	for (expression *entry : list)
		if (entry)
			add_ptr_list(&copy, copy_operand(entry));
	return copy;
}

expression *copy_offsetof(expression *expr)
{
	expression *next = copy_operand(expr->offsetof_next);
	expression *index = expr->op == '[' ? copy_operand(expr->offsetof_index) : nullptr;
	if (next == expr->offsetof_next && (expr->op != '[' || index == expr->offsetof_index))
		return expr;
	expression *copy = new_expression_like(expr);
	copy->offsetof_next = next;
	if (expr->op == '[')
		copy->offsetof_index = index;
	return copy;
}

// A stand-in for association `index` (0: the default) of a selection.
expression *association_marker(position pos, int index)
{
	expression *marker = alloc_expression(pos, EXPR_INTEGER);
	marker->value = uint64_t(index);
	marker->ctype = &int_ctype;
	copied_records++;
	return marker;
}

// The check of a selection resolves it in place into the chosen
// association and checks that. Checking a kept association would write
// into the kept body (later copies would start from checked nodes, and a
// compound literal there would be one object for every copy), so the
// check runs on a probe whose associations are numbered markers; the
// association it picks is then copied like any operand, and checked with
// the rest of the copy. Associations that are not chosen are not copied.
expression *copy_generic(expression *expr)
{
	expression *probe = new_expression_like(expr);
	probe->control = copy_operand(expr->control);
	type_expr_map **tail = &probe->associations;
	int count = 0;
	for (type_expr_map *map = expr->associations; map; map = map->next) {
		type_expr_map *entry = __alloc_type_expr_map(0);
		entry->type = map->type;
		entry->expr = association_marker(map->expr ? map->expr->pos : expr->pos, ++count);
		*tail = entry;
		tail = &entry->next;
	}
	*tail = nullptr;
	if (expr->default_expr)
		probe->default_expr = association_marker(expr->default_expr->pos, 0);
	if (!typecheck_expression(probe) || probe->type != EXPR_INTEGER)
		return nullptr;
	expression *chosen = expr->default_expr;
	int index = 0;
	for (type_expr_map *map = expr->associations; map; map = map->next)
		if (++index == int(probe->value))
			chosen = map->expr;
	return copy_expression(chosen);
}

// ---------------------------------------------------------------------------
// Statements
// ---------------------------------------------------------------------------

statement *copy_first_expression(statement *stmt, ::expression *statement::*field)
{
	::expression *copy = copy_operand(stmt->*field);
	if (copy == stmt->*field)
		return stmt;
	statement *result = new_statement_like(stmt);
	result->*field = copy;
	return result;
}

statement *copy_if(statement *stmt)
{
	::expression *condition = copy_operand(stmt->if_condition);
	statement *then_part = copy_statement(stmt->then_statement);
	statement *else_part = copy_statement(stmt->else_statement);
	if (condition == stmt->if_condition && then_part == stmt->then_statement &&
	    else_part == stmt->else_statement)
		return stmt;
	statement *copy = new_statement_like(stmt);
	copy->if_condition = condition;
	copy->then_statement = then_part;
	copy->else_statement = else_part;
	return copy;
}

statement *copy_case(statement *stmt)
{
	statement *copy = new_statement_like(stmt);
	symbol *label = replace_symbol(stmt->case_label, stmt->pos);
	copy->case_label = label;
	// An unreplaced label is the kept one, whose statement stays as it is.
	if (label && label != stmt->case_label)
		label->statement = copy;
	copy->case_low = copy_operand(stmt->case_low);
	copy->case_high = copy_operand(stmt->case_high);
	copy->case_statement = copy_statement(stmt->case_statement);
	return copy;
}

statement *copy_switch(statement *stmt)
{
	statement *copy = new_statement_like(stmt);
	copy->switch_expr = copy_operand(stmt->switch_expr);
	copy->switch_body = copy_statement(stmt->switch_body);
	copy->switch_break = replace_symbol(stmt->switch_break, stmt->pos);
	symbol *cases = replace_symbol(stmt->switch_cases, stmt->pos);
	copy->switch_cases = cases;
	if (cases && cases != stmt->switch_cases)
		cases->symbols = replace_symbol_list(stmt->switch_cases->symbols, nullptr);
	return copy;
}

statement *copy_iterator(statement *stmt)
{
	statement *copy = new_statement_like(stmt);
	copy->loop_break = replace_symbol(stmt->loop_break, stmt->pos);
	copy->loop_continue = replace_symbol(stmt->loop_continue, stmt->pos);
	// The declarations of a for statement carry their own initializers.
	symbol_list symbols{};
	for (symbol *sym : stmt->loop_symbols)
		if (sym)
			add_ptr_list(&symbols, replace_declared(sym, sym->pos));
	copy->loop_symbols = symbols;
	copy->loop_pre_statement = copy_statement(stmt->loop_pre_statement);
	copy->loop_pre_condition = copy_operand(stmt->loop_pre_condition);
	copy->loop_body = copy_statement(stmt->loop_body);
	copy->loop_post_statement = copy_statement(stmt->loop_post_statement);
	copy->loop_post_condition = copy_operand(stmt->loop_post_condition);
	return copy;
}

statement *copy_asm(statement *stmt)
{
	statement *copy = new_statement_like(stmt);
	copy->asm_outputs = copy_asm_operands(stmt->asm_outputs);
	copy->asm_inputs = copy_asm_operands(stmt->asm_inputs);
	return copy;
}

// Parameters without an argument keep no link: a nested copy of the same
// function must not see the links of the copy that encloses it.
void take_links(link_frame *frame, symbol_list symbols, symbol_list params)
{
	for (symbol *sym : symbols)
		frame->take(sym);
	for (symbol *param : params)
		frame->take(param);
}

// Takes down the link of each copy; a copy whose link is gone was unlinked
// by something else while the body was copied.
void unlink_copies(symbol_list copies)
{
	for (symbol *copy : copies) {
		if (!copy)
			continue;
		if (symbol *source = copy->replacement) {
			source->replacement = nullptr;
			copy->replacement = nullptr;
		} else {
			warning(copy->pos, "symbol '%s' not replaced?", show_ident(copy->ident));
		}
	}
}

// A new argument variable for argument `arg`: a copy of the parameter it is
// passed to, or a variable of the argument's own type past the parameters.
symbol *argument_variable(expression *arg, symbol *param)
{
	symbol *var;
	if (param) {
		var = duplicate_symbol(param);
		var->replacement = param;
		param->replacement = var;
	} else {
		var = alloc_symbol(arg->pos, SYM_NODE);
		var->ctype.base_type = arg->ctype;
		copied_records++;
	}
	var->initializer = arg;
	return var;
}

} // namespace

// ---------------------------------------------------------------------------
// Copies
// ---------------------------------------------------------------------------

expression *copy_expression(expression *expr)
{
	if (!expr)
		return nullptr;
	copy_level level;
	switch (expr->type) {
	case EXPR_INTEGER:
	case EXPR_STRING_LIT:
	case EXPR_TYPE_NAME:
	case EXPR_FLOAT:
		return expr;
	case EXPR_SYMBOL_REF: {
		symbol *sym = replace_symbol(expr->symbol, expr->pos);
		if (sym == expr->symbol)
			return expr;
		expression *copy = new_expression_like(expr);
		copy->symbol = sym;
		return copy;
	}
	case EXPR_BINARY:
	case EXPR_LOGIC:
	case EXPR_SEQUENCE:
	case EXPR_COMPARISON:
	case EXPR_ASSIGN:
		return copy_binary(expr);
	case EXPR_DEREF: {
		expression *copy = new_expression_like(expr);
		copy->base = copy_operand(expr->base);
		return copy;
	}
	case EXPR_SLICE: {
		expression *copy = new_expression_like(expr);
		copy->slice_base = copy_operand(expr->slice_base);
		return copy;
	}
	case EXPR_PREFIX:
	case EXPR_POSTFIX: {
		expression *operand = copy_operand(expr->operand);
		if (operand == expr->operand)
			return expr;
		expression *copy = new_expression_like(expr);
		copy->operand = operand;
		return copy;
	}
	case EXPR_CAST_CHECKED:
	case EXPR_CAST_FORCED:
	case EXPR_CAST_IMPLICIT:
		return copy_cast(expr);
	case EXPR_SIZE_OF:
	case EXPR_ALIGN_OF:
	case EXPR_POINTEE_SIZE: {
		expression *operand = copy_operand(expr->size_operand);
		if (operand == expr->size_operand)
			return expr;
		expression *copy = new_expression_like(expr);
		copy->size_operand = operand;
		return copy;
	}
	case EXPR_TERNARY:
	case EXPR_TERNARY_SELECT:
		return copy_ternary(expr);
	case EXPR_STMT: {
		expression *copy = new_expression_like(expr);
		copy->statement = new_statement(expr->pos, STMT_COMPOUND);
		copied_records++;
		copy_compound_statement(expr->statement, copy->statement);
		return copy;
	}
	case EXPR_FUNC_CALL: {
		expression *copy = new_expression_like(expr);
		copy->callee = copy_operand(expr->callee);
		copy->arguments = copy_expression_list(expr->arguments);
		return copy;
	}
	case EXPR_LABEL_ADDR: {
		expression *copy = new_expression_like(expr);
		copy->label_symbol = replace_symbol(expr->label_symbol, expr->pos);
		return copy;
	}
	case EXPR_INIT_LIST: {
		expression *copy = new_expression_like(expr);
		copy->entries = copy_expression_list(expr->entries);
		return copy;
	}
	case EXPR_FIELD_DESIG: {
		expression *copy = new_expression_like(expr);
		copy->field_init = copy_operand(expr->field_init);
		return copy;
	}
	case EXPR_INDEX_DESIG: {
		expression *copy = new_expression_like(expr);
		copy->index_init = copy_operand(expr->index_init);
		return copy;
	}
	case EXPR_POS: {
		expression *copy = new_expression_like(expr);
		copy->pos_value = copy_operand(expr->pos_value);
		return copy;
	}
	case EXPR_OFFSET_OF:
		return copy_offsetof(expr);
	case EXPR_GENERIC_SEL:
		return copy_generic(expr);
	default:
		warning(expr->pos, "trying to copy expression type %d", int(expr->type));
		return expr;
	}
}

statement *copy_statement(statement *stmt)
{
	if (!stmt)
		return nullptr;
	copy_level level;
	switch (stmt->type) {
	case STMT_EMPTY:
		return stmt;
	case STMT_EXPRESSION:
		return copy_first_expression(stmt, &statement::expression);
	case STMT_CONTEXT:
		return copy_first_expression(stmt, &statement::context_change);
	case STMT_RANGE:
		return copy_first_expression(stmt, &statement::range_expr);
	case STMT_DECLARATION: {
		statement *copy = new_statement_like(stmt);
		copy->declarations = replace_declared_list(stmt->declarations, stmt->pos);
		return copy;
	}
	case STMT_COMPOUND: {
		statement *copy = new_statement(stmt->pos, STMT_COMPOUND);
		copied_records++;
		copy_compound_statement(stmt, copy);
		return copy;
	}
	case STMT_IF:
		return copy_if(stmt);
	case STMT_RETURN: {
		statement *copy = new_statement_like(stmt);
		copy->return_value = copy_operand(stmt->return_value);
		copy->return_target = replace_symbol(stmt->return_target, stmt->pos);
		return copy;
	}
	case STMT_CASE:
		return copy_case(stmt);
	case STMT_SWITCH:
		return copy_switch(stmt);
	case STMT_ITERATOR:
		return copy_iterator(stmt);
	case STMT_LABEL: {
		statement *copy = new_statement_like(stmt);
		copy->label_symbol = replace_symbol(stmt->label_symbol, stmt->pos);
		copy->label_statement = copy_statement(stmt->label_statement);
		return copy;
	}
	case STMT_GOTO: {
		statement *copy = new_statement_like(stmt);
		copy->goto_label = replace_symbol(stmt->goto_label, stmt->pos);
		copy->goto_expr = copy_operand(stmt->goto_expr);
		copy->goto_targets = replace_symbol_list(stmt->goto_targets, nullptr);
		return copy;
	}
	case STMT_ASM:
		return copy_asm(stmt);
	default:
		warning(stmt->pos, "trying to copy statement type %d", int(stmt->type));
		return stmt;
	}
}

void copy_compound_statement(statement *src, statement *dst)
{
	for (statement *stmt : src->statements)
		if (stmt)
			add_ptr_list(&dst->statements, copy_statement(stmt));
	dst->inline_args = replace_declared_list(src->inline_args, src->pos);
	dst->return_symbol = replace_symbol(src->return_symbol, src->pos);
	dst->inline_function = src->inline_function;
}

asm_operand_list copy_asm_operands(asm_operand_list list)
{
	asm_operand_list copy{};
	for (asm_operand *op : list) {
		if (!op)
			continue;
		asm_operand *new_op = __alloc_asmop(0);
		copied_records++;
		new_op->name = op->name;
		new_op->constraint = copy_operand(op->constraint);
		new_op->expr = copy_operand(op->expr);
		add_ptr_list(&copy, new_op);
	}
	return copy;
}

// ---------------------------------------------------------------------------
// Inlined calls and out-of-line bodies
// ---------------------------------------------------------------------------

// A call that was refused once is never inlined: expanding a tree again
// must change nothing more, and without the mark each later expansion
// would inline the calls left over by the last one, outside the context
// (the recursion marks and the growth budget) that refused them.
int inline_function_call(expression *call, symbol *function)
{
	symbol *fn = function->ctype.base_type;
	if (!fn || call->not_inlined)
		return 0;
	if (!fn->inline_body) {
		// A later definition without inline completes an inline
		// declaration: it kept no body to copy, and the call stays a call
		// to the function it defines.
		if (fn->statement)
			return 0;
		corvel_error(fn->pos, "marked inline, but without a definition");
		return 0;
	}
	// A declaration that took its type from an inline function through
	// typeof shares that function's kept body but has no definition: the
	// body's locals belong to the other function.
	if (function->definition != function) {
		corvel_error(function->pos, "marked inline, but without a definition");
		return 0;
	}
	if (inline_depth == 0)
		copied_records = 0;
	if ((fn->flags & SYMBOL_INLINING) || inline_depth >= MAX_INLINE_DEPTH ||
	    copied_records >= MAX_INLINE_RECORDS || keeps_one_body(function)) {
		call->not_inlined = 1;
		return 0;
	}

	link_frame frame;
	take_links(&frame, function->inline_symbols, fn->arguments);
	symbol_list copies{};
	for (symbol *sym : function->inline_symbols)
		add_ptr_list(&copies, copy_symbol(sym));

	// Arguments past the parameters (of a variadic function) are variables
	// of their own; parameters past the arguments stay unbound.
	symbol_list variables{};
	auto param = walk(fn->arguments);
	for (expression *arg : call->arguments) {
		if (!arg)
			continue;
		symbol *p = param ? *param : nullptr;
		symbol *var = argument_variable(arg, p);
		if (param) {
			add_ptr_list(&copies, var);
			++param;
		}
		add_ptr_list(&variables, var);
	}

	// The body is copied before the call is replaced, so that a copy too
	// tall to be checked where the call stands can still be given up.
	statement *body = new_statement(call->pos, STMT_COMPOUND);
	int saved_reach = copy_reach;
	copy_reach = copy_depth;
	bool saved_nested = copied_nested_definition;
	copied_nested_definition = false;
	{
		inlining_scope scope(fn, 0);
		copy_compound_statement(fn->inline_body, body);
	}
	int height = copy_reach - copy_depth + 1;
	copy_reach = saved_reach;
	bool nested = copied_nested_definition;
	copied_nested_definition = saved_nested;
	unlink_copies(copies);
	frame.restore();
	if (inlined_height + height > MAX_INLINED_HEIGHT || nested) {
		call->not_inlined = 1;
		return 0;
	}

	body->inline_args = variables;
	body->inline_function = function;
	call->type = EXPR_STMT;
	call->statement = body;
	call->ctype = fn->ctype.base_type;
	last_copy_height = height;
	return 1;
}

// Types are not copied with a body, and a variably modified type holds
// the sizes of the one body it is declared in (the counts it reads, or the
// size expression of a type name).
bool keeps_one_body(symbol *function)
{
	if (function->flags & SYMBOL_SIZED_TYPE_NAME)
		return true;
	for (symbol *sym : function->inline_symbols)
		if (sym && (sym->flags & SYMBOL_ARRAY_COUNT) && !is_constant_count(sym))
			return true;
	return false;
}

void instantiate_inline_body(symbol *function)
{
	symbol *fn = function_type_of(function);
	if (!fn || !fn->inline_body || fn->statement)
		return;
	if (keeps_one_body(function)) {
		fn->statement = fn->inline_body;
		function->symbols = function->inline_symbols;
		return;
	}
	link_frame frame;
	take_links(&frame, function->inline_symbols, fn->arguments);
	symbol_list copies{};
	for (symbol *sym : function->inline_symbols)
		add_ptr_list(&copies, copy_symbol(sym));
	function->symbols = copies;
	// The out-of-line body refers to the function's own parameters.
	for (symbol *param : fn->arguments)
		if (param)
			param->replacement = param;

	statement *body = new_statement(fn->pos, STMT_COMPOUND);
	fn->statement = body;
	copy_compound_statement(fn->inline_body, body);

	unlink_copies(copies);
	unlink_copies(fn->arguments);
	frame.restore();
}

bool expand_inline_call(expression *call, symbol *function, int *cost)
{
	symbol *definition = function->definition ? function->definition : function;
	if (!inline_function_call(call, definition))
		return false;
	inlining_scope scope(definition->ctype.base_type, last_copy_height);
	symbol *outer = current_function;
	current_function = definition;
	typecheck_statement(call->statement);
	current_function = outer;
	*cost = expand_expression(call);
	return true;
}
