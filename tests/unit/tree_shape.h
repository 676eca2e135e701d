// Compact text forms of parsed trees, so that a test row can state the
// shape it expects in one string: "(call f a b)", "(pre* (+ a i))",
// "{(expr x) (return -)}"; a missing subtree prints as "-". Also the scope
// that a function body is parsed in.
#pragma once

#include <cstdio>
#include <string>

#include "driver/driver.h"

// Copies the parser's printed name for an operator code into a std::string, so that the shapes
// below can join it with + and keep it past later calls.
inline std::string operator_name(int op)
{
	return show_special(op);
}

// Prints the literal's bytes between quotes, with a leading L when it is wide; the loop stops one
// short of the record's length, so its last byte is never printed.
inline std::string string_shape(const expression *expr)
{
	std::string text = expr->wide ? "L\"" : "\"";
	const string_record *record = expr->string;
	for (unsigned i = 0; i + 1 < record->length; i++) {
		unsigned char c = record->data[i];
		// Only printable ASCII other than quote and backslash goes through as is, so a record
		// holding a, newline and a final byte prints as "a\x0a".
		if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\') {
			text += char(c);
		} else {
			char buffer[8];
			// The escape needs five bytes with its terminator, which fits the eight-byte buffer.
			snprintf(buffer, sizeof buffer, "\\x%02x", c);
			text += buffer;
		}
	}
	return text + "\"";
}

// Declared ahead because the two printers call each other: a statement expression holds a
// statement, and statements hold expressions.
std::string statement_shape(const statement *stmt);

