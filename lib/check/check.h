// The check stage: evaluation (type checking), conversions, casts,
// assignment, comparison, constant folding, builtins and inlining. Each
// section lists one source file's records and functions.
#pragma once

#include "parse/parse.h"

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
// Start-up: declares the builtin functions on the pre-buffer's stream.
void init_builtins(int stream);
void declare_builtin_table(int stream, const builtin_fn *table);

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
// Whether an integer division or remainder by this constant divisor, of the
// given width and signedness, can never trap: 0 traps, and so does -1 in a
// signed division of the minimum value. Expansion and the optimizer both
// keep an operation that may trap inside the branch that guards it.
bool is_safe_divisor(uint64_t divisor, int bits, bool is_signed);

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
// evaluate_symbol.cpp: checks a file's top-level symbols
// ---------------------------------------------------------------------------

void evaluate_symbol_list(symbol_list list);
// Clears bit 0 of has_error before a symbol is checked, keeping the error;
// the restore sets bit 0 again when a kept error exists and no list walk
// is running (the outermost walk restores it at its end).
void clear_symbol_error_bit();
void restore_symbol_error_bit();
// An error of a symbol checked since the outermost walk began; the walks running.
extern bool kept_error;
extern int list_walks;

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
// nested: 0 for a declared object, 1 for a sub-object; inherited: storage
// bits of the enclosing objects. False when the initializer does not fit
// the type at all (the caller reports it).
bool typecheck_initializer(expression **slot, int nested, unsigned tclass, symbol *type,
                           uint64_t inherited);

// ---------------------------------------------------------------------------
// member_lookup.cpp: members by name
// ---------------------------------------------------------------------------

// The member named `id`, also inside unnamed struct and union members;
// *offset receives its byte offset from the start of the list's type, and
// *unnamed (when given) the unnamed members it lies in, innermost first.
symbol *lookup_member(ident *id, symbol_list members, int64_t *offset,
                      symbol_list *unnamed = nullptr);
// Lookups in long member lists are indexed; the indexes go when the
// records of a file are dropped.
void forget_member_indexes();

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
// Whether an inline function (the definition's symbol) has variably
// modified types: it is never copied, its calls stay calls, and its kept
// body is its out-of-line body.
bool keeps_one_body(symbol *function);
// The inline step of call expansion, for the function symbol the callee
// names: inlines, checks and expands the copy, whose cost goes to *cost.
// False when the call stays a call.
bool expand_inline_call(expression *call, symbol *function, int *cost);
void copy_compound_statement(statement *src, statement *dst);
statement *copy_statement(statement *stmt);
// None for a _Generic selection whose check fails.
expression *copy_expression(expression *expr);
asm_operand_list copy_asm_operands(asm_operand_list list);

// ---------------------------------------------------------------------------
// target_builtin.cpp: the descriptions of arm, arm64, bfin, i386, x86-64, x32
// ---------------------------------------------------------------------------

extern const target_desc target_arm, target_arm64, target_bfin, target_i386, target_x86_64, target_x32;

// int_fast16_t and int_fast32_t (and their unsigned kin) become int, as on
// most 32-bit ABIs; init hooks of several targets share it.
void fast16_fast32_are_int();

// ---------------------------------------------------------------------------
// target_riscv.cpp: riscv32 and riscv64, and the parser of -march=
// ---------------------------------------------------------------------------

// Extensions of the riscv target, from -march= or the record's default.
enum riscv_flag : uint32_t {
	RV_XLEN32 = 0x1,
	RV_XLEN64 = 0x2,
	RV_MUL = 0x4,
	RV_DIV = 0x8,
	RV_ATOMIC = 0x10,
	RV_FLOAT = 0x20,
	RV_DOUBLE = 0x40,
	RV_FDIV_FSQRT = 0x80,
	RV_COMPRESSED = 0x100,
	RV_EMBEDDED = 0x200,
};

extern uint32_t riscv_flags;   // riscv_flag bits; 0 until -march= or init
extern const target_desc target_riscv32, target_riscv64;

// Adds the base set and the extensions that `arg` (the text after
// "-march=") names to riscv_flags; any other text is fatal.
void parse_march_riscv(const char *arg);

// ---------------------------------------------------------------------------
// target_sparc.cpp, target_ppc.cpp, target_mips.cpp, target_s390.cpp: the
// architectures with a 32-bit and a 64-bit record
// ---------------------------------------------------------------------------

extern int32_t sparc_version;   // 8 or 9 once an init hook has run; 0 before
extern const target_desc target_sparc32, target_sparc64;
extern const target_desc target_ppc32, target_ppc64;
extern const target_desc target_mips32, target_mips64;
extern const target_desc target_s390, target_s390x;

// ---------------------------------------------------------------------------
// target_alpha.cpp, target_h8300.cpp, target_m68k.cpp, target_microblaze.cpp,
// target_nds32.cpp, target_nios2.cpp, target_openrisc.cpp, target_sh.cpp,
// target_xtensa.cpp: one record each
// ---------------------------------------------------------------------------

extern const target_desc target_alpha, target_h8300, target_m68k, target_microblaze, target_nds32,
	target_nios2, target_openrisc, target_sh, target_xtensa;

// ---------------------------------------------------------------------------
// install_hooks.cpp: what the checker lends the stages below
// builtin.cpp (check_hooks): the calls into the stages above, installed at
// start-up by install_stage_hooks
// ---------------------------------------------------------------------------

// The builtins that the linearizer emits directly get their linearize hooks
// when init_builtins has declared them.
struct check_hook_table {
	void (*install_linearized_builtins)(int stream);
};
extern check_hook_table check_hooks;

// Installs the checker's hooks of ast_hooks and parse_hooks and enters
// every target description into `targets`, by machine.
void install_check_hooks();
