// Builtin functions are declared like functions of the pre-buffer, so that
// calls to them are checked as ordinary calls and stay visible in every
// file; their rows live in the builtin tables of the targets.
#include "frontend.h"

// One row: a node in the ordinary namespace whose base type is a new
// function type with the row's return and parameter types.
static void declare_builtin(int stream, const builtin_fn *row)
{
	symbol *node = create_symbol(stream, row->name, SYM_NODE, NS_ORDINARY);
	symbol *function = alloc_symbol(node->pos, SYM_FUNCTION);
	node->ctype.base_type = function;
	node->ctype.modifiers |= MOD_TOPLEVEL;
	node->flags |= SYMBOL_BUILTIN;
	node->hooks = const_cast<symbol_hooks *>(row->hooks);

	function->ctype.base_type = row->return_type;
	if (row->variadic & 1)
		function->flags |= SYMBOL_VARIADIC;
	for (symbol *type : row->arg_types) {
		if (!type)
			break;
		symbol *argument = alloc_symbol(node->pos, SYM_NODE);
		argument->ctype.base_type = type;
		add_ptr_list(&function->arguments, argument);
	}
}

void declare_builtin_table(int stream, const builtin_fn *table)
{
	for (const builtin_fn *row = table; row->name; row++)
		declare_builtin(stream, row);
}

void init_builtins(int stream)
{
	if (arch_target->builtins)
		declare_builtin_table(stream, arch_target->builtins);
}
