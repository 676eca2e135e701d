// Expression evaluation: gives every expression its type and rewrites the
// tree into the form that folding and linearization rely on.
#include "frontend.h"

// The checker grows here kind by kind; today it knows the literal
// constants, whose type the parser gives them.
symbol *typecheck_expression(expression *expr)
{
	if (!expr)
		return nullptr;
	switch (expr->type) {
	case EXPR_INTEGER:
	case EXPR_FLOAT:
		return expr->ctype;
	default:
		return nullptr;
	}
}
