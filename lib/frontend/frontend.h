// Subsystem 3 of corvel: parsing and semantic analysis. Each section lists
// one source file's records and functions.
#pragma once

#include "units.h"

// ---------------------------------------------------------------------------
// tree.cpp: syntax tree records
// ---------------------------------------------------------------------------

enum expression_kind : uint8_t {
	EXPR_NONE,
	EXPR_INTEGER,
	EXPR_STRING_LIT,
	EXPR_SYMBOL_REF,
	EXPR_TYPE_NAME,
	EXPR_BINARY,
	EXPR_ASSIGN,
	EXPR_LOGIC,
	EXPR_DEREF,
	EXPR_PREFIX,
	EXPR_POSTFIX,
	EXPR_CAST_CHECKED,
	EXPR_CAST_FORCED,
	EXPR_CAST_IMPLICIT,
	EXPR_SIZE_OF,
	EXPR_ALIGN_OF,
	EXPR_POINTEE_SIZE,
	EXPR_TERNARY,
	EXPR_TERNARY_SELECT,
	EXPR_STMT,
	EXPR_FUNC_CALL,
	EXPR_SEQUENCE,
	EXPR_COMPARISON,
	EXPR_LABEL_ADDR,
	EXPR_INIT_LIST,
	EXPR_FIELD_DESIG,
	EXPR_INDEX_DESIG,
	EXPR_POS,
	EXPR_FLOAT,
	EXPR_SLICE,
	EXPR_OFFSET_OF,
	EXPR_GENERIC_SEL,
};

enum const_bits : uint8_t {
	CONST_INT_LITERAL = 0x01,
	CONST_FLOAT_LITERAL = 0x02,
	CONST_ENUMERATOR = 0x04,
	CONST_CHAR_LITERAL = 0x08,
	CONST_INT_EXPR = 0x10,
	CONST_ARITH_EXPR = 0x20,
	CONST_ADDRESS = 0x40,
};

enum : uint32_t { TAINT_COMMA = 0x1 };

struct type_expr_map;

struct expression {
	expression_kind type;
	uint8_t const_bits;
	uint8_t brace_zero : 1;
	int32_t op;
	position pos;
	::symbol *ctype;
	union {
		struct {   // EXPR_INTEGER
			uint64_t value;
			uint32_t taint;
		};
		long_double fvalue;   // EXPR_FLOAT
		struct {   // EXPR_STRING_LIT
			int32_t wide;
			string_record *string;
		};
		struct {   // EXPR_SYMBOL_REF
			::symbol *symbol;
			ident *symbol_ident;
		};
		::symbol *type_symbol;   // EXPR_TYPE_NAME
		struct {   // EXPR_BINARY, EXPR_ASSIGN, EXPR_LOGIC, EXPR_SEQUENCE, EXPR_COMPARISON
			expression *left;
			expression *right;
		};
		struct {   // EXPR_DEREF
			expression *base;
			ident *member_ident;
		};
		struct {   // EXPR_PREFIX, EXPR_POSTFIX
			expression *operand;
			expression *step;
		};
		struct {   // EXPR_CAST_CHECKED, EXPR_CAST_FORCED, EXPR_CAST_IMPLICIT
			::symbol *cast_type;
			expression *cast_operand;
		};
		struct {   // EXPR_SIZE_OF, EXPR_ALIGN_OF, EXPR_POINTEE_SIZE
			::symbol *size_type;
			expression *size_operand;
		};
		struct {   // EXPR_TERNARY, EXPR_TERNARY_SELECT
			expression *condition;
			expression *if_true;
			expression *if_false;
		};
		::statement *statement;   // EXPR_STMT
		struct {   // EXPR_FUNC_CALL
			expression *callee;
			expression_list arguments;
		};
		::symbol *label_symbol;   // EXPR_LABEL_ADDR
		expression_list entries;  // EXPR_INIT_LIST
		struct {   // EXPR_FIELD_DESIG
			int32_t field_offset;
			ident *field_ident;
			::symbol *field_member;
			expression *field_init;
		};
		struct {   // EXPR_INDEX_DESIG
			int32_t index_first;
			int32_t index_last;
			expression *index_init;
		};
		struct {   // EXPR_POS
			uint32_t pos_offset;
			int32_t pos_count;
			expression *pos_value;
		};
		struct {   // EXPR_SLICE
			expression *slice_base;
			int32_t slice_bit;
		};
		struct {   // EXPR_OFFSET_OF
			::symbol *offsetof_type;
			expression *offsetof_next;
			union {
				ident *offsetof_member;
				expression *offsetof_index;
			};
		};
		struct {   // EXPR_GENERIC_SEL
			expression *control;
			expression *default_expr;
			type_expr_map *associations;
		};
	};
};

