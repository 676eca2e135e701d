// The parse stage: declarations, types, attributes, initializers,
// statements, expressions and the keyword table. Each section lists one
// source file's records and functions.
#pragma once

#include "preprocess/preprocess.h"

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
// Every walk over a tree (checking, folding, inlining, linearizing, the
// printers, the cross-reference walker) recurses once per level, so the
// parser bounds how tall a tree may grow, in two ways.
//
// Nesting (parentheses, casts, prefix operators, the right side of an
// assignment, the condition and true branch of ?:, blocks and the bodies of
// if, loops and switch, type names, initializer braces, statement
// expressions) deeper than this ends the run; no hand-written code comes
// near it.
enum : int { MAX_EXPRESSION_DEPTH = 1000 };
// Chains are not nesting: a left-associative run of binary operators or
// commas, a row of postfix suffixes, the false branches of a ?: chain, an
// else-if chain and a stack of labels are flat in the source, as generated
// code writes them by the thousand, but each link is one more level of the
// tree. The programs run on LARGE_STACK_BYTES of stack; a level takes
// at most STACK_PER_TREE_LEVEL bytes in the deepest walk (about 460 are
// measured in the sanitizer build, where frames are largest), and half the
// stack is kept for the inlined copies that checking reaches through a
// tree. A taller tree ends the run.
constexpr size_t STACK_PER_TREE_LEVEL = 1024;
enum : int { MAX_TREE_HEIGHT = int(LARGE_STACK_BYTES / STACK_PER_TREE_LEVEL / 2) };
// How deeply the construct being parsed is nested, counted in the units of
// MAX_EXPRESSION_DEPTH across expressions, statements, type names and
// initializers (a statement expression nests a block inside an expression);
// how many links of statement and ?: chains lead to it; and the deepest
// level of the tree (nesting plus links plus height) reached so far. Public
// parser entry points start from parse_nesting plus parse_chain and raise
// parse_reach.
extern int parse_nesting;
extern int parse_chain;
extern int parse_reach;
// Raises parse_reach to `level`; a level past MAX_TREE_HEIGHT ends the run
// with "<what> too long" at tok.
void reach_level(const token *tok, int level, const char *what);

// ---------------------------------------------------------------------------
// parse_common.cpp: pieces of the declaration parser that every parser
// level uses: the expect step and the integer type table
// ---------------------------------------------------------------------------

// A token of the silent error type: the expect step returns it, with the
// offending token as its successor.
extern token error_token;
token *expect_token_op(token *tok, int op, const char *message);
// Where C requires an expression and the parse of one from `start` read
// nothing (`end` is `start`), reports "expression expected before '%s'".
// An operand that a parse error already left empty is not reported again.
void expect_expression(const expression *expr, token *start, token *end);
// The same for a type name that read nothing; the type, when one was
// made, becomes `bad_ctype`, which the checker takes as reported.
void expect_type_name(symbol *type, token *start, token *end);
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
// keywords.cpp: the keyword table; what a keyword stands for goes into
// its symbol_hooks row
// ---------------------------------------------------------------------------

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

// One row of the keyword table.
struct keyword_entry {
	const char *name;
	symbol_hooks *hooks;
	symbol *base_type;
	uint64_t modifiers;
};

// init_symbols calls it last (through ast_hooks.register_keywords).
void register_parser_keywords(int stream);

// ---------------------------------------------------------------------------
// parse.cpp: top-level constructs and function bodies
// ---------------------------------------------------------------------------

// One top-level construct; returns the first token not used.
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

// The array sizes of a declared type that are computed where it is
// declared lie along its chain of pointers, arrays and the nodes of type
// names (typeof(int[n])), outermost first; a typedef name's were computed
// at the typedef, and the parameter sizes of a function type never are.
// The next type of that chain below the given one, or none.
symbol *declared_type_below(symbol *type);
// Whether the declared type has such a size that is not a plain integer.
bool has_computed_size(symbol *decl);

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
// A parameter's name is visible to the declarators after it, outside every
// scope, until it is hidden again at the end of its list.
void show_parameter_name(symbol *param);
void hide_parameter_names(symbol_list params);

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
// How many struct, union or enum bodies are being parsed, one inside the other.
extern int tag_nesting;

token *handle_struct_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_union_keyword(token *next, symbol *keyword, decl_context *ctx);
token *handle_enum_keyword(token *next, symbol *keyword, decl_context *ctx);
// kind: SYM_STRUCT, SYM_UNION or SYM_ENUM; the tag (or bad_ctype) goes to *slot.
token *parse_tagged_type(int kind, token *tok, symbol **slot, body_parser parse_body);
token *parse_struct_member_list(token *tok, symbol *tag);
token *parse_union_member_list(token *tok, symbol *tag);
token *parse_enumerator_list(token *tok, symbol *tag);
// One member declaration (also an old-style parameter declaration); each
// declared symbol is appended to the list and handed to the hook, when
// there is one, before the next declarator is parsed.
token *parse_member_declarators(token *tok, symbol_list *list,
                                void (*declared)(symbol *member, void *context) = nullptr,
                                void *context = nullptr);
// A struct, union or enum tag whose body has been read (an empty body
// too): a GNU empty struct is complete, of size 0.
bool tag_is_defined(const symbol *tag);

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
// More deeply nested statements end the run; the arm after `else` and the
// statement after a label continue a chain and do not nest.
enum : int { MAX_STATEMENT_DEPTH = MAX_EXPRESSION_DEPTH };
// A statement, or a nested function's body, one level further down
// (parse_nesting raised for it): past the limit the run ends with
// "statement too deeply nested"; the level counts towards the tree's height.
void check_statement_level(const token *tok);

// ---------------------------------------------------------------------------
// install_hooks.cpp: what the parser lends the stages below
// ---------------------------------------------------------------------------

// Installs the parser's hooks of ast_hooks and preprocess_hooks.
void install_parse_hooks();

// ---------------------------------------------------------------------------
// parse_common.cpp (parse_hooks): the calls into the checker, installed at
// start-up by install_stage_hooks
// ---------------------------------------------------------------------------

// Bit-field widths, designators and static assertions need the checker's
// integer constant values, and enumerators its constant casts (other
// constant values go through ast_hooks); a floating literal is rounded to
// its type's precision.
struct parse_hook_table {
	long long (*integer_constant_value)(expression *expr);                 // get_integer_constant_value
	long_double (*round_to_rank)(long_double value, const symbol *type);   // round_to_rank
	void (*fold_constant_cast)(expression *expr, symbol *new_type, expression *operand,
	                           symbol *old_type);                          // fold_constant_cast
};
extern parse_hook_table parse_hooks;
