// The ast stage: scopes, symbols, the C types and their layout, the syntax
// tree records and their printers. Each section lists the records and
// functions of one source file; the last one lists the hooks by which type
// layout, the printers and the start-up reach the parser and the checker.
#pragma once

#include "lex/lex.h"

// Records of this stage used before their sections, and records of the
// stages above (the parser's decl_context; the intermediate
// representation's entrypoint, pseudo and basic_block) whose addresses
// pass through here.
struct context;
struct decl_context;
struct entrypoint;
struct expression;
struct pseudo;
struct statement;
struct symbol_hooks;
struct scope;

typedef pseudo *pseudo_t;

typedef list<symbol> symbol_list;
typedef list<statement> statement_list;
typedef list<expression> expression_list;
typedef list<context> context_list;

// ---------------------------------------------------------------------------
// scope.cpp: scopes
// ---------------------------------------------------------------------------

struct scope {
	symbol_list symbols;
	scope *enclosing;
};

DECLARE_ALLOCATOR(scope, scope)

extern scope builtin_scope_record;
extern scope *block_scope, *function_scope, *file_scope, *global_scope, *label_scope;

scope *new_file_scope();
void open_file_scope();
void close_file_scope();
void push_block_scope();
void pop_block_scope();
void push_function_scope();
void pop_function_scope();
void push_label_scope();
void pop_label_scope();
void add_symbol_to_scope(symbol *sym, scope *s);
void set_symbol_block_scope(symbol *sym);
void move_symbol_to_scope(symbol *sym, scope *s);
bool scope_is_not_current_block(scope *s);
bool scope_is_visible_from(scope *outer, scope *inner);

// ---------------------------------------------------------------------------
// symbol.cpp: symbols, their kinds and namespaces, binding and lookup
// ---------------------------------------------------------------------------

enum symbol_kind : uint8_t {
	SYM_UNINITIALIZED,
	SYM_PREPROCESSOR,
	SYM_BASETYPE,
	SYM_NODE,
	SYM_POINTER,
	SYM_FUNCTION,
	SYM_ARRAY,
	SYM_STRUCT,
	SYM_UNION,
	SYM_ENUM,
	SYM_TYPEOF,
	SYM_BITFIELD,
	SYM_LABEL,
	SYM_RESTRICT,
	SYM_FOULED,
	SYM_KEYWORD,
	SYM_BAD,
};

enum symbol_namespace : unsigned {
	NS_NONE = 0,
	NS_MACRO = 1,
	NS_TYPENAME = 2,
	NS_TAG = 4,
	NS_LABEL = 8,
	NS_ORDINARY = 16,
	NS_JUMP_TARGET = 32,
	NS_DIRECTIVE = 64,
	NS_UNDEF = 128,
	NS_KEYWORD = 256,
};

enum macro_strength : unsigned {
	MACRO_WEAK = 0,
	MACRO_NORMAL = 1,
	MACRO_STRONG = 2,
};

// Modifier bits of a ctype.
enum : uint64_t {
	MOD_AUTO = 0x1,
	MOD_REGISTER = 0x2,
	MOD_STATIC = 0x4,
	MOD_EXTERN = 0x8,
	MOD_TOPLEVEL = 0x10,
	MOD_TLS = 0x20,
	MOD_INLINE = 0x40,
	MOD_ASSIGNED = 0x80,
	MOD_ADDRESSABLE = 0x100,
	MOD_CONST = 0x200,
	MOD_VOLATILE = 0x400,
	MOD_RESTRICT = 0x800,
	MOD_ATOMIC = 0x1000,
	MOD_SIGNED = 0x2000,
	MOD_UNSIGNED = 0x4000,
	MOD_EXPLICITLY_SIGNED = 0x8000,
	MOD_GNU_INLINE = 0x10000,
	MOD_USERTYPE = 0x20000,
	MOD_UNUSED = 0x400000,
	MOD_SAFE = 0x800000,
	MOD_PURE = 0x1000000,
	MOD_BITWISE = 0x2000000,
	MOD_NOCAST = 0x4000000,
	MOD_NODEREF = 0x8000000,
	MOD_NORETURN = 0x10000000,
	MOD_EXTERNALLY_VISIBLE = 0x20000000,
};