enum statement_kind : int32_t {
	STMT_EMPTY,
	STMT_DECLARATION,
	STMT_EXPRESSION,
	STMT_COMPOUND,
	STMT_IF,
	STMT_RETURN,
	STMT_CASE,
	STMT_SWITCH,
	STMT_ITERATOR,
	STMT_LABEL,
	STMT_GOTO,
	STMT_ASM,
	STMT_CONTEXT,
	STMT_RANGE,
};

struct asm_operand;
typedef list<asm_operand> asm_operand_list;

struct statement {
	statement_kind type;
	position pos;
	union {
		symbol_list declarations;   // STMT_DECLARATION
		::expression *expression;   // STMT_EXPRESSION
		struct {   // STMT_COMPOUND
			statement_list statements;
			symbol *return_symbol;
			symbol *inline_function;
			symbol_list inline_args;
		};
		struct {   // STMT_IF
			::expression *if_condition;
			statement *then_statement;
			statement *else_statement;
		};
		struct {   // STMT_RETURN
			::expression *return_value;
			symbol *return_target;
		};
		struct {   // STMT_CASE
			::expression *case_low;
			::expression *case_high;
			statement *case_statement;
			symbol *case_label;
		};
		struct {   // STMT_SWITCH
			::expression *switch_expr;
			statement *switch_body;
			symbol *switch_break;
			symbol *switch_cases;
		};
		struct {   // STMT_ITERATOR
			symbol *loop_break;
			symbol *loop_continue;
			symbol_list loop_symbols;
			statement *loop_pre_statement;
			::expression *loop_pre_condition;
			statement *loop_body;
			statement *loop_post_statement;
			::expression *loop_post_condition;
		};
		struct {   // STMT_LABEL
			symbol *label_symbol;
			scope *label_def_scope;
			statement *label_statement;
		};
		struct {   // STMT_GOTO
			symbol *goto_label;
			::expression *goto_expr;
			symbol_list goto_targets;
		};
		struct {   // STMT_ASM
			::expression *asm_string;
			asm_operand_list asm_outputs;
			asm_operand_list asm_inputs;
			expression_list asm_clobbers;
			symbol_list asm_labels;
		};
		struct {   // STMT_CONTEXT
			::expression *context_change;
			::expression *context_expr;
		};
		struct {   // STMT_RANGE
			::expression *range_expr;
			::expression *range_low;
			::expression *range_high;
		};
	};
};

enum : uint8_t {
	ASMOP_OUTPUT = 0x1,
	ASMOP_INPUT_TOO = 0x2,
	ASMOP_EARLY_CLOBBER = 0x4,
	ASMOP_COMMUTATIVE = 0x8,
	ASMOP_REGISTER = 0x10,
	ASMOP_MEMORY = 0x20,
};

struct asm_operand {
	ident *name;
	expression *constraint;
	expression *expr;
	uint8_t asm_flags;
};

struct type_expr_map {
	symbol *type;
	expression *expr;
	type_expr_map *next;
};

DECLARE_ALLOCATOR(expression, expression)
DECLARE_ALLOCATOR(statement, statement)
DECLARE_ALLOCATOR(asmop, asm_operand)
DECLARE_ALLOCATOR(type_expr_map, type_expr_map)

expression *alloc_expression(position pos, int kind);
statement *new_statement(position pos, int kind);

// ---------------------------------------------------------------------------
// builtin.cpp: builtin function rows
// ---------------------------------------------------------------------------

struct builtin_fn {
	const char *name;
	symbol *return_type;
	int32_t variadic;
	symbol *arg_types[7];
	const symbol_hooks *hooks;
};

// ---------------------------------------------------------------------------
// evaluate.cpp: expression evaluation (type checking)
// ---------------------------------------------------------------------------

symbol *typecheck_expression(expression *expr);

// ---------------------------------------------------------------------------
// expand.cpp: constant folding and cost
// ---------------------------------------------------------------------------

// Set while the constant queries fold, to keep folding warnings quiet.
extern bool silent_folding;
int expand_expression(expression *expr);

// ---------------------------------------------------------------------------
// constant_query.cpp: constant values of expressions
// ---------------------------------------------------------------------------

long long expression_value_of_kind(expression *expr, int kind);
long long get_expression_value(expression *expr);
long long get_integer_constant_value(expression *expr);
long long get_expression_value_silent(expression *expr);
int expression_truth_value(expression *expr);
int is_zero_constant(expression *expr);

// ---------------------------------------------------------------------------
// expression_parser.cpp: the expression parser
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// char_constant.cpp: character constants, escapes and string concatenation
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Start-up entry points of the parser and checker (keywords.cpp, builtin.cpp,
// parse.cpp, evaluate.cpp): each begins here and grows with its parts.
// ---------------------------------------------------------------------------
