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
	uint8_t not_inlined : 1;   // EXPR_FUNC_CALL: stays a call on every expansion
	int32_t op;
	position pos;
	::symbol *ctype;
	union {
		struct {   // EXPR_INTEGER
			uint64_t value;
			uint32_t taint;
		};
		long_double_field fvalue;   // EXPR_FLOAT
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
static_assert(sizeof(expression) == 56, "expression records grew");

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

// A type that checking can go on with: present and not the error type.
inline bool usable(const symbol *type) { return type && type != &bad_ctype; }
// The type under one node, or the type itself.
inline symbol *step_node(symbol *type)
{
	return type && type->type == SYM_NODE ? type->ctype.base_type : type;
}
// The type under every node (declared names, typedef names, qualifiers).
inline symbol *step_nodes(symbol *type)
{
	while (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	return type;
}
// The literal 0 as written, which may stand for a null pointer.
inline bool is_int_literal_zero(const expression *expr)
{
	return expr->type == EXPR_INTEGER && (expr->const_bits & CONST_INT_LITERAL) && expr->value == 0;
}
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

// Argument checks of builtin calls: the arguments are counted and checked
// but not converted; 0 (after the error) leaves the call untyped.
int check_call_arg_count(expression *call, int expected);
int check_prototype_arg_count(expression *call);
int check_three_args(expression *call);
// Evaluate hook of the __atomic_ and __sync_ rows: 1 when the call checked.
int check_atomic_pointer_arg(expression *call);

// ---------------------------------------------------------------------------
// evaluate.cpp: expression evaluation (type checking)
// ---------------------------------------------------------------------------

// Type classes of a type symbol, as the checker classifies operands.
enum type_class : unsigned {
	TCLASS_ARITH = 0x1,
	TCLASS_BITFIELD = 0x2,
	TCLASS_RESTRICTED = 0x4,
	TCLASS_FLOAT = 0x8,
	TCLASS_POINTER = 0x10,
	TCLASS_AGGREGATE = 0x20,
	TCLASS_FOULED = 0x40,
	TCLASS_FUNCTION = 0x80,
};

symbol *typecheck_expression(expression *expr);
// quiet: no warning for an assignment used as the condition (loops).
symbol *typecheck_condition(expression *expr, int quiet);
symbol *report_operand_types(expression *expr);
// Sets MOD_ASSIGNED on the object that an lvalue's address designates.
void mark_assigned_target(expression *address);
// ++ and --; the pointer-plus-integer rule for an expression whose left is
// the pointer and whose right is the integer, of type itype.
symbol *typecheck_incdec(expression *expr);
symbol *typecheck_pointer_add(expression *expr, symbol *itype);

// ---------------------------------------------------------------------------
// conversions.cpp: type classes, integer promotion, usual arithmetic
// conversions and the implicit cast
// ---------------------------------------------------------------------------

// Constant bits that a conversion to `type` leaves of `bits`.
uint8_t converted_const_bits(symbol *type, uint8_t bits);

// Stores the type with nodes, typeof and enums stepped to what they stand
// for in *stepped (when given) and returns its type classes.
unsigned classify_type(symbol *type, symbol **stepped);
symbol *integer_promotion(symbol *type);
void warn_enum_mix(position pos, symbol *left, symbol *right);
symbol *arith_result_type(int op, expression *left, expression *right, unsigned lclass,
                          unsigned rclass, symbol *ltype, symbol *rtype);
expression *add_implicit_cast(expression *expr, symbol *type);
// The type that keeps the restriction of restricted operands, or none
// when they must degrade to plain integers.
symbol *restricted_result_type(int op, expression *left, expression *right, unsigned lclass,
                               unsigned rclass, symbol *ltype, symbol *rtype);
// Whether restricted operands may meet under the operator at all.
bool restricted_operator_allowed(int op);
// Warns that a restricted operand (classes, stepped type) degrades and
// returns its integer type; other types are returned unchanged.
symbol *degrade_restricted(expression *operand, unsigned classes, symbol *type);
// Rewrites a cast to _Bool into a comparison with zero.
void rewrite_bool_cast(expression *expr);

// ---------------------------------------------------------------------------
// expand.cpp: constant folding and cost
// ---------------------------------------------------------------------------

// Set while the constant queries fold, to keep folding warnings quiet.
extern bool silent_folding;
int expand_expression(expression *expr);
// Rounds a binary128 value to the precision of a floating type.
long_double round_to_rank(long_double value, const symbol *type);
int expand_statement(statement *stmt);
// The initializer's cost; a function's body is expanded too.
int expand_symbol_definition(symbol *sym);
// Leaves the cast alone when the constant has no value in the new type
// (a NaN, an infinity or a floating value out of the integer's range).
void fold_constant_cast(expression *expr, symbol *new_type, expression *operand,
                        symbol *old_type);
// Orders initializer entries by bit offset, for sorting.
int compare_initializer_entries(const expression *a, const expression *b);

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

// Each level takes its first token and returns the first token it did not
// consume; the expression goes into the slot, which stays empty when
// nothing could be parsed.
token *parse_expression(token *tok, expression **slot);
token *comma_expression(token *tok, expression **slot);
token *assignment_expression(token *tok, expression **slot);
token *conditional_expression(token *tok, expression **slot);
token *paren_expression(token *tok, expression **slot, const char *message);
token *logical_and_expression(token *tok, expression **slot);
token *inclusive_or_expression(token *tok, expression **slot);
token *exclusive_or_expression(token *tok, expression **slot);
token *and_expression(token *tok, expression **slot);
token *equality_expression(token *tok, expression **slot);
token *relational_expression(token *tok, expression **slot);
token *shift_expression(token *tok, expression **slot);
token *additive_expression(token *tok, expression **slot);
token *multiplicative_expression(token *tok, expression **slot);
token *cast_expression(token *tok, expression **slot);
token *unary_expression(token *tok, expression **slot);
// Starts from `primary` when it is given (a compound literal already built).
token *postfix_expression(token *tok, expression **slot, expression *primary);
token *primary_expression(token *tok, expression **slot);
// A string literal; anything else is an error and leaves the slot empty.
token *string_expression(token *tok, expression **slot, const char *message);
bool op_in_list(int code, ...);   // the values end with 0

// The symbol of an identifier that a preprocessor condition left undefined.
extern symbol preprocessor_zero_symbol;
// Deeper expression trees end the run, so that no recursive walk over a
// tree can run out of stack.
enum : int { MAX_EXPRESSION_DEPTH = 1000 };
// How deeply the construct being parsed is nested, counted in the units of
// MAX_EXPRESSION_DEPTH across expressions, statements, type names and
// initializers (a statement expression nests a block inside an expression),
// and the deepest nesting plus tree height reached so far. Public parser
// entry points start from parse_nesting and raise parse_reach.
extern int parse_nesting;
extern int parse_reach;

// ---------------------------------------------------------------------------
// parse_common.cpp: pieces of the declaration parser that every parser
// level uses: the expect step and the integer type table
// ---------------------------------------------------------------------------

// A token of the silent error type: the expect step returns it, with the
// offending token as its successor.
extern token error_token;
token *expect_token_op(token *tok, int op, const char *message);
// size: -2 char, -1 short, 0 int, 1 long, 2 long long, 3 __int128.
symbol *integer_ctype_for_rank(int size, bool is_unsigned);

// ---------------------------------------------------------------------------
// char_constant.cpp: character constants, escapes and string concatenation
// ---------------------------------------------------------------------------

// Reads one character or escape sequence of [text, end) at a character
// width of `bits`; warnings go to pos. Returns the position after it.
const char *decode_escape(const char *text, unsigned *value, const char *end, int bits,
                          position pos);
void char_constant_value(token *tok, uint64_t *value);
// Joins the string tokens from tok on into expr (an EXPR_STRING_LIT) and
// returns the first token after them.
token *concat_string_constant(token *tok, expression *expr);

// ---------------------------------------------------------------------------
// Start-up entry points of the parser and checker (keywords.cpp, builtin.cpp,
// parse.cpp, evaluate_symbol.cpp): each begins here and grows with its parts.
// ---------------------------------------------------------------------------

// keywords.cpp: the keyword table and the hook record of keywords and
// builtins; init_symbols calls register_parser_keywords last.

struct decl_context;

// What a keyword or builtin symbol is for (symbol_hooks::role_bits).
enum : uint32_t {
	ROLE_SPECIFIER = 0x1,
	ROLE_MODIFIER = 0x2,
	ROLE_QUALIFIER = 0x4,
	ROLE_ATTRIBUTE_LIST = 0x8,
	ROLE_LINEARIZED_BUILTIN = 0x10,
	ROLE_ASM = 0x20,
	ROLE_MODE = 0x40,
	ROLE_ARRAY_STATIC = 0x80,
	ROLE_EXACT_TYPE = 0x200,
};

// The specifier combination word of a declaration's specifiers.
enum : int32_t {
	SPEC_TYPE = 0x1,
	SPEC_NONARITH = 0x2,
	SPEC_CHAR = 0x4,
	SPEC_INT = 0x8,
	SPEC_DOUBLE = 0x10,
	SPEC_FLOAT = 0x20,
	SPEC_SIGNED = 0x40,
	SPEC_UNSIGNED = 0x80,
	SPEC_SHORT = 0x100,
	SPEC_LONG = 0x200,
	SPEC_LONGLONG = 0x400,
	SPEC_INT128 = 0x800,
};

// Type classes that a specifier adds (symbol_hooks::spec_class).
enum : int32_t { SPEC_CLASS_SIGNED = 1, SPEC_CLASS_UNSIGNED = 2, SPEC_CLASS_FLOAT = 3 };

struct symbol_hooks {
	uint32_t role_bits;
	int (*evaluate_hook)(expression *call);
	int (*expand_hook)(expression *call, int cost);
	int (*check_args_hook)(expression *call);
	pseudo_t (*linearize_hook)(entrypoint *ep, expression *call);
	token *(*declarator_handler)(token *next, symbol *keyword, decl_context *ctx);
	token *(*statement_handler)(token *keyword, statement *stmt);
	token *(*toplevel_handler)(token *keyword, symbol_list *list, void (*validate)(symbol *));
	token *(*attribute_handler)(token *next, symbol *attribute, decl_context *ctx);
	symbol *(*to_mode)(symbol *type);
	void (*asm_modifier)(token *keyword, uint64_t *asm_modifiers, uint64_t keyword_modifiers);
	int32_t spec_test;
	int32_t spec_set;
	int32_t spec_class;
};

// One row of the keyword table.
struct keyword_entry {
	const char *name;
	symbol_hooks *hooks;
	symbol *base_type;
	uint64_t modifiers;
};

void register_parser_keywords(int stream);

// builtin.cpp: declares the builtin functions on the pre-buffer's stream.
void init_builtins(int stream);
// Gives the builtins that the linearizer emits directly (fma, isdigit,
// unreachable) their linearize hooks; defined with the linearizer (lib/ir),
// called by init_builtins after the builtins are declared.
void install_linearized_builtins(int stream);
void declare_builtin_table(int stream, const builtin_fn *table);

// parse.cpp: one top-level construct; returns the first token not used.
token *external_declaration(token *tok, symbol_list *list, void (*validate)(symbol *));
// Parses the body that starts at `{` and returns the token after it.
token *parse_function_definition_body(token *tok, symbol *decl, symbol_list *list);

// The function whose body is being parsed or checked (none elsewhere).
extern symbol *current_function;
// While a body is parsed: where its labels, jump targets, case symbols and
// locals are collected (the function's `symbols` or `inline_symbols`), the
// labels whose address is taken, and the computed goto statements.
extern symbol_list *function_symbol_list;
extern symbol_list label_address_list;
extern statement_list computed_goto_list;

// evaluate_symbol.cpp: checks a file's top-level symbols.
void evaluate_symbol_list(symbol_list list);
// Clears bit 0 of has_error before a symbol is checked, keeping the error;
// the restore sets bit 0 again when a kept error exists and no list walk
// is running (the outermost walk restores it at its end).
void clear_symbol_error_bit();
void restore_symbol_error_bit();

// ---------------------------------------------------------------------------
// declaration.cpp: declaration specifiers, declarators and type names
// ---------------------------------------------------------------------------

// What the specifiers, declarators and keyword or attribute handlers of one
// declaration have gathered so far; callers start from a zeroed record.
struct decl_context {
	::ctype ctype;                    // the type being built
	ident **ident_slot;               // receives the declared name; none in type names
	symbol_hooks *mode_hooks;         // of the mode attribute, or none
	uint64_t function_modifiers;      // from function attributes (noreturn, pure, ...)
	uint64_t storage_class;           // MOD_AUTO ... MOD_EXTERN, MOD_USERTYPE for typedef
	uint8_t prefer_abstract;          // "(" then a type name starts a parameter list
	uint8_t auto_type;                // __auto_type was given
	uint8_t is_forced;                // the force attribute was given
	uint8_t is_packed;                // the packed attribute was given
	// The alignment that _Alignas or an attribute among the specifiers asks
	// for the declared object; unlike the alignment of a typedef's type it
	// stays with the object when a `*` follows.
	uint64_t object_alignment;
};

// Modifiers that belong to the declared symbol, not to its type.
constexpr uint64_t MOD_SYMBOL_BITS = MOD_AUTO | MOD_REGISTER | MOD_STATIC | MOD_EXTERN |
                                     MOD_TOPLEVEL | MOD_TLS | MOD_INLINE | MOD_GNU_INLINE |
                                     MOD_UNUSED | MOD_PURE | MOD_NORETURN |
                                     MOD_EXTERNALLY_VISIBLE;
static_assert(MOD_SYMBOL_BITS == 0x3141007f);

// Nested declarators, parameter lists and type names deeper than this end
// the run, so that no declaration can exhaust the stack.
enum : int { MAX_DECLARATOR_DEPTH = 200 };

token *parse_specifier_sequence(token *tok, decl_context *ctx);
token *parse_declarator_chain(token *tok, decl_context *ctx);
token *parse_type_name(token *tok, symbol **slot, int *forced);
token *parse_parameter_declaration(token *tok, symbol *param);

// Adds `mods` to `*target`; a bit given twice (other than gnu_inline and
// unused) draws the warning "duplicate %s" at pos.
void add_declared_modifiers(position pos, uint64_t *target, uint64_t mods);
// Applies the mode attribute of ctx to its base type; reports at pos when
// the mode does not apply.
void apply_context_mode(position pos, decl_context *ctx);
// Parses attribute lists (__attribute__((...))) while they follow.
token *parse_attribute_lists(token *tok, decl_context *ctx);
// Whether the token is an identifier that names a type (a typedef name or
// a specifier, qualifier or attribute keyword).
bool token_names_type(token *tok);

token *handle_storage_class_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_thread_local_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_modifier_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_typeof_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_auto_type_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_alignas_keyword(token *next, symbol *keyword, decl_context *ctx);
void handle_asm_modifier_keyword(token *keyword, uint64_t *asm_modifiers, uint64_t keyword_modifiers);

// ---------------------------------------------------------------------------
// tagged_type.cpp: struct, union and enum types
// ---------------------------------------------------------------------------

// A body parser takes the token after "{" and the tag, and returns the
// token that should be "}".
typedef token *(*body_parser)(token *tok, symbol *tag);

// Struct and union bodies nested deeper than this end the run, so that no
// declaration can exhaust the stack.
enum : int { MAX_TAG_NESTING = 200 };

token *handle_struct_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_union_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_enum_keyword(token *next, symbol *keyword, decl_context *ctx);
// kind: SYM_STRUCT, SYM_UNION or SYM_ENUM; the tag (or bad_ctype) goes to *slot.
token *parse_tagged_type(int kind, token *tok, symbol **slot, body_parser parse_body);
token *parse_struct_member_list(token *tok, symbol *tag);
token *parse_union_member_list(token *tok, symbol *tag);
token *parse_enumerator_list(token *tok, symbol *tag);
// One member declaration (also an old-style parameter declaration); the
// declared symbols are appended to the list.
token *parse_member_declarators(token *tok, symbol_list *list);

// ---------------------------------------------------------------------------
// attribute.cpp: attributes and modes
// ---------------------------------------------------------------------------

// The declarator handler of __attribute and __attribute__: the token after
// the keyword, which must open "((".
token *parse_attribute_list(token *tok, symbol *keyword, decl_context *ctx);

// Attribute handlers: the token after the attribute's name.
token *handle_packed_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_aligned_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_modifier_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_force_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_bitwise_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_address_space_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_designated_init_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_transparent_union_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_function_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_mode_attribute(token *next, symbol *attribute, decl_context *ctx);
token *handle_context_attribute(token *next, symbol *attribute, decl_context *ctx);
token *skip_ignored_attribute(token *next, symbol *attribute, decl_context *ctx);

// Mode hooks (symbol_hooks::to_mode): the integer type of the mode for an
// integer type, none for any other type.
symbol *mode_qi_ctype(symbol *type);
symbol *mode_hi_ctype(symbol *type);
symbol *mode_si_ctype(symbol *type);
symbol *mode_di_ctype(symbol *type);
symbol *mode_ti_ctype(symbol *type);
symbol *mode_pointer_ctype(symbol *type);
symbol *mode_word_ctype(symbol *type);

// ---------------------------------------------------------------------------
// initializer.cpp: initializers and static assertions
// ---------------------------------------------------------------------------

// The initializer after "=" or of a compound literal; the slot stays empty
// when there is none.
token *parse_initializer_value(expression **slot, token *tok);
// _Static_assert, evaluated where it stands; also the keyword's
// toplevel_handler, so it has that shape and leaves the list alone.
token *parse_static_assertion(token *keyword, symbol_list *list,
                              void (*validate)(symbol *) = nullptr);

// ---------------------------------------------------------------------------
// statement.cpp: statements
// ---------------------------------------------------------------------------

token *parse_one_statement(token *tok, statement **slot);
// Returns the closing `}` (or the end-of-input token).
token *parse_block_items(token *tok, statement_list *list);
token *parse_statement_expression_body(token *tok, statement *stmt);
token *handle_if_keyword(token *keyword, statement *stmt);
token *handle_return_keyword(token *keyword, statement *stmt);
token *handle_break_continue_keyword(token *keyword, statement *stmt);
token *handle_default_keyword(token *keyword, statement *stmt);
token *handle_case_keyword(token *keyword, statement *stmt);
token *handle_switch_keyword(token *keyword, statement *stmt);
token *handle_for_keyword(token *keyword, statement *stmt);
token *handle_while_keyword(token *keyword, statement *stmt);
token *handle_do_keyword(token *keyword, statement *stmt);
token *handle_goto_keyword(token *keyword, statement *stmt);
token *handle_asm_statement_keyword(token *keyword, statement *stmt);
token *handle_context_statement(token *keyword, statement *stmt);
token *handle_range_statement(token *keyword, statement *stmt);
// The file-scope asm, with the shape of a keyword's toplevel_handler; the
// list and the callback are not used, as the asm is dropped after parsing.
token *handle_toplevel_asm(token *keyword, symbol_list *list, void (*validate)(symbol *));
// None outside a function body, after the error "label outside of function".
symbol *lookup_or_make_label(token *tok, bool mark_used);
void check_label_reachability(symbol *label, position use);
void open_iterator_scope(statement *stmt);
token *finish_case_label(token *tok, statement *stmt);
token *parse_asm_operand_list(token *tok, asm_operand_list *list);
void check_for_init_declaration(symbol *sym);
// More deeply nested statements end the run.
enum : int { MAX_STATEMENT_DEPTH = MAX_EXPRESSION_DEPTH };

// ---------------------------------------------------------------------------
// compare.cpp: type comparison and redeclarations
// ---------------------------------------------------------------------------

// None when the two types are compatible, else a short reason for the
// caller's message. The extra words are ORed into each side's top-level
// modifiers (the same bits on both sides make them irrelevant); they do not
// reach below a pointer or into a function's parameters and return type.
// An argument reason lives in a static buffer that the next one overwrites.
const char *describe_type_mismatch(const ctype *a, const ctype *b, uint64_t extra_a,
                                   uint64_t extra_b);
// Compares a top-level symbol with each of its earlier declarations.
void check_redeclarations(symbol *sym);

// ---------------------------------------------------------------------------
// cast.cpp: casts, decay and sizeof
// ---------------------------------------------------------------------------

// The type of the expression after arrays and functions decay to pointers
// (rewriting the expression in place), or none for an untyped expression.
symbol *decay_to_pointer(expression *expr);
// A new node whose type points to sym (to its element type when decaying
// an array); the expression gives the position.
symbol *make_address_type(expression *expr, symbol *sym, int decaying);
// The bodies of the cast kinds, '&', sizeof, alignof and the pointee size
// in typecheck_expression.
symbol *typecheck_cast(expression *expr);
symbol *typecheck_address_of(expression *expr);
symbol *sizeof_operand_type(expression *expr);
symbol *typecheck_sizeof(expression *expr);
symbol *typecheck_alignof(expression *expr);
symbol *typecheck_pointee_size(expression *expr);

// ---------------------------------------------------------------------------
// assign.cpp: assignment compatibility and initializer checking
// ---------------------------------------------------------------------------

// True when the expression in *slot may be converted to `target`; the slot
// then holds it cast to the target. On failure *reason says why and the
// slot is unchanged.
bool assignment_compatible(symbol *target, expression **slot, const char **reason);
// `what` names the conversion in the warning ("assignment", "initializer",
// "return expression", "argument 1"). 1 when compatible; 0 after the
// warning. The value in the slot is cast to the target either way.
int check_assignment_type(expression *where, symbol *target, expression **slot,
                          const char *what);
// 1 when param_type is a transparent union one of whose members accepts
// the argument in *slot (which is then cast to that member).
int match_transparent_union(symbol *param_type, expression **slot);
// The member named `id`, also inside unnamed struct and union members;
// *offset receives its byte offset from the start of the list's type.
symbol *lookup_member(ident *id, symbol_list members, int64_t *offset);
// nested: 0 for a declared object, 1 for a sub-object; inherited: storage
// bits of the enclosing objects. False when the initializer does not fit
// the type at all (the caller reports it).
bool typecheck_initializer(expression **slot, int nested, unsigned tclass, symbol *type,
                           uint64_t inherited);

// ---------------------------------------------------------------------------
// evaluate_statement.cpp: statement, symbol and call evaluation
// ---------------------------------------------------------------------------

// The symbol's examined base type on its first check, the symbol itself
// on later ones; none when the symbol or its base type is missing.
symbol *typecheck_symbol(symbol *sym);
// The type of the statement's value (the last expression statement of a
// compound), or none.
symbol *typecheck_statement(statement *stmt);
// Array and function parameters become pointers; idempotent.
void adjust_parameter_types(symbol *fn);
// 1 when every argument checked; 0 when an argument expression failed.
int check_call_arguments(symbol_list params, expression_list args);
// enum_ref: a slot holding the first case of enum type, or none.
void check_case_label(expression *switch_expr, expression *value, expression **enum_ref);
void scan_asm_constraint(asm_operand *op);

// ---------------------------------------------------------------------------
// builtin_hooks.cpp: the evaluate, expand and argument-check hooks of builtins
// ---------------------------------------------------------------------------

// The hook records of the common builtin table; the linearizer may add its
// own hook to them at start-up, so they are not constant.
extern symbol_hooks builtin_atomic_hooks, builtin_choose_expr_hooks, builtin_constant_p_hooks,
	builtin_expect_hooks, builtin_safe_p_hooks, builtin_warning_hooks, builtin_overflow_hooks,
	builtin_overflow_p_hooks, builtin_bswap_hooks, builtin_clrsb_hooks, builtin_clz_hooks,
	builtin_ctz_hooks, builtin_ffs_hooks, builtin_isdigit_hooks, builtin_parity_hooks,
	builtin_popcount_hooks, builtin_fp_classify_hooks, builtin_object_size_hooks;

// ---------------------------------------------------------------------------
// inline.cpp: inlining of inline functions
// ---------------------------------------------------------------------------

// Replaces a call of an inline function (the definition's symbol) by a
// statement expression holding a copy of its body with the arguments bound
// to local variables; 0 when the call stays a call.
int inline_function_call(expression *call, symbol *function);
// Gives an inline function that has no out-of-line body a copy of its kept
// body, with its own parameters and a `symbols` list of the copied locals.
void instantiate_inline_body(symbol *function);
// The inline step of call expansion, for the function symbol the callee
// names: inlines, checks and expands the copy, whose cost goes to *cost.
// False when the call stays a call.
bool expand_inline_call(expression *call, symbol *function, int *cost);
void copy_compound_statement(statement *src, statement *dst);
statement *copy_statement(statement *stmt);
// None for a _Generic selection whose check fails.
expression *copy_expression(expression *expr);
asm_operand_list copy_asm_operands(asm_operand_list list);