// Storage bits that a node chain does not pass on to the symbol it folds into.
constexpr uint64_t MOD_NON_INHERITED = MOD_AUTO | MOD_REGISTER | MOD_STATIC | MOD_EXTERN |
                                       MOD_TOPLEVEL | MOD_INLINE;
static_assert(MOD_NON_INHERITED == 0x5F);

struct context {
	::expression *expression;
	int32_t in;
	int32_t out;
};

DECLARE_ALLOCATOR(context, context)

struct ctype {
	symbol *base_type;
	uint64_t modifiers;
	uint64_t alignment;
	context_list contexts;
	ident *address_space;
};

// Bits of symbol::flags; bits 0-7 are the bit offset of a bit-field.
enum : uint32_t {
	SYMBOL_BIT_OFFSET_MASK = 0xff,
	SYMBOL_NOT_LINEARIZABLE = 1u << 8,
	SYMBOL_VARIADIC = 1u << 9,
	SYMBOL_INIT_LINEARIZED = 1u << 10,
	SYMBOL_EXAMINED = 1u << 11,
	SYMBOL_INLINING = 1u << 12,
	SYMBOL_EVALUATED = 1u << 13,
	SYMBOL_HAS_FLEX_ARRAY = 1u << 14,
	// Set only while a member lookup of the checker runs, on the
	// aggregates it has entered.
	SYMBOL_MEMBERS_WALKED = 1u << 15,
	SYMBOL_DESIGNATED_INIT = 1u << 16,
	SYMBOL_FORCED_ARG = 1u << 17,
	SYMBOL_QUEUED_INLINE = 1u << 18,
	SYMBOL_BUILTIN = 1u << 19,
	SYMBOL_TO_RENAME = 1u << 20,
	SYMBOL_PACKED = 1u << 21,
	SYMBOL_TRANSPARENT_UNION = 1u << 22,
	SYMBOL_RANK_SHIFT = 23,
	SYMBOL_RANK_MASK = 7u << 23,
	// A hidden local that holds the count of an array whose size is
	// computed at run time (see array_count_symbol).
	SYMBOL_ARRAY_COUNT = 1u << 26,
	// A function type declared without a prototype: an empty parameter
	// list, or the identifier list of an old-style definition.
	SYMBOL_NO_PROTOTYPE = 1u << 27,
	// A function whose body has a type name with an array size that is
	// computed where the type name stands (sizeof(int[n]), a cast).
	SYMBOL_SIZED_TYPE_NAME = 1u << 28,
	// Whether an array count's size is constant, judged once while the body
	// is checked (is_constant_count) and kept from then on.
	SYMBOL_COUNT_JUDGED = 1u << 29,
	SYMBOL_CONSTANT_COUNT = 1u << 30,
	// The symbol's earlier declarations were checked against it, and no
	// comparison of that check said anything: redeclarations_stop holds
	// where it stopped.
	SYMBOL_QUIET_REDECLARATIONS = 1u << 31,
};

enum : uint8_t {
	DISSECT_EXAMINED = 0x1,
	DISSECT_MEMBERS_REPORTED = 0x2,
	// Set only while a walk of the cross-reference walker through nested
	// members runs, on the aggregates it has entered.
	DISSECT_MEMBERS_WALKED = 0x4,
};

// Hooks of dynamic macros and directives; their routines belong to the preprocessor.
// An argument hook gets the name token and the macro's argument records.
struct macro_argument;
typedef void (*macro_expand_simple_fn)(token *tok, symbol *sym);
typedef int (*macro_expand_args_fn)(token *tok, macro_argument *args);
typedef int (*directive_handler_fn)(int stream, token **line, token *tok);
struct basic_block;

