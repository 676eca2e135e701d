// Expansion: constant folding and the cost of evaluating an expression.
#include "frontend.h"

bool silent_folding;

// Costs: 0 constant, 1 automatic object, 2 static or extern object, 100 may
// fault, 10000 side effects.
int expand_expression(expression *expr)
{
	if (!expr)
		return 0;
	switch (expr->type) {
	case EXPR_INTEGER:
	case EXPR_FLOAT:
		return 0;
	default:
		return 10000;
	}
}
