// The keyword table: every C keyword, GNU attribute name and mode name is a
// SYM_KEYWORD symbol bound to its identifier, and what the parser does with
// it is driven by the hook record of its family. Each record below carries
// the family's role and specifier bits and the handlers of the declaration,
// statement and attribute parsers.
#include <cstdio>
#include <iterator>

#include "parse/parse.h"

namespace {

// Families of keywords. Specifier rules: spec_test (bits that may not be
// present yet), spec_set (bits added), spec_class (signed, unsigned, float).
constexpr int32_t SPEC_TEST_COMPOUND = SPEC_TYPE | SPEC_SIGNED | SPEC_UNSIGNED | SPEC_SHORT | SPEC_LONG;
// Bits that rule out signed or unsigned: an earlier struct-like or other non-arithmetic type,
// float, double, or a sign already given. "unsigned signed" and "float unsigned" are rejected. A
// plain type bit is not in the mask, so "int unsigned" and "char signed" both pass.
constexpr int32_t SPEC_TEST_SIGNEDNESS = SPEC_NONARITH | SPEC_DOUBLE | SPEC_FLOAT | SPEC_SIGNED | SPEC_UNSIGNED;
// Pins both masks to fixed values, so a change to the layout of the SPEC_ bits stops the build
// here until the families below are checked again.
static_assert(SPEC_TEST_COMPOUND == 0x3c1 && SPEC_TEST_SIGNEDNESS == 0xf2);
// What struct, union, enum, typeof, __auto_type and the exact types leave behind. SPEC_NONARITH
// then makes the tests of short, long, signed and unsigned reject a later "struct s long".
// SPEC_TYPE makes int's test reject "struct s int".
constexpr int32_t SPEC_SET_NONARITH = SPEC_TYPE | SPEC_NONARITH;

// A hook record under construction: the role and specifier rules first,
// then the handlers the family has.
struct family {
	// Value-initialized, so every handler a family does not set stays null. The parser tests those
	// nulls: external_declaration takes a keyword as a file-scope construct only when its
	// toplevel_handler is non-null.
	symbol_hooks hooks{};
	// With no arguments every rule is zero, which is what the statement, attribute and
	// ignored-attribute families use. Explicit, so a bare integer never turns into a family by
	// accident.
	constexpr explicit family(uint32_t role_bits = 0, int32_t spec_test = 0, int32_t spec_set = 0,
	                          int32_t spec_class = 0)
	{
		// Role bits say where the keyword may appear. ROLE_ASM is tested by parse_asm_label,
		// ROLE_MODE marks the mode names.
		hooks.role_bits = role_bits;
		hooks.spec_test = spec_test;
		hooks.spec_set = spec_set;
		// Zero for every family except float, double, signed and unsigned, the only ones that name
		// a class.
		hooks.spec_class = spec_class;
	}
	// Returns a changed copy and leaves the receiver alone, so a chain such as
	// family(ROLE_QUALIFIER).declarator(h).asm_modifier(g) builds its value step by step in a
	// constant expression. F is deduced from both the member pointer and the handler, and the two
	// must agree.
	template <class F> constexpr family with(F symbol_hooks::*field, F handler) const
	{
		// The copy is what lets one partly built family serve as the start of several different
		// records.
		family copy = *this;
		copy.hooks.*field = handler;
		return copy;
	}
	// Each wrapper fixes its parameter to the exact type of its field through decltype. A handler
	// therefore converts to that type before with deduces F, and a handler of the wrong signature
	// fails here, at the wrapper that names the field.
	constexpr family declarator(decltype(symbol_hooks::declarator_handler) f) const { return with(&symbol_hooks::declarator_handler, f); }
	constexpr family statement(decltype(symbol_hooks::statement_handler) f) const { return with(&symbol_hooks::statement_handler, f); }
	constexpr family toplevel(decltype(symbol_hooks::toplevel_handler) f) const { return with(&symbol_hooks::toplevel_handler, f); }
	constexpr family attribute(decltype(symbol_hooks::attribute_handler) f) const { return with(&symbol_hooks::attribute_handler, f); }
	constexpr family mode(decltype(symbol_hooks::to_mode) f) const { return with(&symbol_hooks::to_mode, f); }
	constexpr family asm_modifier(decltype(symbol_hooks::asm_modifier) f) const { return with(&symbol_hooks::asm_modifier, f); }
	// The implicit conversion lets each chain below initialize a plain symbol_hooks object. The
	// table rows point at these objects, so they must live as long as any keyword symbol.
	constexpr operator symbol_hooks() const { return hooks; }
};

// Attribute names that mean nothing here: an argument is skipped.
symbol_hooks ignored_attribute_hooks = family().attribute(skip_ignored_attribute);

// Declaration specifiers: storage classes, qualifiers, type specifiers.
symbol_hooks storage_class_hooks = family(ROLE_MODIFIER).declarator(handle_storage_class_keyword);
// Static is the only storage class that also carries ROLE_ARRAY_STATIC. It shares
// handle_storage_class_keyword with auto, register and extern, and the rows tell them apart by
// their MOD_ bit.
symbol_hooks static_hooks = family(ROLE_MODIFIER | ROLE_ARRAY_STATIC).declarator(handle_storage_class_keyword);
// Both __thread and _Thread_local have modifiers 0 in the table, so their own handler, not the
// row, carries their effect.
symbol_hooks thread_hooks = family(ROLE_MODIFIER).declarator(handle_thread_local_keyword);
// Inline and volatile are the only families with an asm_modifier handler, so they alone are also
// accepted as modifiers after asm.
symbol_hooks inline_hooks = family(ROLE_MODIFIER).declarator(handle_modifier_keyword).asm_modifier(handle_asm_modifier_keyword);
// The row gives typedef MOD_USERTYPE. bind_declarator in the parser compares the storage class
// with MOD_USERTYPE to bind a name in NS_TYPENAME instead of NS_ORDINARY.
symbol_hooks typedef_hooks = family(ROLE_MODIFIER).declarator(handle_storage_class_keyword);
// Under the compound test, typeof may not follow a type, a sign, short or long. Once seen, it sets
// the non-arithmetic bits, so none of those may follow it either.
symbol_hooks typeof_hooks = family(ROLE_SPECIFIER, SPEC_TEST_COMPOUND, SPEC_SET_NONARITH).declarator(handle_typeof_keyword);
symbol_hooks auto_type_hooks = family(ROLE_SPECIFIER, SPEC_TEST_COMPOUND, SPEC_SET_NONARITH).declarator(handle_auto_type_keyword);
// The four qualifier families share one handler, and only the MOD_ bit of each row (const,
// volatile, restrict, _Atomic) makes them differ.
symbol_hooks const_hooks = family(ROLE_QUALIFIER).declarator(handle_modifier_keyword);
symbol_hooks volatile_hooks = family(ROLE_QUALIFIER).declarator(handle_modifier_keyword).asm_modifier(handle_asm_modifier_keyword);
symbol_hooks restrict_hooks = family(ROLE_QUALIFIER).declarator(handle_modifier_keyword);
symbol_hooks atomic_hooks = family(ROLE_QUALIFIER).declarator(handle_modifier_keyword);
// The keyword _Noreturn and the attribute noreturn both carry MOD_NORETURN, one through the
// declaration specifiers and one through function_attribute_hooks.
symbol_hooks noreturn_hooks = family(ROLE_MODIFIER).declarator(handle_modifier_keyword);
symbol_hooks alignas_hooks = family(ROLE_MODIFIER).declarator(handle_alignas_keyword);
symbol_hooks attribute_list_hooks = family(ROLE_ATTRIBUTE_LIST).declarator(parse_attribute_list);
symbol_hooks struct_hooks = family(ROLE_SPECIFIER, SPEC_TEST_COMPOUND, SPEC_SET_NONARITH).declarator(handle_struct_keyword);
symbol_hooks union_hooks = family(ROLE_SPECIFIER, SPEC_TEST_COMPOUND, SPEC_SET_NONARITH).declarator(handle_union_keyword);
symbol_hooks enum_hooks = family(ROLE_SPECIFIER, SPEC_TEST_COMPOUND, SPEC_SET_NONARITH).declarator(handle_enum_keyword);
// No handler: the row's base type (void, _Bool, the va_list types, the 128-bit and _FloatN types)
// is the type itself, and ROLE_EXACT_TYPE marks that.
symbol_hooks exact_type_hooks = family(ROLE_SPECIFIER | ROLE_EXACT_TYPE, SPEC_TEST_COMPOUND, SPEC_SET_NONARITH);
// role, spec_test, spec_set, spec_class
symbol_hooks char_hooks = family(ROLE_SPECIFIER, SPEC_TYPE | SPEC_SHORT | SPEC_LONG, SPEC_TYPE | SPEC_CHAR);
// Sets only SPEC_SHORT, not SPEC_TYPE, so a later int still passes int's test: "short int" is
// accepted. "short short", "long short" and "short double" are rejected by this test or by
// double's.
symbol_hooks short_hooks = family(ROLE_SPECIFIER, SPEC_NONARITH | SPEC_CHAR | SPEC_DOUBLE | SPEC_FLOAT | SPEC_SHORT | SPEC_LONG, SPEC_SHORT);
// Tests only SPEC_TYPE, so "int int" or "char int" is rejected. "long int" and "unsigned int"
// pass, because long and the sign keywords do not set SPEC_TYPE.
symbol_hooks int_hooks = family(ROLE_SPECIFIER, SPEC_TYPE, SPEC_TYPE | SPEC_INT);
// The test leaves out SPEC_LONG, so a second long passes this check. SPEC_LONGLONG already present
// rejects it, as after __int128, which sets that bit. Float is tested, so "float long" is
// rejected.
symbol_hooks long_hooks = family(ROLE_SPECIFIER, SPEC_NONARITH | SPEC_CHAR | SPEC_FLOAT | SPEC_SHORT | SPEC_LONGLONG, SPEC_LONG);
// The compound test includes SPEC_LONG, so "long float" is rejected here just as "float long" is
// by long's test.
symbol_hooks float_hooks = family(ROLE_SPECIFIER, SPEC_TEST_COMPOUND, SPEC_TYPE | SPEC_FLOAT, SPEC_CLASS_FLOAT);
// Unlike float, double does not test SPEC_LONG, so "long double" is accepted in either order.
// SPEC_LONGLONG still rejects "long long double".
symbol_hooks double_hooks = family(ROLE_SPECIFIER, SPEC_TYPE | SPEC_SIGNED | SPEC_UNSIGNED | SPEC_SHORT | SPEC_LONGLONG, SPEC_TYPE | SPEC_DOUBLE, SPEC_CLASS_FLOAT);
// Sets only the sign bit, so "signed char", "signed long long int" and "signed" alone all pass.
// The spec_class says which sign the final type takes.
symbol_hooks signed_hooks = family(ROLE_SPECIFIER, SPEC_TEST_SIGNEDNESS, SPEC_SIGNED, SPEC_CLASS_SIGNED);
symbol_hooks unsigned_hooks = family(ROLE_SPECIFIER, SPEC_TEST_SIGNEDNESS, SPEC_UNSIGNED, SPEC_CLASS_UNSIGNED);
// Tests every bit of the 0xfff mask except the two sign bits, so within that mask only signed or
// unsigned may come before __int128. SPEC_LONGLONG in its set makes a later long fail long's test.
symbol_hooks int128_hooks = family(ROLE_SPECIFIER, 0xfff & ~(SPEC_SIGNED | SPEC_UNSIGNED), SPEC_TYPE | SPEC_LONGLONG | SPEC_INT128);

// Statements and file-scope constructs.
symbol_hooks if_hooks = family().statement(handle_if_keyword);
symbol_hooks return_hooks = family().statement(handle_return_keyword);
// Break and continue share one record, so the handler must tell them apart by the token it is
// given.
symbol_hooks loop_exit_hooks = family().statement(handle_break_continue_keyword);
symbol_hooks default_hooks = family().statement(handle_default_keyword);
symbol_hooks case_hooks = family().statement(handle_case_keyword);
symbol_hooks switch_hooks = family().statement(handle_switch_keyword);
symbol_hooks for_hooks = family().statement(handle_for_keyword);
symbol_hooks while_hooks = family().statement(handle_while_keyword);
symbol_hooks do_hooks = family().statement(handle_do_keyword);
symbol_hooks goto_hooks = family().statement(handle_goto_keyword);
// ROLE_ASM is what parse_asm_label tests for a label after a declarator. The statement handler
// serves asm in a block, and the toplevel handler serves asm at file scope, where
// external_declaration dispatches to it.
symbol_hooks asm_hooks = family(ROLE_ASM).statement(handle_asm_statement_keyword).toplevel(handle_toplevel_asm);
// The plain name context is an attribute only, while __context__ is also a statement.
symbol_hooks context_hooks = family().attribute(handle_context_attribute);
symbol_hooks context_statement_hooks = family().statement(handle_context_statement).attribute(handle_context_attribute);
symbol_hooks range_hooks = family().statement(handle_range_statement);
// Only a toplevel handler, so external_declaration hands it the token before any specifiers are
// read.
symbol_hooks static_assert_hooks = family().toplevel(parse_static_assertion);

// Attributes and modes.
symbol_hooks packed_hooks = family().attribute(handle_packed_attribute);
symbol_hooks aligned_hooks = family().attribute(handle_aligned_attribute);
// One handler for nocast, noderef, safe, unused and externally_visible: the MOD_ bit of each table
// row is what it adds.
symbol_hooks modifier_attribute_hooks = family().attribute(handle_modifier_attribute);
symbol_hooks force_hooks = family().attribute(handle_force_attribute);
symbol_hooks bitwise_hooks = family().attribute(handle_bitwise_attribute);
symbol_hooks address_space_hooks = family().attribute(handle_address_space_attribute);
symbol_hooks designated_init_hooks = family().attribute(handle_designated_init_attribute);
symbol_hooks transparent_union_hooks = family().attribute(handle_transparent_union_attribute);
symbol_hooks function_attribute_hooks = family().attribute(handle_function_attribute);
// Mode takes a mode name as its argument. Those names are the ROLE_MODE families below, each of
// which maps to a type through to_mode.
symbol_hooks mode_hooks = family().attribute(handle_mode_attribute);
// Shared by QI and byte, so both forms of each name select the same type.
symbol_hooks mode_qi_hooks = family(ROLE_MODE).mode(mode_qi_ctype);
symbol_hooks mode_hi_hooks = family(ROLE_MODE).mode(mode_hi_ctype);
symbol_hooks mode_si_hooks = family(ROLE_MODE).mode(mode_si_ctype);
symbol_hooks mode_di_hooks = family(ROLE_MODE).mode(mode_di_ctype);
symbol_hooks mode_ti_hooks = family(ROLE_MODE).mode(mode_ti_ctype);
symbol_hooks mode_pointer_hooks = family(ROLE_MODE).mode(mode_pointer_ctype);
symbol_hooks mode_word_hooks = family(ROLE_MODE).mode(mode_word_ctype);

// Rows 0 to 52 are reserved words in NS_TYPENAME; the rest stay usable as
// identifiers and live in NS_KEYWORD.
enum : int { TYPENAME_ROWS = 53, KEYWORD_ROWS = 122 };

// name, hooks, base type, modifiers
const keyword_entry keyword_table[] = {
	{ "auto",                   &storage_class_hooks,      nullptr,         MOD_AUTO },
	{ "register",               &storage_class_hooks,      nullptr,         MOD_REGISTER },
	{ "static",                 &static_hooks,             nullptr,         MOD_STATIC },
	{ "extern",                 &storage_class_hooks,      nullptr,         MOD_EXTERN },
	{ "__thread",               &thread_hooks,             nullptr,         0 },
	{ "_Thread_local",          &thread_hooks,             nullptr,         0 },
	{ "inline",                 &inline_hooks,             nullptr,         MOD_INLINE },
	{ "__inline",               &inline_hooks,             nullptr,         MOD_INLINE },
	{ "__inline__",             &inline_hooks,             nullptr,         MOD_INLINE },
	{ "typedef",                &typedef_hooks,            nullptr,         MOD_USERTYPE },
	{ "typeof",                 &typeof_hooks,             nullptr,         0 },
	{ "__typeof",               &typeof_hooks,             nullptr,         0 },
	{ "__typeof__",             &typeof_hooks,             nullptr,         0 },
	{ "__auto_type",            &auto_type_hooks,          nullptr,         0 },
	{ "const",                  &const_hooks,              nullptr,         MOD_CONST },
	{ "__const",                &const_hooks,              nullptr,         MOD_CONST },
	{ "__const__",              &const_hooks,              nullptr,         MOD_CONST },
	{ "volatile",               &volatile_hooks,           nullptr,         MOD_VOLATILE },
	{ "__volatile",             &volatile_hooks,           nullptr,         MOD_VOLATILE },
	{ "__volatile__",           &volatile_hooks,           nullptr,         MOD_VOLATILE },
	{ "restrict",               &restrict_hooks,           nullptr,         MOD_RESTRICT },
	{ "__restrict",             &restrict_hooks,           nullptr,         MOD_RESTRICT },
	{ "__restrict__",           &restrict_hooks,           nullptr,         MOD_RESTRICT },
	{ "_Atomic",                &atomic_hooks,             nullptr,         MOD_ATOMIC },
	{ "_Noreturn",              &noreturn_hooks,           nullptr,         MOD_NORETURN },
	{ "_Alignas",               &alignas_hooks,            nullptr,         0 },
	{ "__attribute",            &attribute_list_hooks,     nullptr,         0 },
	{ "__attribute__",          &attribute_list_hooks,     nullptr,         0 },
	{ "struct",                 &struct_hooks,             nullptr,         0 },
	{ "union",                  &union_hooks,              nullptr,         0 },
	{ "enum",                   &enum_hooks,               nullptr,         0 },
	{ "void",                   &exact_type_hooks,         &void_ctype,     0 },
	{ "char",                   &char_hooks,               nullptr,         0 },
	{ "short",                  &short_hooks,              nullptr,         0 },
	{ "int",                    &int_hooks,                nullptr,         0 },
	{ "long",                   &long_hooks,               nullptr,         0 },
	{ "float",                  &float_hooks,              nullptr,         0 },
	{ "double",                 &double_hooks,             nullptr,         0 },
	{ "signed",                 &signed_hooks,             nullptr,         0 },
	{ "__signed",               &signed_hooks,             nullptr,         0 },
	{ "__signed__",             &signed_hooks,             nullptr,         0 },
	{ "unsigned",               &unsigned_hooks,           nullptr,         0 },
	{ "__int128",               &int128_hooks,             nullptr,         0 },
	{ "_Bool",                  &exact_type_hooks,         &bool_ctype,     0 },
	{ "__builtin_va_list",      &exact_type_hooks,         &ptr_ctype,      0 },
	{ "__builtin_ms_va_list",   &exact_type_hooks,         &ptr_ctype,      0 },
	{ "__int128_t",             &exact_type_hooks,         &sint128_ctype,  0 },
	{ "__uint128_t",            &exact_type_hooks,         &uint128_ctype,  0 },
	{ "_Float32",               &exact_type_hooks,         &float32_ctype,  0 },
	{ "_Float32x",              &exact_type_hooks,         &float32x_ctype, 0 },
	{ "_Float64",               &exact_type_hooks,         &float64_ctype,  0 },
	{ "_Float64x",              &exact_type_hooks,         &float64x_ctype, 0 },
	{ "_Float128",              &exact_type_hooks,         &float128_ctype, 0 },
	// NS_KEYWORD from here on.
	{ "if",                     &if_hooks,                 nullptr,         0 },
	{ "return",                 &return_hooks,             nullptr,         0 },
	{ "break",                  &loop_exit_hooks,          nullptr,         0 },
	{ "continue",               &loop_exit_hooks,          nullptr,         0 },
	{ "default",                &default_hooks,            nullptr,         0 },
	{ "case",                   &case_hooks,               nullptr,         0 },
	{ "switch",                 &switch_hooks,             nullptr,         0 },
	{ "for",                    &for_hooks,                nullptr,         0 },
	{ "while",                  &while_hooks,              nullptr,         0 },
	{ "do",                     &do_hooks,                 nullptr,         0 },
	{ "goto",                   &goto_hooks,               nullptr,         0 },
	{ "asm",                    &asm_hooks,                nullptr,         0 },
	{ "__asm",                  &asm_hooks,                nullptr,         0 },
	{ "__asm__",                &asm_hooks,                nullptr,         0 },
	{ "context",                &context_hooks,            nullptr,         0 },
	{ "__context__",            &context_statement_hooks,  nullptr,         0 },
	{ "__range__",              &range_hooks,              nullptr,         0 },
	{ "_Static_assert",         &static_assert_hooks,      nullptr,         0 },
	{ "packed",                 &packed_hooks,             nullptr,         0 },
	{ "__packed__",             &packed_hooks,             nullptr,         0 },
	{ "aligned",                &aligned_hooks,            nullptr,         0 },
	{ "__aligned__",            &aligned_hooks,            nullptr,         0 },
	{ "nocast",                 &modifier_attribute_hooks, nullptr,         MOD_NOCAST },
	{ "__nocast__",             &modifier_attribute_hooks, nullptr,         MOD_NOCAST },
	{ "noderef",                &modifier_attribute_hooks, nullptr,         MOD_NODEREF },
	{ "__noderef__",            &modifier_attribute_hooks, nullptr,         MOD_NODEREF },
	{ "safe",                   &modifier_attribute_hooks, nullptr,         MOD_SAFE },
	{ "__safe__",               &modifier_attribute_hooks, nullptr,         MOD_SAFE },
	{ "unused",                 &modifier_attribute_hooks, nullptr,         MOD_UNUSED },
	{ "__unused__",             &modifier_attribute_hooks, nullptr,         MOD_UNUSED },
	{ "externally_visible",     &modifier_attribute_hooks, nullptr,         MOD_EXTERNALLY_VISIBLE },
	{ "__externally_visible__", &modifier_attribute_hooks, nullptr,         MOD_EXTERNALLY_VISIBLE },
	{ "force",                  &force_hooks,              nullptr,         0 },
	{ "__force__",              &force_hooks,              nullptr,         0 },
	{ "bitwise",                &bitwise_hooks,            nullptr,         MOD_BITWISE },
	{ "__bitwise__",            &bitwise_hooks,            nullptr,         MOD_BITWISE },
	{ "address_space",          &address_space_hooks,      nullptr,         0 },
	{ "__address_space__",      &address_space_hooks,      nullptr,         0 },
	{ "designated_init",        &designated_init_hooks,    nullptr,         0 },
	{ "__designated_init__",    &designated_init_hooks,    nullptr,         0 },
	{ "transparent_union",      &transparent_union_hooks,  nullptr,         0 },
	{ "__transparent_union__",  &transparent_union_hooks,  nullptr,         0 },
	{ "noreturn",               &function_attribute_hooks, nullptr,         MOD_NORETURN },
	{ "__noreturn__",           &function_attribute_hooks, nullptr,         MOD_NORETURN },
	{ "pure",                   &function_attribute_hooks, nullptr,         MOD_PURE },
	{ "__pure__",               &function_attribute_hooks, nullptr,         MOD_PURE },
	{ "const",                  &function_attribute_hooks, nullptr,         MOD_PURE },
	{ "__const",                &function_attribute_hooks, nullptr,         MOD_PURE },
	{ "__const__",              &function_attribute_hooks, nullptr,         MOD_PURE },
	{ "gnu_inline",             &function_attribute_hooks, nullptr,         MOD_GNU_INLINE },
	{ "__gnu_inline__",         &function_attribute_hooks, nullptr,         MOD_GNU_INLINE },
	{ "mode",                   &mode_hooks,               nullptr,         0 },
	{ "__mode__",               &mode_hooks,               nullptr,         0 },
	{ "QI",                     &mode_qi_hooks,            nullptr,         0 },
	{ "__QI__",                 &mode_qi_hooks,            nullptr,         0 },
	{ "HI",                     &mode_hi_hooks,            nullptr,         0 },
	{ "__HI__",                 &mode_hi_hooks,            nullptr,         0 },
	{ "SI",                     &mode_si_hooks,            nullptr,         0 },
	{ "__SI__",                 &mode_si_hooks,            nullptr,         0 },
	{ "DI",                     &mode_di_hooks,            nullptr,         0 },
	{ "__DI__",                 &mode_di_hooks,            nullptr,         0 },
	{ "TI",                     &mode_ti_hooks,            nullptr,         0 },
	{ "__TI__",                 &mode_ti_hooks,            nullptr,         0 },
	{ "byte",                   &mode_qi_hooks,            nullptr,         0 },
	{ "__byte__",               &mode_qi_hooks,            nullptr,         0 },
	{ "pointer",                &mode_pointer_hooks,       nullptr,         0 },
	{ "__pointer__",            &mode_pointer_hooks,       nullptr,         0 },
	{ "word",                   &mode_word_hooks,          nullptr,         0 },
	{ "__word__",               &mode_word_hooks,          nullptr,         0 },
};
// Fails the build when a row is added or removed without updating KEYWORD_ROWS. TYPENAME_ROWS is
// not checked: a row inserted above the NS_KEYWORD marker must raise both counts, or the last
// typename row slips into NS_KEYWORD.
static_assert(std::size(keyword_table) == KEYWORD_ROWS);

// Attribute names accepted and skipped; each is registered together with
// its __name__ form.
const char *const ignored_attributes[] = {
	"BELOW100", "OS_Task", "OS_main", "OS_task", "abi_tag", "absdata", "address", "alias",
	"alloc_align", "alloc_size", "altivec", "always_inline", "artificial", "assume_aligned",
	"aux", "bank_switch", "based", "below100", "bnd_instrument", "bnd_legacy",
	"bnd_variable_size", "break_handler", "brk_interrupt", "callee_pop_aggregate_return",
	"cb", "cdecl", "cleanup", "cmse_nonsecure_call", "cmse_nonsecure_entry", "cold", "common",
	"common_object", "constructor", "critical", "deprecated", "destructor", "disinterrupt",
	"dllexport", "dllimport", "eightbit_data", "either", "error", "exception",
	"exception_handler", "far", "fast_interrupt", "fastcall", "flatten",
	"force_align_arg_pointer", "format", "format_arg", "forwarder_section", "function_return",
	"function_return_mem", "function_return_reg", "function_vector", "gcc_struct",
	"gnu_inline", "hidden", "hot", "hotpatch", "ifunc", "indirect_branch",
	"indirect_branch_call", "indirect_branch_jump", "init_priority", "interfacearm",
	"internal", "interrupt", "interrupt_handler", "interrupt_thread", "io", "io_low", "isr",
	"jli_always", "jli_fixed", "keep_interrupts_masked", "kernel", "kspisusp", "l1_data",
	"l1_data_A", "l1_data_B", "l1_text", "l2", "leaf", "long_call", "longcall", "lower",
	"malloc", "may_alias", "maybe_unused", "medium_call", "micromips", "mips16", "model",
	"monitor", "ms_abi", "ms_hook_prologue", "ms_struct", "naked", "near", "nested",
	"nested_ready", "nesting", "nmi", "nmi_handler", "no_address_safety_analysis",
	"no_caller_saved_registers", "no_gccisr", "no_icf", "no_instrument_function",
	"no_profile_instrument_function", "no_reorder", "no_sanitize", "no_sanitize_address",
	"no_sanitize_thread", "no_sanitize_undefined", "no_split_stack", "no_stack_limit",
	"nocf_check", "noclone", "nocommon", "nocompression", "nodiscard", "noinit", "noinline",
	"noipa", "nomicromips", "nomips16", "nonnull", "nonstring", "noplt", "nosave_low_regs",
	"not_nested", "nothrow", "notshared", "optimize", "partial_save",
	"patchable_function_entry", "pcs", "persistent", "progmem", "protected", "reentrant",
	"regparm", "renesas", "resbank", "reset", "returns_nonnull", "returns_twice",
	"s390_vector_bool", "saddr", "save_all", "save_volatiles", "saveall",
	"scalar_storage_order", "sda", "section", "secure_call", "selectany", "sentinel",
	"shared", "short_call", "shortcall", "signal", "simd", "sp_switch", "spu_vector",
	"sseregparm", "stack_protect", "stdcall", "syscall_linkage", "sysv_abi", "target",
	"target_clones", "tda", "thiscall", "tiny", "tiny_data", "tls_model",
	"transaction_callable", "transaction_may_cancel_outer", "transaction_pure",
	"transaction_safe", "transaction_safe_dynamic", "transaction_unsafe", "transaction_wrap",
	"trap_exit", "trapa_handler", "uncached", "unused", "upper", "use_debug_exception_return",
	"use_shadow_register_set", "used", "vector", "vector_size", "version_id", "visibility",
	"vliw", "volatile", "wakeup", "warm", "warn_if_not_aligned", "warn_unused",
	"warn_unused_result", "warning", "weak", "weakref", "zda", "bounded",
};
// Guards the count of the ignored list in the same way. Each name here becomes two symbols, 422 in
// all, before the three aliases.
static_assert(std::size(ignored_attributes) == 211);

// Spelled only with leading underscores.
const char *const ignored_attribute_aliases[] = { "__noclone", "__nonnull", "__nothrow" };

// Makes one table row a keyword symbol in the given namespace. The base type is non-null only for
// exact-type rows, and the modifiers carry the MOD_ bit that distinguishes rows sharing a handler.
symbol *enter_keyword(int stream, const keyword_entry &row, unsigned ns)
{
	symbol *sym = create_symbol(stream, row.name, SYM_KEYWORD, ns);
	// keyword_in in the parser tests this identifier flag before any lookup, so without it the
	// symbol is never treated as a keyword.
	sym->ident->flags |= IDENT_KEYWORD;
	// The table holds pointers to the namespace-scope records above, and a symbol shares its
	// record with every row of the same family.
	sym->hooks = row.hooks;
	sym->ctype.base_type = row.base_type;
	sym->ctype.modifiers = row.modifiers;
	return sym;
}

// A name that already has a real attribute record (unused, gnu_inline)
// keeps it.
void enter_ignored_attribute(int stream, const char *name)
{
	// Always NS_KEYWORD, so a name such as volatile, whose keyword row lives in NS_TYPENAME, still
	// gets an ignored attribute record here.
	symbol *sym = create_symbol(stream, name, SYM_KEYWORD, NS_KEYWORD);
	// The table rows are entered before any ignored name, so the real records of unused and
	// gnu_inline, also in this list, win over the ignored one.
	if (!sym->hooks) {
		sym->ident->flags |= IDENT_KEYWORD;
		sym->hooks = &ignored_attribute_hooks;
	}
}

} // namespace