struct symbol {
	symbol_kind type;
	unsigned ns : 9;   // the symbol's namespace bits ("namespace" is taken in C++)
	unsigned used : 1;
	unsigned macro_strength : 2;
	unsigned enumerator : 1;
	unsigned bound : 1;
	// Set only while end_scope takes its scope's symbols out of their
	// chains: the symbol is still to be taken out of the middle of one.
	unsigned unbinding : 1;
	// An ordinary symbol of a chain that belongs to the runs of declarations
	// (see symbol.cpp).
	unsigned in_runs : 1;
	// With run_end: this symbol and those after it in its run are functions.
	unsigned run_functions : 1;
	// The run epoch in which run_end was found.
	uint32_t run_stamp;
	position pos;
	position end_position;
	::ident *ident;
	symbol *next_same_ident;
	symbol *replacement;
	::scope *scope;
	union {
		symbol *earlier_decl;
		symbol *next_member;
	};
	symbol_hooks *hooks;
	union {
		struct {   // NS_MACRO
			token *expansion;
			token *arglist;
			::scope *used_in;
			macro_expand_simple_fn expand_simple;
			macro_expand_args_fn expand_with_args;
		};
		struct {   // NS_DIRECTIVE
			directive_handler_fn handler;
			int32_t normal;
		};
		struct {   // SYM_LABEL
			::scope *label_use_scope;
			position label_use_pos;
			uint64_t label_modifiers;
		};
		struct {   // objects and types
			union {
				int64_t offset;   // struct and union members
				// Declarations: where the check against the earlier
				// declarations stopped at a mismatch (null: at the end of
				// the chain); kept with SYMBOL_QUIET_REDECLARATIONS.
				symbol *redeclarations_stop;
			};
			int32_t bit_size;
			uint32_t flags;
			expression *array_size;
			::ctype ctype;
			union {
				symbol_list arguments;   // function types
				// Declarations: the nearest earlier declaration with an
				// initializer, found when the declaration was linked;
				// &no_declaration when there is none, null when not known.
				symbol *older_initialized;
			};
			::statement *statement;   // function body, label statement, switch
			symbol_list symbols;
			union {
				::statement *inline_body;   // function types
				// Ordinary symbols in a chain: the symbol right after the
				// last one of this one's run; valid while run_stamp is the
				// current run epoch.
				symbol *run_end;
			};
			symbol_list inline_symbols;
			expression *initializer;
			::entrypoint *entrypoint;
			symbol *definition;
			union {
				basic_block *label_block;
				struct {
					uint8_t dissect_kind;
					uint8_t dissect_state;
				};
			};
			pseudo_t pseudo;
			// With run_end: the first symbol below this one that is not of
			// its run (one of another namespace, or run_end).
			symbol *run_gap;
		};
	};
};

// A label's statement shares the place of an object's: the label layout is
// only three fields long, so `statement` lies beyond them in both.
static_assert(offsetof(symbol, statement) > offsetof(symbol, label_modifiers));

DECLARE_ALLOCATOR(symbol, symbol)

inline int symbol_rank(const symbol *sym)
{
	int r = (sym->flags >> SYMBOL_RANK_SHIFT) & 7;
	return r >= 4 ? r - 8 : r;
}
inline void set_symbol_rank(symbol *sym, int rank)
{
	sym->flags = (sym->flags & ~SYMBOL_RANK_MASK) | ((uint32_t(rank) & 7) << SYMBOL_RANK_SHIFT);
}

extern symbol_list translation_unit_used_list;
// The inline function definitions of the file's top level, which the list
// above leaves out (they are checked only where they are used); the
// cross-reference walker reads them to report every definition.
extern symbol_list translation_unit_inline_list;
extern ident bad_address_space;