inline std::string expression_shape(const expression *expr)
{
	if (!expr)
		return "-";
	// Operands that are absent print as "-", so (= a -) still shows which side was missing.
	auto pair = [](const std::string &head, const expression *a, const expression *b) {
		return "(" + head + " " + expression_shape(a) + " " + expression_shape(b) + ")";
	};
	auto type_name = [](symbol *type) { return type ? std::string(show_typename(type)) : "-"; };
	switch (expr->type) {
	case EXPR_INTEGER:
		return std::to_string(expr->value);
	case EXPR_FLOAT:
		return "float";
	case EXPR_STRING_LIT:
		return string_shape(expr);
	case EXPR_SYMBOL_REF:
		return show_ident(expr->symbol_ident);
	case EXPR_TYPE_NAME:
		return "(type " + type_name(expr->type_symbol) + ")";
	case EXPR_BINARY:
	case EXPR_ASSIGN:
	case EXPR_LOGIC:
	case EXPR_COMPARISON:
	case EXPR_SEQUENCE:
		return pair(operator_name(expr->op), expr->left, expr->right);
	case EXPR_DEREF:
		return "(. " + expression_shape(expr->base) + " " + show_ident(expr->member_ident) + ")";
	case EXPR_PREFIX:
		// A parenthesised expression is kept as its own node, so (paren x) shows where the source
		// had brackets.
		if (expr->op == '(')
			return "(paren " + expression_shape(expr->operand) + ")";
		// The operator is glued to the head with no space, as in "(pre* (+ a i))", so a prefix and
		// a postfix form of one operator stay apart.
		return "(pre" + operator_name(expr->op) + " " + expression_shape(expr->operand) + ")";
	case EXPR_POSTFIX:
		return "(post" + operator_name(expr->op) + " " + expression_shape(expr->operand) + ")";
	case EXPR_CAST_CHECKED:
	case EXPR_CAST_FORCED:
		return std::string(expr->type == EXPR_CAST_FORCED ? "(force-cast " : "(cast ") +
		       type_name(expr->cast_type) + " " + expression_shape(expr->cast_operand) + ")";
	case EXPR_SIZE_OF:
	case EXPR_ALIGN_OF:
	case EXPR_POINTEE_SIZE: {
		const char *name = expr->type == EXPR_SIZE_OF    ? "sizeof"
		                   : expr->type == EXPR_ALIGN_OF ? "alignof"
		                                                 : "sizeof_ptr";
		// When the node holds a type it is printed, and the operand is ignored; otherwise the
		// operand is printed.
		if (expr->size_type)
			return std::string("(") + name + " " + type_name(expr->size_type) + ")";
		return std::string("(") + name + " " + expression_shape(expr->size_operand) + ")";
	}
	case EXPR_TERNARY:
		return "(? " + expression_shape(expr->condition) + " " + expression_shape(expr->if_true) +
		       " " + expression_shape(expr->if_false) + ")";
	case EXPR_STMT:
		return "(stmt " + statement_shape(expr->statement) + ")";
	case EXPR_FUNC_CALL: {
		std::string text = "(call " + expression_shape(expr->callee);
		// Each argument brings its own leading space, so a call with no arguments prints as "(call
		// f)".
		for (expression *arg : expr->arguments)
			text += " " + expression_shape(arg);
		return text + ")";
	}
	case EXPR_LABEL_ADDR:
		return std::string("(&& ") + show_ident(expr->label_symbol->ident) + ")";
	case EXPR_INIT_LIST: {
		std::string text = "{";
		for (expression *entry : expr->entries)
			text += (text.size() > 1 ? " " : "") + expression_shape(entry);
		return text + "}";
	}
	case EXPR_OFFSET_OF: {
		std::string text = "(offsetof " + type_name(expr->offsetof_type);
		// The chain starts at the node itself; a link whose op is '.' adds " .member", any other
		// link adds " [index]", with "[]" when it has no index.
		for (const expression *link = expr; link; link = link->offsetof_next) {
			if (link->op == '.')
				text += std::string(" .") + show_ident(link->offsetof_member);
			else
				text += " [" + (link->offsetof_index ? expression_shape(link->offsetof_index) : "") + "]";
		}
		return text + ")";
	}
	case EXPR_GENERIC_SEL: {
		std::string text = "(generic " + expression_shape(expr->control);
		// Associations keep their list order and print as type:expression, with the default one
		// last.
		for (type_expr_map *map = expr->associations; map; map = map->next)
			text += " " + type_name(map->type) + ":" + expression_shape(map->expr);
		if (expr->default_expr)
			text += " default:" + expression_shape(expr->default_expr);
		return text + ")";
	}
	default:
		// An unknown kind prints as "?" and its number, so a test row that expected a shape fails
		// and shows the number.
		return "?" + std::to_string(expr->type);
	}
}

inline std::string symbol_name(const symbol *sym)
{
	// A null symbol or one without a name prints as "-".
	return sym && sym->ident ? show_ident(sym->ident) : "-";
}