// Installed as ast_hooks.register_keywords. Its order matters: typename rows, then keyword rows,
// then ignored names, then aliases, so that real records exist before enter_ignored_attribute
// checks for them.
void register_parser_keywords(int stream)
{
	// The first 53 rows go in NS_TYPENAME and are marked reserved. The parser refuses to show a
	// reserved name as an old-style parameter.
	for (int i = 0; i < TYPENAME_ROWS; i++) {
		symbol *sym = enter_keyword(stream, keyword_table[i], NS_TYPENAME);
		sym->ident->flags |= IDENT_RESERVED;
	}
	// The rest, statements, attribute names and mode names, go in NS_KEYWORD without
	// IDENT_RESERVED. The const row here is a function attribute (MOD_PURE) and does not clash
	// with the qualifier const in NS_TYPENAME.
	for (int i = TYPENAME_ROWS; i < KEYWORD_ROWS; i++)
		enter_keyword(stream, keyword_table[i], NS_KEYWORD);
	for (const char *name : ignored_attributes) {
		enter_ignored_attribute(stream, name);
		char wrapped[64];
		// The longest ignored name has 30 characters, so the wrapped form ("cold" becomes
		// "__cold__") needs at most 35 bytes. snprintf would truncate a longer one instead of
		// overrunning the buffer.
		snprintf(wrapped, sizeof wrapped, "__%s__", name);
		enter_ignored_attribute(stream, wrapped);
	}
	// The aliases are entered once, as written, with no __name__ form.
	for (const char *name : ignored_attribute_aliases)
		enter_ignored_attribute(stream, name);
}