symbol *alloc_symbol(position pos, int kind);
context *new_context_record();
symbol *lookup_past_run(symbol *sym, unsigned ns_mask);

// Lookups run on every identifier, mostly with a constant mask, so they are
// inline. A lookup for a namespace other than the ordinary one goes on out
// of line once it meets an ordinary symbol that is not the last of the
// chain, passing over runs of declarations (symbol.cpp). Only the low 9
// bits of the mask count, as a namespace has no others.
inline symbol *lookup_symbol(ident *id, unsigned ns_mask)
{
	for (symbol *sym = id->symbols; sym;) {
		if (sym->ns & ns_mask) {
			sym->used = 1;
			return sym;
		}
		symbol *next = sym->next_same_ident;
		if (!(ns_mask & NS_ORDINARY) && next && sym->in_runs)
			return lookup_past_run(sym, ns_mask);
		sym = next;
	}
	return nullptr;
}
void bind_symbol(symbol *sym, ident *id, unsigned ns);
void attach_symbol_to_ident(symbol *sym, ident *id, unsigned ns, scope *s);
symbol *create_symbol(int stream, const char *name, int kind, unsigned ns);
void link_earlier_declaration(symbol *sym);
extern symbol no_declaration;
symbol *older_initialized_declaration(symbol *decl);
void forget_declaration_runs();
symbol *skip_ordinary_run(symbol *sym);
void merge_node_qualifiers(symbol *sym, symbol *base);
symbol *note_inline_use(symbol *sym);
const char *symbol_kind_name(unsigned kind);
void init_symbols();

// ---------------------------------------------------------------------------
// ctype.cpp: the built-in C types and their table
// examine_type.cpp: type examination (sizes, alignment, member layout)
// ---------------------------------------------------------------------------

// How many type examinations are running, one inside the other.
extern int examine_depth;

// Type-size variables; target_init adjusts them before init_ctype reads them.
extern int bits_in_bool, bits_in_char, bits_in_short, bits_in_int, bits_in_long, bits_in_longlong;
extern int max_int_alignment;
extern int bits_in_float, bits_in_double, bits_in_longdouble, max_fp_alignment;
extern int bits_in_pointer, pointer_alignment;
extern int bits_in_enum, enum_alignment;
extern int max_alignment;

// The abstract bases of every integer and every floating type.
extern symbol int_type, fp_type;

#define BUILTIN_CTYPES(X)                                                                  \
	X(bool_ctype) X(void_ctype) X(type_ctype) X(incomplete_ctype) X(auto_type_ctype)   \
	X(bad_ctype) X(char_ctype) X(schar_ctype) X(uchar_ctype) X(short_ctype)            \
	X(sshort_ctype) X(ushort_ctype) X(int_ctype) X(sint_ctype) X(uint_ctype)           \
	X(long_ctype) X(slong_ctype) X(ulong_ctype) X(llong_ctype) X(sllong_ctype)         \
	X(ullong_ctype) X(int128_ctype) X(sint128_ctype) X(uint128_ctype) X(float_ctype)   \
	X(double_ctype) X(ldouble_ctype) X(float32_ctype) X(float32x_ctype)                \
	X(float64_ctype) X(float64x_ctype) X(float128_ctype) X(string_ctype) X(ptr_ctype)  \
	X(null_ctype) X(label_ctype) X(symbol_address_ctype) X(schar_pointer_ctype)        \
	X(short_pointer_ctype) X(int_pointer_ctype) X(uint_pointer_ctype)                  \
	X(long_pointer_ctype) X(ulong_pointer_ctype) X(llong_pointer_ctype)                \
	X(ullong_pointer_ctype) X(size_t_pointer_ctype) X(intmax_pointer_ctype)            \
	X(ptrdiff_pointer_ctype) X(const_ptr_ctype) X(const_string_ctype)                  \
	X(const_wchar_pointer_ctype) X(const_void_ctype) X(const_char_ctype)               \
	X(const_wchar_ctype) X(volatile_void_ctype) X(volatile_ptr_ctype)                  \
	X(volatile_bool_ctype) X(volatile_bool_pointer_ctype)

