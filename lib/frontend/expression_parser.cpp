// The expression parser: recursive descent, one level per precedence. It
// builds the tree, gives literals their types and constant bits, and
// reports syntax errors; the checker does the rest.
//
// Every level takes its first token and returns the first token it did not
// consume. Inside this file a level also learns the height of the tree it
// built and how deeply it is nested, so that no tree grows deeper than
// MAX_EXPRESSION_DEPTH: the checker and the folder walk trees recursively,
// and input must not be able to exhaust their stack.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>

#include "frontend.h"

symbol preprocessor_zero_symbol;

namespace {

// A parsed operand: the expression (none when nothing was parsed) and the
// height of its tree.
struct subtree {
	expression *expr;
	int height;
};

bool is_special(const token *tok, int op)
{
	return token_type_of(tok) == TOKEN_SPECIAL && tok->special == op;
}

// depth counts the levels of nesting that enclose the operand about to be
// parsed; height is the height of a finished tree.
void check_nesting(const token *tok, int depth)
{
	if (depth > MAX_EXPRESSION_DEPTH)
		error_die(tok->pos, "expression too deeply nested");
}

int height_above(const subtree &a, const subtree &b = { nullptr, 0 },
                 const subtree &c = { nullptr, 0 })
{
	int h = a.height > b.height ? a.height : b.height;
	return 1 + (h > c.height ? h : c.height);
}

token *comma(token *tok, subtree *out, int depth);
token *assignment(token *tok, subtree *out, int depth);
token *conditional(token *tok, subtree *out, int depth);
token *unary(token *tok, subtree *out, int depth);
token *primary(token *tok, subtree *out, int depth);

// Binary levels from the loosest to the tightest binding; all are left
// associative and take their operands from the next row.
struct binary_level {
	int ops[5];   // ends with 0
	expression_kind kind;
};

constexpr binary_level binary_levels[] = {
	// operators                                                      kind
	{ { SPECIAL_BAR_BAR },                                            EXPR_LOGIC },
	{ { SPECIAL_AMP_AMP },                                            EXPR_LOGIC },
	{ { '|' },                                                        EXPR_BINARY },
	{ { '^' },                                                        EXPR_BINARY },
	{ { '&' },                                                        EXPR_BINARY },
	{ { SPECIAL_EQUAL_EQUAL, SPECIAL_NOT_EQUAL },                     EXPR_COMPARISON },
	{ { '<', '>', SPECIAL_LESS_EQUAL, SPECIAL_GREATER_EQUAL },        EXPR_COMPARISON },
	{ { SPECIAL_LESS_LESS, SPECIAL_GREATER_GREATER },                 EXPR_BINARY },
	{ { '+', '-' },                                                   EXPR_BINARY },
	{ { '*', '/', '%' },                                              EXPR_BINARY },
};
constexpr int BINARY_LEVELS = int(std::size(binary_levels));

constexpr binary_level comma_level = { { ',' }, EXPR_SEQUENCE };

bool is_level_operator(const token *tok, const binary_level &level)
{
	if (token_type_of(tok) != TOKEN_SPECIAL)
		return false;
	for (int i = 0; level.ops[i]; i++)
		if (tok->special == level.ops[i])
			return true;
	return false;
}

// The loop shared by the binary levels: left operand, then operator and
// right operand while this level's operators follow.
template <class Operand>
token *binary_loop(token *tok, subtree *out, int depth, const binary_level &level, Operand operand)
{
	tok = operand(tok, out, depth);
	if (!out->expr)
		return tok;
	while (is_level_operator(tok, level)) {
		token *op = tok;
		subtree right = { nullptr, 0 };
		check_nesting(op, depth + 1);
		tok = operand(op->next, &right, depth + 1);
		if (!right.expr) {
			corvel_error(op->next->pos, "No right hand side of '%s'-expression",
			             show_special(op->special));
			break;
		}
		int height = height_above(*out, right);
		check_nesting(op, height);
		expression *node = alloc_expression(op->pos, level.kind);
		node->op = op->special;
		node->left = out->expr;
		node->right = right.expr;
		*out = { node, height };
	}
	return tok;
}

// logical-or-expression = logical-and-expression ("||" logical-and-expression)*
// ... down to
// multiplicative-expression = cast-expression (("*" | "/" | "%") cast-expression)*
token *binary(token *tok, subtree *out, int depth, int level)
{
	return binary_loop(tok, out, depth, binary_levels[level],
	                   [level](token *t, subtree *o, int d) {
		                   if (level + 1 < BINARY_LEVELS)
			                   return binary(t, o, d, level + 1);
		                   return unary(t, o, d);
	                   });
}

// expression = assignment-expression ("," assignment-expression)*
token *comma(token *tok, subtree *out, int depth)
{
	return binary_loop(tok, out, depth, comma_level, assignment);
}

// assignment-expression = conditional-expression (assign-op assignment-expression)?
token *assignment(token *tok, subtree *out, int depth)
{
	tok = conditional(tok, out, depth);
	if (!out->expr || token_type_of(tok) != TOKEN_SPECIAL ||
	    !op_in_list(tok->special, '=', SPECIAL_PLUS_ASSIGN, SPECIAL_MINUS_ASSIGN,
	                SPECIAL_STAR_ASSIGN, SPECIAL_SLASH_ASSIGN, SPECIAL_PERCENT_ASSIGN,
	                SPECIAL_AMP_ASSIGN, SPECIAL_BAR_ASSIGN, SPECIAL_CARET_ASSIGN,
	                SPECIAL_LESS_LESS_ASSIGN, SPECIAL_GREATER_GREATER_ASSIGN, 0))
		return tok;
	token *op = tok;
	expression *node = alloc_expression(op->pos, EXPR_ASSIGN);
	node->op = op->special;
	node->left = out->expr;
	subtree right = { nullptr, 0 };
	check_nesting(op, depth + 1);
	tok = assignment(op->next, &right, depth + 1);
	node->right = right.expr;
	int height = height_above(*out, right);
	check_nesting(op, height);
	*out = { node, height };
	if (tok == op->next) {
		expression_error(node, "expression expected before '%s'", show_token(tok));
		return tok;
	}
	return tok;
}

// conditional-expression = logical-or-expression ("?" expression? ":" conditional-expression)?
// Without the middle operand the condition is the true value (GNU C).
token *conditional(token *tok, subtree *out, int depth)
{
	tok = binary(tok, out, depth, 0);
	if (!out->expr || !is_special(tok, '?'))
		return tok;
	token *op = tok;
	check_nesting(op, depth + 1);
	subtree if_true = { nullptr, 0 }, if_false = { nullptr, 0 };
	tok = comma(op->next, &if_true, depth + 1);
	tok = expect_token_op(tok, ':', "in conditional expression");
	tok = conditional(tok, &if_false, depth + 1);
	int height = height_above(*out, if_true, if_false);
	check_nesting(op, height);
	expression *node = alloc_expression(op->pos, EXPR_TERNARY);
	node->op = '?';
	node->condition = out->expr;
	node->if_true = if_true.expr;
	node->if_false = if_false.expr;
	*out = { node, height };
	return tok;
}

// unary-expression = ("++" | "--" | "&" | "*" | "+" | "-" | "~" | "!") cast-expression
//                  | primary-expression
// Casts and postfix operators join this level with the type-name parser.
token *unary(token *tok, subtree *out, int depth)
{
	if (token_type_of(tok) != TOKEN_SPECIAL ||
	    !op_in_list(tok->special, SPECIAL_PLUS_PLUS, SPECIAL_MINUS_MINUS, '&', '*', '+', '-', '~',
	                '!', 0))
		return primary(tok, out, depth);
	token *op = tok;
	check_nesting(op, depth + 1);
	subtree operand = { nullptr, 0 };
	tok = unary(op->next, &operand, depth + 1);
	if (!operand.expr) {
		corvel_error(op->pos, "Syntax error in unary expression");
		*out = { nullptr, 0 };
		return tok;
	}
	check_nesting(op, operand.height + 1);
	expression *node = alloc_expression(op->pos, EXPR_PREFIX);
	node->op = op->special;
	node->operand = operand.expr;
	*out = { node, operand.height + 1 };
	return tok;
}

// "(" expression ")": the parentheses stay in the tree as a prefix '('.
token *paren(token *tok, subtree *out, int depth, const char *message)
{
	check_nesting(tok, depth + 1);
	tok = expect_token_op(tok, '(', message);
	token *start = tok;
	tok = comma(tok, out, depth + 1);
	if (tok == start)
		corvel_error(tok->pos, "an expression is expected before ')'");
	return expect_token_op(tok, ')', message);
}

// Suffix letters of an integer constant.
struct integer_suffix {
	int size;   // 0 none, 1 long, 2 long long
	bool is_unsigned;
};

enum suffix_verdict { SUFFIX_INTEGER, SUFFIX_INVALID, SUFFIX_FLOATING };

// "l" and "L" give long, "ll" and "LL" long long (a mixed pair is two size
// suffixes); "u" or "U" unsigned. Anything else is no integer suffix.
suffix_verdict read_integer_suffix(const char *p, integer_suffix *suffix)
{
	*suffix = { 0, false };
	while (*p) {
		char c = *p;
		if (c == 'l' || c == 'L') {
			if (suffix->size)
				return SUFFIX_INVALID;
			suffix->size = p[1] == c ? 2 : 1;
			p += suffix->size;
		} else if (c == 'u' || c == 'U') {
			if (suffix->is_unsigned)
				return SUFFIX_INVALID;
			suffix->is_unsigned = true;
			p++;
		} else {
			return SUFFIX_FLOATING;
		}
	}
	return SUFFIX_INTEGER;
}

bool fits_in_bits(uint64_t value, int bits) { return bits >= 64 || value < (uint64_t(1) << bits); }

// A leading 0 followed by digits up to an 8 or 9 is a bad octal number,
// unless a fraction or an exponent makes the text a floating constant.
bool is_bad_octal(const char *text, const char *end)
{
	if (text[0] != '0' || (*end != '8' && *end != '9'))
		return false;
	for (const char *p = end; *p; p++)
		if (*p == '.' || *p == 'e' || *p == 'E')
			return false;
	return true;
}

expression *invalid_number(token *tok)
{
	corvel_error(tok->pos, "constant %s is not a valid number", tok->number_text);
	expression *expr = alloc_expression(tok->pos, EXPR_INTEGER);
	expr->ctype = &int_ctype;
	return expr;
}

// 6.4.4.1: the type of an integer constant is the first of its list that
// holds the value; octal, hexadecimal and binary constants and those with
// a U suffix may take the unsigned types.
expression *integer_constant(token *tok, uint64_t value, integer_suffix suffix)
{
	const char *text = tok->number_text;
	bool is_decimal = text[0] != '0';
	bool may_be_unsigned = suffix.is_unsigned || !is_decimal;
	bool promoted = false, between = false, is_unsigned = false;
	int size = suffix.size;
	if (size == 0) {
		if (!fits_in_bits(value, bits_in_int - 1)) {
			if (may_be_unsigned && fits_in_bits(value, bits_in_int))
				is_unsigned = true;
			else
				size = 1, promoted = true;
		}
	}
	if (size == 1) {
		if (!fits_in_bits(value, bits_in_long - 1)) {
			if (may_be_unsigned && fits_in_bits(value, bits_in_long)) {
				is_unsigned = true;
			} else {
				if (is_decimal && !suffix.is_unsigned && fits_in_bits(value, bits_in_long))
					between = true;
				size = 2, promoted = true;
			}
		}
	}
	if (size == 2) {
		if (!fits_in_bits(value, bits_in_longlong))
			error_die(tok->pos, "constant %s is too big even for unsigned long long", text);
		if (!fits_in_bits(value, bits_in_longlong - 1)) {
			is_unsigned = true;
			if (is_decimal && !suffix.is_unsigned)
				warning(tok->pos, "decimal constant %s is too big for long long", text);
		}
	}
	if (suffix.is_unsigned)
		is_unsigned = true;
	if (promoted && Wconstant_suffix)
		warning(tok->pos, "constant %s is so big it is%s%s%s", text, is_unsigned ? " unsigned" : "",
		        " long", size == 2 ? " long" : "");
	if (between)
		warning(tok->pos, "decimal constant %s is between LONG_MAX and ULONG_MAX. For C99 that "
		        "means long long, C90 compilers are very likely to produce unsigned long (and a "
		        "warning) here", text);
	expression *expr = alloc_expression(tok->pos, EXPR_INTEGER);
	expr->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
	expr->value = value;
	expr->ctype = integer_ctype_for_rank(size, is_unsigned);
	return expr;
}

// 6.4.4.2: no suffix is double, f or F float, l or L long double.
expression *floating_constant(token *tok)
{
	const char *text = tok->number_text;
	char *end;
	long_double value = parse_long_double(text, &end);
	if (end == text)
		return invalid_number(tok);
	symbol *type;
	if (!end[0])
		type = &double_ctype;
	else if ((end[0] == 'f' || end[0] == 'F') && !end[1])
		type = &float_ctype;
	else if ((end[0] == 'l' || end[0] == 'L') && !end[1])
		type = &ldouble_ctype;
	else
		return invalid_number(tok);
	expression *expr = alloc_expression(tok->pos, EXPR_FLOAT);
	expr->const_bits = CONST_FLOAT_LITERAL | CONST_ARITH_EXPR;
	expr->fvalue = value;
	expr->ctype = type;
	return expr;
}

expression *number_constant(token *tok)
{
	const char *text = tok->number_text;
	const char *digits = text;
	int base = 0;
	if (text[0] == '0' && (text[1] == 'b' || text[1] == 'B'))
		digits = text + 2, base = 2;
	// The conversion would also take blanks and a sign; a number has neither.
	if (*digits < '0' || *digits > '9')
		return floating_constant(tok);
	errno = 0;
	char *end;
	unsigned long long value = strtoull(digits, &end, base);
	if (end == digits)
		return floating_constant(tok);
	if (base == 0 && is_bad_octal(text, end))
		return invalid_number(tok);
	integer_suffix suffix;
	switch (read_integer_suffix(end, &suffix)) {
	case SUFFIX_FLOATING:
		return floating_constant(tok);
	case SUFFIX_INVALID:
		return invalid_number(tok);
	case SUFFIX_INTEGER:
		break;
	}
	if (errno == ERANGE && value == ULLONG_MAX)
		error_die(tok->pos, "constant %s is too big even for unsigned long long", text);
	return integer_constant(tok, value, suffix);
}

bool is_char_constant(token_type kind) { return kind >= TOKEN_CHAR && kind <= TOKEN_WIDE_CHAR_INLINE_4; }

// A character constant is an int; a wide one is given long.
expression *char_constant(token *tok)
{
	expression *expr = alloc_expression(tok->pos, EXPR_INTEGER);
	expr->const_bits = CONST_CHAR_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
	expr->ctype = token_type_of(tok) >= TOKEN_WIDE_CHAR ? &long_ctype : &int_ctype;
	char_constant_value(tok, &expr->value);
	return expr;
}

// An enumerator stands for a copy of its value; any other name is a
// reference that the checker resolves.
expression *identifier(token *tok)
{
	symbol *sym = lookup_symbol(tok->ident, NS_ORDINARY | NS_TYPENAME);
	if (sym && sym->enumerator && sym->initializer) {
		expression *copy = alloc_expression(tok->pos, EXPR_INTEGER);
		*copy = *sym->initializer;
		copy->pos = tok->pos;
		copy->const_bits = CONST_ENUMERATOR | CONST_INT_EXPR | CONST_ARITH_EXPR;
		return copy;
	}
	expression *expr = alloc_expression(tok->pos, EXPR_SYMBOL_REF);
	expr->symbol_ident = tok->ident;
	if (sym && sym->ns == NS_TYPENAME) {
		corvel_error(tok->pos, "typename in expression");
		return expr;
	}
	expr->symbol = sym;
	if (sym && (sym->ctype.modifiers & (MOD_STATIC | MOD_TOPLEVEL)))
		expr->const_bits = CONST_ADDRESS;
	return expr;
}

// An identifier that a preprocessor condition left over has the value 0.
expression *zero_identifier(token *tok)
{
	expression *expr = alloc_expression(tok->pos, EXPR_SYMBOL_REF);
	expr->symbol = &preprocessor_zero_symbol;
	expr->symbol_ident = tok->ident;
	expr->ctype = &int_ctype;
	expr->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
	return expr;
}

// primary-expression = identifier | constant | "(" expression ")"
token *primary(token *tok, subtree *out, int depth)
{
	token_type kind = token_type_of(tok);
	expression *expr = nullptr;
	if (kind == TOKEN_IDENT)
		expr = identifier(tok);
	else if (kind == TOKEN_ZERO_IDENT)
		expr = zero_identifier(tok);
	else if (kind == TOKEN_NUMBER)
		expr = number_constant(tok);
	else if (is_char_constant(kind))
		expr = char_constant(tok);
	if (expr) {
		*out = { expr, 1 };
		return tok->next;
	}
	if (!is_special(tok, '(')) {
		*out = { nullptr, 0 };
		return tok;
	}
	token *open = tok;
	expression *node = alloc_expression(open->pos, EXPR_PREFIX);
	node->op = '(';
	subtree inner = { nullptr, 0 };
	tok = paren(open, &inner, depth, "in expression");
	check_nesting(open, inner.height + 1);
	node->operand = inner.expr;
	*out = { node, inner.height + 1 };
	return tok;
}

// Public levels start a fresh tree.
template <class Level>
token *parse_level(token *tok, expression **slot, Level level)
{
	subtree out = { nullptr, 0 };
	tok = level(tok, &out, 0);
	*slot = out.expr;
	return tok;
}

} // namespace

bool op_in_list(int code, ...)
{
	va_list args;
	va_start(args, code);
	bool found = false;
	for (int value = va_arg(args, int); value; value = va_arg(args, int))
		if (value == code)
			found = true;
	va_end(args);
	return found;
}

token *parse_expression(token *tok, expression **slot) { return comma_expression(tok, slot); }

token *comma_expression(token *tok, expression **slot) { return parse_level(tok, slot, comma); }

token *assignment_expression(token *tok, expression **slot)
{
	return parse_level(tok, slot, assignment);
}

token *conditional_expression(token *tok, expression **slot)
{
	return parse_level(tok, slot, conditional);
}

token *paren_expression(token *tok, expression **slot, const char *message)
{
	return parse_level(tok, slot, [message](token *t, subtree *o, int d) {
		return paren(t, o, d, message);
	});
}
