// The expression parser: recursive descent, one level per precedence. It
// builds the tree, gives literals their types and constant bits, and
// reports syntax errors; the checker does the rest.
//
// Every level takes its first token and returns the first token it did not
// consume. Inside this file a level also learns the height of the tree it
// built and how deeply it is nested, so that nothing nests deeper than
// MAX_EXPRESSION_DEPTH and no tree grows taller than MAX_TREE_HEIGHT: the
// checker and the folder walk trees recursively, and input must not be
// able to exhaust their stack. Chains are parsed by loops and raise only
// the height. Type names, initializers and statement expressions recurse
// through other parsers; parse_nesting, parse_chain and parse_reach carry
// the count across them.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "parse/parse.h"

symbol preprocessor_zero_symbol;

namespace {

// A parsed operand: the expression (none when nothing was parsed) and the
// height of its tree.
struct subtree {
	expression *expr;
	int height;
};

// depth counts the levels of nesting that enclose the operand about to be
// parsed; height is the height of a finished tree, chains included.
void check_nesting(const token *tok, int depth)
{
	if (depth > MAX_EXPRESSION_DEPTH)
		error_die(tok->pos, "expression too deeply nested");
}

void check_height(const token *tok, int height)
{
	if (height > MAX_TREE_HEIGHT)
		error_die(tok->pos, "expression too long");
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
token *cast(token *tok, subtree *out, int depth);
token *unary(token *tok, subtree *out, int depth);
token *postfix(token *tok, subtree *out, int depth, subtree start);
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

// Operator codes are characters and the codes from SPECIAL_BASE on.
constexpr int OPERATOR_CODES = SPECIAL_BASE + SPECIAL_COUNT;

// Per operator code: its binary level (-1 for none), and whether it
// assigns or is a prefix operator.
struct operator_facts {
	signed char binary_level;
	bool assigns;
	bool prefix;
};

constexpr auto operator_table = [] {
	struct {
		operator_facts row[OPERATOR_CODES];
	} t{};
	for (operator_facts &f : t.row)
		f.binary_level = -1;
	for (int level = 0; level < BINARY_LEVELS; level++)
		for (int i = 0; binary_levels[level].ops[i]; i++)
			t.row[binary_levels[level].ops[i]].binary_level = static_cast<signed char>(level);
	for (int code : { int('='), int(SPECIAL_PLUS_ASSIGN), int(SPECIAL_MINUS_ASSIGN),
	                  int(SPECIAL_STAR_ASSIGN), int(SPECIAL_SLASH_ASSIGN), int(SPECIAL_PERCENT_ASSIGN),
	                  int(SPECIAL_AMP_ASSIGN), int(SPECIAL_BAR_ASSIGN), int(SPECIAL_CARET_ASSIGN),
	                  int(SPECIAL_LESS_LESS_ASSIGN), int(SPECIAL_GREATER_GREATER_ASSIGN) })
		t.row[code].assigns = true;
	for (int code : { int(SPECIAL_PLUS_PLUS), int(SPECIAL_MINUS_MINUS), int('&'), int('*'), int('+'),
	                  int('-'), int('~'), int('!') })
		t.row[code].prefix = true;
	return t;
}();

// The facts of the operator that tok is, or null when it is none.
const operator_facts *operator_of(const token *tok)
{
	if (token_type_of(tok) != TOKEN_SPECIAL || unsigned(tok->special) >= unsigned(OPERATOR_CODES))
		return nullptr;
	return &operator_table.row[tok->special];
}

int binary_level_of(const token *tok)
{
	const operator_facts *f = operator_of(tok);
	return f ? f->binary_level : -1;
}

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
		check_height(op, height);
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
//
// One loop climbs the levels from `level` down to the tightest: after a
// node of some level, only operators of that level or looser ones may follow
// (tighter ones were taken by its right operand); a missing right operand
// ends its level, as if each level had a loop of its own.
token *binary(token *tok, subtree *out, int depth, int level)
{
	tok = cast(tok, out, depth);
	if (!out->expr)
		return tok;
	int tightest = BINARY_LEVELS - 1;
	for (;;) {
		int op_level = binary_level_of(tok);
		if (op_level < level || op_level > tightest)
			return tok;
		token *op = tok;
		subtree right = { nullptr, 0 };
		check_nesting(op, depth + 1);
		tok = binary(op->next, &right, depth + 1, op_level + 1);
		if (!right.expr) {
			corvel_error(op->next->pos, "No right hand side of '%s'-expression",
			             show_special(op->special));
			tightest = op_level - 1;
			continue;
		}
		int height = height_above(*out, right);
		check_height(op, height);
		expression *node = alloc_expression(op->pos, binary_levels[op_level].kind);
		node->op = op->special;
		node->left = out->expr;
		node->right = right.expr;
		*out = { node, height };
		tightest = op_level;
	}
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
	const operator_facts *facts = operator_of(tok);
	if (!out->expr || !facts || !facts->assigns)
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
	check_height(op, height);
	*out = { node, height };
	if (tok == op->next) {
		expression_error(node, "expression expected before '%s'", show_token(tok));
		return tok;
	}
	return tok;
}

// conditional-expression = logical-or-expression ("?" expression? ":" conditional-expression)?
// Without the middle operand the condition is the true value (GNU C).
// The false branch continues a chain (a ? x : b ? y : z, written like an
// else-if chain): it does not nest.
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
	parse_chain++;
	check_height(op, depth + parse_chain);
	token *false_start = tok;
	tok = conditional(tok, &if_false, depth);
	expect_expression(if_false.expr, false_start, tok);
	parse_chain--;
	int height = height_above(*out, if_true, if_false);
	check_height(op, height);
	expression *node = alloc_expression(op->pos, EXPR_TERNARY);
	node->op = '?';
	node->condition = out->expr;
	node->if_true = if_true.expr;
	node->if_false = if_false.expr;
	*out = { node, height };
	return tok;
}


// Runs a parser of another kind (statements, type names, initializers)
// below an expression at `depth`: its own public entry points then start
// from that depth, and the height of what it built, seen from here, comes
// back in *height.
template <class Parse>
token *nested(token *tok, int depth, int *height, Parse parse)
{
	int saved_nesting = parse_nesting, saved_reach = parse_reach;
	check_nesting(tok, depth);
	int start = depth + parse_chain;
	parse_nesting = depth;
	parse_reach = start;
	tok = parse(tok);
	*height = parse_reach - start + 1;
	parse_nesting = saved_nesting;
	if (saved_reach > parse_reach)
		parse_reach = saved_reach;
	return tok;
}

token *type_name_at(token *tok, int depth, symbol **type, int *forced, int *height)
{
	return nested(tok, depth, height, [&](token *t) { return parse_type_name(t, type, forced); });
}

// The braced initializer of a compound literal goes into the cast node.
token *compound_literal(token *tok, int depth, expression *cast_node, int *height)
{
	return nested(tok, depth, height, [&](token *t) {
		return parse_initializer_value(&cast_node->cast_operand, t);
	});
}

bool at_file_level()
{
	return block_scope == file_scope || block_scope == &builtin_scope_record;
}

// cast-expression = "(" type-name ")" cast-expression
//                 | "(" type-name ")" "{" initializer-list "}" postfix-suffix*
//                 | unary-expression
token *cast(token *tok, subtree *out, int depth)
{
	if (!is_special(tok, '(') || !token_names_type(tok->next))
		return unary(tok, out, depth);
	token *type_start = tok->next;
	expression *node = alloc_expression(type_start->pos, EXPR_CAST_CHECKED);
	int forced = 0, type_height = 0;
	tok = type_name_at(type_start, depth + 1, &node->cast_type, &forced, &type_height);
	tok = expect_token_op(tok, ')', "at end of cast operator");
	if (is_special(tok, '{')) {
		// A compound literal at file level has static storage.
		if (node->cast_type && at_file_level())
			node->cast_type->ctype.modifiers |= MOD_TOPLEVEL;
		if (forced)
			warning(type_start->pos, "[force] in compound literal");
		int height = 0;
		tok = compound_literal(tok, depth + 1, node, &height);
		return postfix(tok, out, depth, { node, height > type_height ? height : type_height });
	}
	if (forced)
		node->type = EXPR_CAST_FORCED;
	subtree operand = { nullptr, 0 };
	check_nesting(type_start, depth + 1);
	token *operand_start = tok;
	tok = cast(tok, &operand, depth + 1);
	expect_expression(operand.expr, operand_start, tok);
	node->cast_operand = operand.expr;
	int height = 1 + (operand.height > type_height ? operand.height : type_height);
	check_height(type_start, height);
	*out = { node, height };
	return tok;
}

// The operators that take a type name or an operand, the node kind each
// makes and the message of its closing parenthesis.
struct size_operator {
	ident *name;
	expression_kind kind;
	const char *message;
};

const size_operator size_operators[] = {
	// name                    kind               message
	{ &sizeof_ident,           EXPR_SIZE_OF,      "at end of sizeof" },
	{ &__alignof___ident,      EXPR_ALIGN_OF,     "at end of __alignof__" },
	{ &__alignof_ident,        EXPR_ALIGN_OF,     "at end of __alignof__" },
	{ &_Alignof_ident,         EXPR_ALIGN_OF,     "at end of __alignof__" },
	{ &__sizeof_ptr___ident,   EXPR_POINTEE_SIZE, "at end of __sizeof_ptr__" },
};

const size_operator *find_size_operator(const token *tok)
{
	if (token_type_of(tok) != TOKEN_IDENT || !(tok->ident->flags & IDENT_RESERVED))
		return nullptr;
	for (const size_operator &row : size_operators)
		if (row.name == tok->ident)
			return &row;
	return nullptr;
}

// sizeof-expression = "sizeof" "(" type-name ")" | "sizeof" "(" type-name ")" "{" ... "}"
//                   | "sizeof" unary-expression  (and the alignof forms alike)
token *size_expression(token *tok, subtree *out, int depth, const size_operator &row)
{
	token *keyword = tok;
	expression *node = alloc_expression(keyword->pos, row.kind);
	node->const_bits = CONST_INT_EXPR | CONST_ARITH_EXPR;
	tok = keyword->next;
	check_nesting(keyword, depth + 1);
	if (is_special(tok, '(') && token_names_type(tok->next)) {
		token *type_start = tok->next;
		int type_height = 0;
		tok = type_name_at(type_start, depth + 1, &node->size_type, nullptr, &type_height);
		tok = expect_token_op(tok, ')', row.message);
		if (!is_special(tok, '{')) {
			*out = { node, type_height + 1 };
			return tok;
		}
		expression *literal = alloc_expression(type_start->pos, EXPR_CAST_CHECKED);
		literal->cast_type = node->size_type;
		node->size_type = nullptr;
		int height = 0;
		tok = compound_literal(tok, depth + 1, literal, &height);
		subtree operand = { nullptr, 0 };
		tok = postfix(tok, &operand, depth + 1, { literal, height > type_height ? height : type_height });
		node->size_operand = operand.expr;
		*out = { node, operand.height + 1 };
		check_height(keyword, out->height);
		return tok;
	}
	subtree operand = { nullptr, 0 };
	token *operand_start = tok;
	tok = unary(tok, &operand, depth + 1);
	expect_expression(operand.expr, operand_start, tok);
	node->size_operand = operand.expr;
	*out = { node, operand.height + 1 };
	check_height(keyword, out->height);
	return tok;
}

// "&&" identifier: the address of a label (GNU C).
token *label_address(token *tok, subtree *out)
{
	token *op = tok;
	symbol *label = lookup_or_make_label(op->next, true);
	*out = { nullptr, 0 };
	if (!label)
		return op->next->next;
	expression *node = alloc_expression(op->pos, EXPR_LABEL_ADDR);
	node->const_bits = CONST_ADDRESS;
	node->label_symbol = label;
	if (!(label->ctype.modifiers & MOD_ADDRESSABLE)) {
		label->ctype.modifiers |= MOD_ADDRESSABLE;
		add_ptr_list(&label_address_list, label);
	}
	check_label_reachability(label, op->pos);
	*out = { node, 1 };
	return op->next->next;
}

// unary-expression = ("++" | "--" | "&" | "*" | "+" | "-" | "~" | "!") cast-expression
//                  | "&&" identifier
//                  | ("sizeof" | "__alignof__" | "__alignof" | "_Alignof" | "__sizeof_ptr__") ...
//                  | postfix-expression
token *unary(token *tok, subtree *out, int depth)
{
	if (is_special(tok, SPECIAL_AMP_AMP) && token_type_of(tok->next) == TOKEN_IDENT)
		return label_address(tok, out);
	if (const size_operator *row = find_size_operator(tok))
		return size_expression(tok, out, depth, *row);
	const operator_facts *facts = operator_of(tok);
	if (!facts || !facts->prefix)
		return postfix(tok, out, depth, { nullptr, 0 });
	token *op = tok;
	check_nesting(op, depth + 1);
	subtree operand = { nullptr, 0 };
	tok = cast(op->next, &operand, depth + 1);
	if (!operand.expr) {
		corvel_error(op->pos, "Syntax error in unary expression");
		*out = { nullptr, 0 };
		return tok;
	}
	check_height(op, operand.height + 1);
	expression *node = alloc_expression(op->pos, EXPR_PREFIX);
	node->op = op->special;
	node->operand = operand.expr;
	*out = { node, operand.height + 1 };
	return tok;
}

// argument-list = assignment-expression ("," assignment-expression)*
token *call_arguments(token *tok, expression *call, int depth, int *height)
{
	while (!is_special(tok, ')')) {
		subtree arg = { nullptr, 0 };
		tok = assignment(tok, &arg, depth);
		if (!arg.expr)
			break;
		add_ptr_list(&call->arguments, arg.expr);
		if (arg.height > *height)
			*height = arg.height;
		if (!is_special(tok, ','))
			break;
		tok = tok->next;
	}
	return expect_token_op(tok, ')', "in function call");
}

// "." identifier after base; none when the member name is missing.
expression *member_access(token *op, expression *base)
{
	if (token_type_of(op->next) != TOKEN_IDENT) {
		corvel_error(op->next->pos, "Expected member name");
		return nullptr;
	}
	expression *node = alloc_expression(op->pos, EXPR_DEREF);
	node->op = '.';
	node->base = base;
	node->member_ident = op->next->ident;
	return node;
}

expression *prefix_node(position pos, int op, expression *operand)
{
	expression *node = alloc_expression(pos, EXPR_PREFIX);
	node->op = op;
	node->operand = operand;
	return node;
}

// postfix-expression = primary-expression postfix-suffix*
// postfix-suffix = "(" argument-list? ")" | "[" expression "]" | "++" | "--"
//                | "." identifier | "->" identifier
token *postfix(token *tok, subtree *out, int depth, subtree start)
{
	if (!start.expr)
		tok = primary(tok, &start, depth);
	*out = start;
	if (!out->expr)
		return tok;
	while (token_type_of(tok) == TOKEN_SPECIAL) {
		token *op = tok;
		expression *node;
		int height = out->height + 1;
		if (op->special == '(') {
			node = alloc_expression(op->pos, EXPR_FUNC_CALL);
			node->op = '(';
			node->callee = out->expr;
			int args = 0;
			check_nesting(op, depth + 1);
			tok = call_arguments(op->next, node, depth + 1, &args);
			if (args + 1 > height)
				height = args + 1;
		} else if (op->special == '[') {
			subtree index = { nullptr, 0 };
			check_nesting(op, depth + 1);
			tok = comma(op->next, &index, depth + 1);
			expect_expression(index.expr, op->next, tok);
			expression *sum = alloc_expression(op->pos, EXPR_BINARY);
			sum->op = '+';
			sum->left = out->expr;
			sum->right = index.expr;
			node = prefix_node(op->pos, '*', sum);
			height = 2 + (out->height > index.height ? out->height : index.height);
			tok = expect_token_op(tok, ']', "at end of array dereference");
		} else if (op->special == SPECIAL_PLUS_PLUS || op->special == SPECIAL_MINUS_MINUS) {
			node = alloc_expression(op->pos, EXPR_POSTFIX);
			node->op = op->special;
			node->operand = out->expr;
			tok = op->next;
		} else if (op->special == '.' || op->special == SPECIAL_ARROW) {
			expression *base = out->expr;
			if (op->special == SPECIAL_ARROW) {
				base = prefix_node(op->pos, '*', base);
				height++;
			}
			node = member_access(op, base);
			if (!node) {
				check_height(op, height - 1);
				*out = { base, height - 1 };
				return op->next;
			}
			tok = op->next->next;
		} else {
			break;
		}
		check_height(op, height);
		*out = { node, height };
	}
	return tok;
}

// The block of a statement expression, in its own label scope: a label
// inside it must not be reached from outside.
token *statement_expression(token *tok, subtree *out, int depth)
{
	token *open = tok;
	expression *node = alloc_expression(open->pos, EXPR_STMT);
	node->statement = new_statement(open->pos, STMT_COMPOUND);
	push_label_scope();
	int height = 0;
	tok = nested(open->next, depth + 1, &height, [node](token *t) {
		return parse_statement_expression_body(t, node->statement);
	});
	pop_label_scope();
	check_height(open, height);
	*out = { node, height };
	return expect_token_op(tok, '}', "at end of statement expression");
}

// "(" expression ")" or "(" "{" block-items "}" ")": the parentheses stay in
// the tree as a prefix '(' (added by the caller).
token *paren(token *tok, subtree *out, int depth, const char *message)
{
	check_nesting(tok, depth + 1);
	tok = expect_token_op(tok, '(', message);
	token *start = tok;
	if (is_special(tok, '{'))
		tok = statement_expression(tok, out, depth + 1);
	else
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
	// A constant has the value of its type: 0.1f is the float nearest 0.1,
	// so that 0.1f + 0.2f == 0.3f folds as C says.
	expr->fvalue = parse_hooks.round_to_rank(value, type);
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

// A character constant is an int; a wide one has the type of a wide
// character, the type whose width its value was decoded at.
expression *char_constant(token *tok)
{
	expression *expr = alloc_expression(tok->pos, EXPR_INTEGER);
	expr->const_bits = CONST_CHAR_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
	expr->ctype = token_type_of(tok) >= TOKEN_WIDE_CHAR ? wchar_ctype : &int_ctype;
	char_constant_value(tok, &expr->value);
	return expr;
}

expression *integer_node(position pos, uint64_t value)
{
	expression *expr = alloc_expression(pos, EXPR_INTEGER);
	expr->const_bits = CONST_INT_LITERAL | CONST_INT_EXPR | CONST_ARITH_EXPR;
	expr->ctype = &int_ctype;
	expr->value = value;
	return expr;
}

// __func__ and its GNU names: a static array of char holding the name of
// the function, declared in the function scope at its first use, so that
// every later use in the same function finds the same object.
symbol *declare_function_name(token *tok)
{
	ident *name = current_function->ident;
	size_t count = size_t(name->length) + 1;
	expression *size = integer_node(tok->pos, count);
	int bits = int(count) * bits_in_char;

	symbol *array = alloc_symbol(tok->pos, SYM_ARRAY);
	array->ctype.base_type = &char_ctype;
	array->ctype.alignment = 1;
	array->array_size = size;
	array->bit_size = bits;

	symbol *object = alloc_symbol(tok->pos, SYM_NODE);
	object->ctype.base_type = array;
	object->ctype.modifiers = MOD_STATIC;
	object->ctype.alignment = 1;
	object->array_size = size;
	object->bit_size = bits;

	string_record *text = __alloc_string(count);
	text->length = uint32_t(count);
	memcpy(text->data, name->name, count - 1);
	text->data[count - 1] = '\0';
	expression *init = alloc_expression(tok->pos, EXPR_STRING_LIT);
	init->string = text;
	init->ctype = object;
	object->initializer = init;
	attach_symbol_to_ident(object, tok->ident, NS_ORDINARY, function_scope);
	return object;
}

bool is_function_name_ident(const ident *id)
{
	return id == &__func___ident || id == &__FUNCTION___ident || id == &__PRETTY_FUNCTION___ident;
}

expression *type_name_node(position pos, symbol *type)
{
	expression *expr = alloc_expression(pos, EXPR_TYPE_NAME);
	expr->type_symbol = type;
	return expr;
}

// One type name of __builtin_types_compatible_p; a declared name in it is
// reported and skipped.
token *compatible_type_operand(token *tok, int depth, expression **slot, int *height)
{
	position pos = tok->pos;
	symbol *type = nullptr;
	token *start = tok;
	tok = type_name_at(tok, depth, &type, nullptr, height);
	expect_type_name(type, start, tok);
	if (token_type_of(tok) == TOKEN_IDENT) {
		corvel_error(tok->pos, "type expression should not include identifier \"%s\"",
		             show_ident(tok->ident));
		tok = tok->next;
	}
	*slot = type_name_node(pos, type);
	return tok;
}

// "__builtin_types_compatible_p" "(" type-name "," type-name ")"
token *types_compatible(token *tok, subtree *out, int depth)
{
	expression *node = alloc_expression(tok->pos, EXPR_COMPARISON);
	node->op = SPECIAL_EQUAL_EQUAL;
	*out = { nullptr, 0 };
	int left = 0, right = 0;
	tok = expect_token_op(tok->next, '(', "after __builtin_types_compatible_p");
	if (tok == &error_token)
		return tok;
	tok = compatible_type_operand(tok, depth + 1, &node->left, &left);
	tok = expect_token_op(tok, ',', "in __builtin_types_compatible_p");
	if (tok == &error_token)
		return tok;
	tok = compatible_type_operand(tok, depth + 1, &node->right, &right);
	tok = expect_token_op(tok, ')', "at end of __builtin_types_compatible_p");
	if (tok == &error_token)
		return tok;
	*out = { node, 1 + (left > right ? left : right) };
	return tok;
}

expression *offsetof_link(position pos, int op)
{
	expression *link = alloc_expression(pos, EXPR_OFFSET_OF);
	link->op = op;
	return link;
}

// "__builtin_offsetof" "(" type-name "," designator ")"
// designator = identifier ("." identifier | "[" expression "]" | "->" identifier)*
// The chain runs from the outermost member to the innermost step.
token *offset_of(token *tok, subtree *out, int depth)
{
	*out = { nullptr, 0 };
	symbol *type = nullptr;
	int height = 0;
	tok = expect_token_op(tok->next, '(', "after __builtin_offset");
	token *type_start = tok;
	tok = type_name_at(tok, depth + 1, &type, nullptr, &height);
	expect_type_name(type, type_start, tok);
	tok = expect_token_op(tok, ',', "in __builtin_offset");
	if (tok == &error_token)
		return tok;
	expression *first = nullptr, **link = &first;
	int length = 0;
	int op = '.';
	for (;;) {
		expression *step;
		if (op == '.') {
			if (token_type_of(tok) != TOKEN_IDENT) {
				corvel_error(tok->pos, "Expected member name");
				return tok;
			}
			step = offsetof_link(tok->pos, '.');
			step->offsetof_member = tok->ident;
			tok = tok->next;
		} else {
			token *open = tok;
			subtree index = { nullptr, 0 };
			check_nesting(open, depth + 1);
			tok = comma(open->next, &index, depth + 1);
			if (!index.expr)
				return tok;
			step = offsetof_link(open->pos, '[');
			step->offsetof_index = index.expr;
			if (index.height > height)
				height = index.height;
			tok = expect_token_op(tok, ']', "at end of array dereference");
		}
		*link = step;
		link = &step->offsetof_next;
		check_height(tok, ++length + height);
		if (is_special(tok, '.') || is_special(tok, '[')) {
			op = tok->special;
			if (op == '.')
				tok = tok->next;
		} else if (is_special(tok, SPECIAL_ARROW)) {
			// p->m is (*p).m: a subscript without index, then the member.
			*link = offsetof_link(tok->pos, '[');
			link = &(*link)->offsetof_next;
			length++;
			op = '.';
			tok = tok->next;
		} else {
			break;
		}
	}
	bool closed = is_special(tok, ')');
	tok = expect_token_op(tok, ')', "at end of __builtin_offset");
	if (!closed)
		return tok;
	first->offsetof_type = type;
	*out = { first, length + height };
	return tok;
}

// "_Generic" "(" assignment-expression ("," generic-association)* ")"
// generic-association = type-name ":" assignment-expression
//                     | "default" ":" assignment-expression
token *generic_selection(token *tok, subtree *out, int depth)
{
	expression *node = alloc_expression(tok->pos, EXPR_GENERIC_SEL);
	tok = expect_token_op(tok->next, '(', "after '_Generic'");
	check_nesting(tok, depth + 1);
	subtree control = { nullptr, 0 };
	token *control_start = tok;
	tok = assignment(tok, &control, depth + 1);
	expect_expression(control.expr, control_start, tok);
	node->control = control.expr;
	int height = control.height;
	type_expr_map **tail = &node->associations;
	while (is_special(tok, ',')) {
		tok = tok->next;
		subtree value = { nullptr, 0 };
		if (token_names_type(tok)) {
			type_expr_map *map = __alloc_type_expr_map(0);
			int type_height = 0;
			tok = type_name_at(tok, depth + 1, &map->type, nullptr, &type_height);
			tok = expect_token_op(tok, ':', "after typename");
			tok = assignment(tok, &value, depth + 1);
			map->expr = value.expr;
			*tail = map;
			tail = &map->next;
			if (type_height > height)
				height = type_height;
		} else if (token_type_of(tok) == TOKEN_IDENT && tok->ident == &default_ident) {
			token *keyword = tok;
			tok = expect_token_op(tok->next, ':', "after typename");
			tok = assignment(tok, &value, depth + 1);
			if (node->default_expr) {
				warning(keyword->pos, "multiple default in generic expression");
				info(node->default_expr->pos, "note: previous was here");
			}
			node->default_expr = value.expr;
		} else {
			break;
		}
		if (value.height > height)
			height = value.height;
	}
	*out = { node, height + 1 };
	check_height(tok, out->height);
	return expect_token_op(tok, ')', "after expression");
}

// The builtin expression forms that look like calls.
struct builtin_form {
	ident *name;
	token *(*parse)(token *tok, subtree *out, int depth);
};

const builtin_form builtin_forms[] = {
	// name                                  parser
	{ &__builtin_types_compatible_p_ident,  types_compatible },
	{ &__builtin_offsetof_ident,            offset_of },
	{ &_Generic_ident,                      generic_selection },
};

// An enumerator stands for a copy of its value; any other name is a
// reference that the checker resolves.
token *identifier(token *tok, subtree *out, int depth)
{
	symbol *sym = lookup_symbol(tok->ident, NS_ORDINARY | NS_TYPENAME);
	if (sym && sym->enumerator && sym->initializer) {
		expression *copy = alloc_expression(tok->pos, EXPR_INTEGER);
		*copy = *sym->initializer;
		copy->pos = tok->pos;
		copy->const_bits = CONST_ENUMERATOR | CONST_INT_EXPR | CONST_ARITH_EXPR;
		*out = { copy, 1 };
		return tok->next;
	}
	if (!sym && current_function && current_function->ident && is_function_name_ident(tok->ident))
		sym = declare_function_name(tok);
	if (!sym) {
		for (const builtin_form &form : builtin_forms)
			if (form.name == tok->ident)
				return form.parse(tok, out, depth);
	}
	expression *expr = alloc_expression(tok->pos, EXPR_SYMBOL_REF);
	expr->symbol_ident = tok->ident;
	*out = { expr, 1 };
	if (sym && sym->ns == NS_TYPENAME) {
		corvel_error(tok->pos, "typename in expression");
		return tok->next;
	}
	expr->symbol = sym;
	if (sym && (sym->ctype.modifiers & (MOD_STATIC | MOD_TOPLEVEL)))
		expr->const_bits = CONST_ADDRESS;
	return tok->next;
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

bool is_string(token_type kind) { return kind == TOKEN_STRING || kind == TOKEN_WIDE_STRING; }

// "[" type-name "]": a type used as an expression.
token *bracketed_type(token *tok, subtree *out, int depth)
{
	expression *node = alloc_expression(tok->pos, EXPR_TYPE_NAME);
	int height = 0;
	tok = type_name_at(tok->next, depth + 1, &node->type_symbol, nullptr, &height);
	*out = { node, height + 1 };
	return expect_token_op(tok, ']', "in type expression");
}

// primary-expression = identifier | constant | string-literal+ | "[" type-name "]"
//                    | "(" expression ")" | "(" "{" block-items "}" ")"
//                    | builtin-form
token *primary(token *tok, subtree *out, int depth)
{
	token_type kind = token_type_of(tok);
	if (kind == TOKEN_IDENT)
		return identifier(tok, out, depth);
	expression *expr = nullptr;
	if (kind == TOKEN_ZERO_IDENT)
		expr = zero_identifier(tok);
	else if (kind == TOKEN_NUMBER)
		expr = number_constant(tok);
	else if (is_char_constant(kind))
		expr = char_constant(tok);
	if (expr) {
		*out = { expr, 1 };
		return tok->next;
	}
	if (is_string(kind)) {
		expr = alloc_expression(tok->pos, EXPR_STRING_LIT);
		*out = { expr, 1 };
		return concat_string_constant(tok, expr);
	}
	if (is_special(tok, '[') && token_names_type(tok->next))
		return bracketed_type(tok, out, depth);
	if (!is_special(tok, '(')) {
		*out = { nullptr, 0 };
		return tok;
	}
	token *open = tok;
	expression *node = alloc_expression(open->pos, EXPR_PREFIX);
	node->op = '(';
	subtree inner = { nullptr, 0 };
	tok = paren(open, &inner, depth, "in expression");
	check_height(open, inner.height + 1);
	node->operand = inner.expr;
	*out = { node, inner.height + 1 };
	return tok;
}
// Public levels start a fresh tree.
// They hang below whatever encloses them (parse_nesting, parse_chain) and
// leave the height they reached in parse_reach.
template <class Level>
token *parse_level(token *tok, expression **slot, Level level)
{
	subtree out = { nullptr, 0 };
	token *start = tok;
	tok = level(tok, &out, parse_nesting);
	// A tree too tall is blamed on the larger part: this expression, or the
	// chain of statements it stands in.
	int base = parse_nesting + parse_chain;
	reach_level(start, base + out.height, out.height > base ? "expression" : "statement");
	*slot = out.expr;
	return tok;
}

token *binary_entry(token *tok, expression **slot, int level)
{
	return parse_level(tok, slot, [level](token *t, subtree *o, int d) {
		return binary(t, o, d, level);
	});
}

} // namespace

int parse_nesting;
int parse_chain;
int parse_reach;

void reach_level(const token *tok, int level, const char *what)
{
	if (level > MAX_TREE_HEIGHT)
		error_die(tok->pos, "%s too long", what);
	if (level > parse_reach)
		parse_reach = level;
}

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

token *logical_and_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 1); }
token *inclusive_or_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 2); }
token *exclusive_or_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 3); }
token *and_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 4); }
token *equality_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 5); }
token *relational_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 6); }
token *shift_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 7); }
token *additive_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 8); }
token *multiplicative_expression(token *tok, expression **slot) { return binary_entry(tok, slot, 9); }

token *cast_expression(token *tok, expression **slot) { return parse_level(tok, slot, cast); }

token *unary_expression(token *tok, expression **slot) { return parse_level(tok, slot, unary); }

token *postfix_expression(token *tok, expression **slot, expression *primary_expr)
{
	return parse_level(tok, slot, [primary_expr](token *t, subtree *o, int d) {
		return postfix(t, o, d, { primary_expr, primary_expr ? 1 : 0 });
	});
}

token *primary_expression(token *tok, expression **slot) { return parse_level(tok, slot, primary); }

token *string_expression(token *tok, expression **slot, const char *message)
{
	token *next = primary_expression(tok, slot);
	if (!*slot || (*slot)->type != EXPR_STRING_LIT) {
		corvel_error(tok->pos, "string literal expected for %s", message);
		*slot = nullptr;
	}
	return next;
}