#define DECLARE_CTYPE(name) extern symbol name;
BUILTIN_CTYPES(DECLARE_CTYPE)
#undef DECLARE_CTYPE

// Type aliases: each designates one of the built-in types above.
#define CTYPE_ALIASES(X)                                                                   \
	X(size_t_ctype) X(ssize_t_ctype) X(ptrdiff_ctype) X(intptr_ctype) X(uintptr_ctype) \
	X(intmax_ctype) X(uintmax_ctype) X(int64_ctype) X(uint64_ctype) X(int32_ctype)     \
	X(uint32_ctype) X(wchar_ctype) X(wint_ctype) X(fast8_ctype) X(ufast8_ctype)        \
	X(fast16_ctype) X(ufast16_ctype) X(fast32_ctype) X(ufast32_ctype) X(fast64_ctype)  \
	X(ufast64_ctype) X(sig_atomic_ctype)

#define DECLARE_CTYPE_ALIAS(name) extern symbol *name;
CTYPE_ALIASES(DECLARE_CTYPE_ALIAS)
#undef DECLARE_CTYPE_ALIAS

extern symbol_list restricted_types, fouled_types;

void init_ctype();

struct layout_state {
	uint64_t max_align;
	uint64_t next_bit;
	int round_to_alignment;
	uint8_t has_flex;
	uint8_t packed;
	symbol *flex_member;
};

symbol *examine_type_size(symbol *sym);
symbol *examine_node_layout(symbol *sym);
symbol *resolve_base_type(symbol *sym);
symbol *examine_pointer_target(symbol *sym);

// The size of a variably modified type is computed once, where its
// declaration is reached. The parser gives each array size of a declaration
// inside a function that is not a plain integer a count: a hidden local
// (SYMBOL_ARRAY_COUNT) initialized there from the size, converted to
// size_t, and the array's size becomes a reference to the count. A size that
// turns out constant folds back into the array when it is examined, and its
// count is never stored.
symbol *array_count_symbol(const expression *size);   // the count a size reads, or null
expression *count_size_expression(symbol *count);     // the size a count is initialized from
// Judges the count's size once, valuing it with valuing_counted_size set:
// the body around it is still being checked, so the assignments to its
// objects are not all known, and no object stands for its initial value.
bool is_constant_count(symbol *count);
extern bool valuing_counted_size;
// The size expression an array is valued by: the counted one, or its own.
expression *array_size_expression(symbol *array);
void examine_aggregate_layout(symbol *sym, int is_struct);
void place_struct_member(symbol *member, layout_state *state);
void place_union_member(symbol *member, layout_state *state);
void examine_anonymous_member(symbol *member);
void new_fouled_twin(symbol *type);
symbol *find_fouled_twin(symbol *type);

// ---------------------------------------------------------------------------
// data_model.cpp: the selected target's data model applied to the type
// sizes and type aliases
// ---------------------------------------------------------------------------

// needs: the command line has been read; init_ctype follows.
void target_init();

