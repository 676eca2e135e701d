// Syntax tree records: expressions, statements, asm operands and _Generic
// associations, all from their typed allocators; the error at an expression.
#include <cstdarg>

#include "ast/ast.h"

// Expressions hold their floating value 8-byte aligned (long_double_field),
// so 8-byte alignment keeps the records at 56 bytes instead of 64.
DEFINE_ALLOCATOR(expression, "expressions", 8);
DEFINE_ALLOCATOR(statement, "statements", 8);
DEFINE_ALLOCATOR(asmop, "asmops", 8);
DEFINE_ALLOCATOR(type_expr_map, "type-expr-maps", 8);

expression *alloc_expression(position pos, int kind)
{
	expression *expr = __alloc_expression(0);
	expr->type = expression_kind(kind);
	expr->pos = pos;
	return expr;
}

statement *new_statement(position pos, int kind)
{
	statement *stmt = __alloc_statement(0);
	stmt->type = statement_kind(kind);
	stmt->pos = pos;
	return stmt;
}

void expression_error(expression *expr, const char *format, ...)
{
	va_list args;
	va_start(args, format);
	corvel_verror(expr->pos, format, args);
	va_end(args);
	expr->ctype = &bad_ctype;
}
