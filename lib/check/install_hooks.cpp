// What the checker lends the stages below it: the types and constant values
// of expressions that type layout, the type printer, the #if lines and the
// parser ask for, and the target descriptions built into the library.
#include "check/check.h"

void install_check_hooks()
{
	ast_hooks.typecheck_expression = typecheck_expression;
	ast_hooks.expression_value = get_expression_value;
	ast_hooks.expression_value_silent = get_expression_value_silent;
	parse_hooks.integer_constant_value = get_integer_constant_value;
	parse_hooks.round_to_rank = round_to_rank;
	parse_hooks.fold_constant_cast = fold_constant_cast;
	register_builtin_targets();
}