inline std::string statement_shape(const statement *stmt)
{
	if (!stmt)
		return "-";
	// Both helpers add the leading space even for an absent part, so each slot keeps its place:
	// "(if c (expr x) -)".
	auto sub = [](const statement *s) { return " " + statement_shape(s); };
	auto expr = [](const expression *e) { return " " + expression_shape(e); };
	switch (stmt->type) {
	case STMT_EMPTY:
		return "empty";
	case STMT_DECLARATION: {
		std::string text = "(decl";
		for (symbol *sym : stmt->declarations)
			text += " " + symbol_name(sym);
		return text + ")";
	}
	case STMT_EXPRESSION:
		return "(expr" + expr(stmt->expression) + ")";
	case STMT_COMPOUND: {
		std::string text = "{";
		for (statement *s : stmt->statements)
			text += (text.size() > 1 ? " " : "") + statement_shape(s);
		return text + "}";
	}
	case STMT_IF:
		return "(if" + expr(stmt->if_condition) + sub(stmt->then_statement) +
		       sub(stmt->else_statement) + ")";
	case STMT_RETURN:
		return "(return" + expr(stmt->return_value) + ")";
	case STMT_CASE:
		// A case with no low value is the default label; a range case adds "..." and its high end
		// before the body.
		if (!stmt->case_low)
			return "(default" + sub(stmt->case_statement) + ")";
		return "(case" + expr(stmt->case_low) +
		       (stmt->case_high ? " ..." + expr(stmt->case_high) : "") + sub(stmt->case_statement) + ")";
	case STMT_SWITCH:
		return "(switch" + expr(stmt->switch_expr) + sub(stmt->switch_body) + ")";
	case STMT_ITERATOR: {
		std::string text = "(loop";
		// When the loop declares variables, they are printed in the first slot in place of the
		// pre-statement; the remaining slots follow in this order: pre-condition, body,
		// post-statement, post-condition.
		if (!ptr_list_is_empty(stmt->loop_symbols)) {
			text += " (decl";
			for (symbol *sym : stmt->loop_symbols)
				text += " " + symbol_name(sym);
			text += ")";
		} else {
			text += sub(stmt->loop_pre_statement);
		}
		return text + expr(stmt->loop_pre_condition) + sub(stmt->loop_body) +
		       sub(stmt->loop_post_statement) + expr(stmt->loop_post_condition) + ")";
	}
	case STMT_LABEL:
		return "(label " + symbol_name(stmt->label_symbol) + sub(stmt->label_statement) + ")";
	case STMT_GOTO:
		if (stmt->goto_label)
			return "(goto " + symbol_name(stmt->goto_label) + ")";
		return "(goto *" + expr(stmt->goto_expr) + ")";
	case STMT_ASM: {
		std::string text = "(asm" + expr(stmt->asm_string);
		auto operands = [&](asm_operand_list list) {
			text += " [";
			bool first = true;
			for (asm_operand *op : list) {
				// An operand prints as an optional [name] followed by its constraint and
				// expression with no space between them.
				text += std::string(first ? "" : " ") + (op->name ? "[" + std::string(show_ident(op->name)) + "]" : "") +
				        expression_shape(op->constraint) + expression_shape(op->expr);
				first = false;
			}
			text += "]";
		};
		operands(stmt->asm_outputs);
		operands(stmt->asm_inputs);
		text += " [";
		bool first = true;
		for (expression *clobber : stmt->asm_clobbers) {
			text += (first ? "" : " ") + expression_shape(clobber);
			first = false;
		}
		text += "]";
		// Labels follow the clobber list, each after a space and with no brackets of their own.
		for (symbol *label : stmt->asm_labels)
			text += " " + symbol_name(label);
		return text + ")";
	}
	case STMT_CONTEXT:
		return "(context" + expr(stmt->context_expr) + expr(stmt->context_change) + ")";
	case STMT_RANGE:
		return "(range" + expr(stmt->range_expr) + expr(stmt->range_low) + expr(stmt->range_high) + ")";
	}
	// Reached for statement kinds the switch does not list.
	return "?" + std::to_string(stmt->type);
}

// What the function-body parser sets up around a body: the function, its
// symbol list, the function scope and the return target; undone at the end.
struct function_body_scope {
	symbol *function;
	// function_symbol_list is set to this member's address, so the scope object must stay at one
	// address until it is destroyed.
	symbol_list symbols = {};

	explicit function_body_scope(const char *name)
	{
		function = alloc_symbol(position{}, SYM_NODE);
		function->ident = built_in_ident(name);
		current_function = function;
		function_symbol_list = &symbols;
		// Cleared so a body starts with neither list holding entries from an earlier parse.
		label_address_list = {};
		computed_goto_list = {};
		push_function_scope();
		// A node bound to return_ident in the jump-target namespace stands as the function's
		// return target inside the new scope.
		symbol *target = alloc_symbol(position{}, SYM_NODE);
		bind_symbol(target, &return_ident, NS_JUMP_TARGET);
	}
	~function_body_scope()
	{
		// The scope is popped first, and only then are the function and its symbol list cleared.
		pop_function_scope();
		current_function = nullptr;
		function_symbol_list = nullptr;
	}
};