// ---------------------------------------------------------------------------
// The hook record of keywords and builtins: the parser and the checker fill
// its rows (keywords.cpp, builtin.cpp, builtin_hooks.cpp)
// ---------------------------------------------------------------------------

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
	uint8_t expanded_list : 1;   // EXPR_INIT_LIST: sorted, checked and flattened already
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
// A bit-field without a name: it only pads, and takes no part in
// initialization.
inline bool is_unnamed_bitfield(symbol *member)
{
	symbol *type = step_nodes(member->ctype.base_type);
	return !member->ident && type && type->type == SYM_BITFIELD;
}
// One node level looked through: a floating type (its base is fp_type), and
// an integer-like type (a pointer, enum, restricted or fouled type, or one
// whose base is the integer base).
inline bool is_float_type(const symbol *type)
{
	if (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	return type && type->ctype.base_type == &fp_type;
}
inline bool is_integer_like_type(const symbol *type)
{
	if (type && type->type == SYM_NODE)
		type = type->ctype.base_type;
	if (!type)
		return false;
	switch (type->type) {
	case SYM_POINTER:
	case SYM_ENUM:
	case SYM_RESTRICT:
	case SYM_FOULED:
		return true;
	default:
		return type->ctype.base_type == &int_type;
	}
}
// The literal 0 as written, which may stand for a null pointer.
inline bool is_int_literal_zero(const expression *expr)
{
	return expr->type == EXPR_INTEGER && (expr->const_bits & CONST_INT_LITERAL) && expr->value == 0;
}
// A member or index designator of an initializer entry.
inline bool is_designator(const expression *expr)
{
	return expr && (expr->type == EXPR_FIELD_DESIG || expr->type == EXPR_INDEX_DESIG);
}
statement *new_statement(position pos, int kind);

// An error at the expression; the expression's type becomes bad_ctype.
void expression_error(expression *expr, const char *format, ...) CORVEL_PRINTF(2, 3);

// ---------------------------------------------------------------------------
// show_type.cpp: printers of types
// ---------------------------------------------------------------------------

// A type text grows from the middle of its area in both directions.
enum : size_t { TYPE_TEXT_AREA = 1024 };
struct type_text {
	char *area;
	size_t size;
	char *start;
	char *end;
};

void prepend(type_text *text, const char *format, ...) CORVEL_PRINTF(2, 3);
void append(type_text *text, const char *format, ...) CORVEL_PRINTF(2, 3);
void do_show_type(symbol *sym, type_text *text);
const char *show_typename(symbol *sym);
void show_type(symbol *sym);
const char *modifier_string(uint64_t modifiers);
const char *modifier_name(uint64_t modifiers);
const char *show_as(const ident *as);
const char *builtin_typename(const symbol *sym);
const char *builtin_type_suffix(const symbol *sym);
const char *builtin_ctypename(const ctype *type);
// Dumps a symbol and its chain of base types to standard error; symbols are
// named by their creation number, so the dump is the same from run to run.
void debug_symbol(symbol *sym);
// The place of a symbol in the order the symbol allocator made it, from 1;
// 0 for the built-in records. Stands in for an address in debug output.
long symbol_creation_number(const symbol *sym);

// ---------------------------------------------------------------------------
// show_statement.cpp: pseudo-assembly of evaluated trees
// ---------------------------------------------------------------------------

// Each printer returns the register ("v%d") holding its result, 0 for none.
int show_statement(statement *stmt);
int show_expression(expression *expr);
int show_symbol_expr(symbol *sym);
int show_symbol_expr_init(symbol *sym);
void show_initializer_expr(expression *list, symbol *sym);
// A symbol's type text, then its members, body or initializer.
void show_symbol(symbol *sym);
void show_symbol_list(symbol_list list);

// ---------------------------------------------------------------------------
// symbol.cpp (ast_hooks): the calls into the stages above, installed at
// start-up by install_stage_hooks
// ---------------------------------------------------------------------------

// Type layout needs the checker for array sizes and for the types of
// typeof and __auto_type; the type printer shows array sizes; the stages
// above value constant expressions through expression_value too;
// init_symbols lets the parser register its keywords last.
struct ast_hook_table {
	symbol *(*typecheck_expression)(expression *expr);       // typecheck_expression
	long long (*expression_value)(expression *expr);         // get_expression_value
	long long (*expression_value_silent)(expression *expr);  // get_expression_value_silent
	void (*register_keywords)(int stream);                   // register_parser_keywords
};
extern ast_hook_table ast_hooks;
