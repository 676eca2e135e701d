// Builtin functions are declared like functions of the pre-buffer, so that
// calls to them are checked as ordinary calls and stay visible in every
// file. The common table below holds the GNU __atomic_, __builtin_ and
// __sync_ families; each target may add a table of its own.
#include <iterator>

#include "check/check.h"

namespace {

// Stands for size_t in the rows; replaced by the selected target's size_t
// when a row is declared, since the tables are built before any target is.
symbol size_t_placeholder;

// Short names of the parameter types that the rows use most.
constexpr symbol *vvp = &volatile_ptr_ctype;   // volatile void *
// Marker for parameters whose type depends on the call: check_atomic_pointer_arg replaces each
// parameter declared with incomplete_ctype by the type that the call's first argument points to.
constexpr symbol *tt = &incomplete_ctype;      // the type the first argument points to
// Rows hold the address of a placeholder because size_t is not yet known when the table is built.
// declared_type swaps it for size_t_ctype when a row is declared.
constexpr symbol *sz = &size_t_placeholder;    // size_t
constexpr symbol *vp = &ptr_ctype;             // void *
// In rows checked by check_atomic_pointer_arg, a parameter declared with exactly ptr_ctype becomes
// a null entry in the list handed to check_call_arguments, not this type.
constexpr symbol *cvp = &const_ptr_ctype;      // const void *
constexpr symbol *ccp = &const_string_ctype;   // const char *
constexpr symbol *cp = &string_ctype;          // char *

// Sorted by name within the __atomic_, __builtin_ and __sync_ runs; the
// hooked __builtin_ rows lead their run and the _chk rows close it.
// name, return type (none: an evaluate hook types the call), variadic,
// parameter types, hooks
constexpr builtin_fn common_builtins[] = {
	{ "__atomic_add_fetch",            nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_always_lock_free",     &bool_ctype,     0, { sz, vvp }, nullptr },
	{ "__atomic_and_fetch",            nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_clear",                &void_ctype,     0, { &volatile_bool_pointer_ctype, &int_ctype }, nullptr },
	{ "__atomic_compare_exchange",     &bool_ctype,     0, { vvp, vp, vp, &bool_ctype, &int_ctype, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_compare_exchange_n",   &bool_ctype,     0, { vvp, vp, tt, &bool_ctype, &int_ctype, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_exchange",             &void_ctype,     0, { vvp, vp, vp, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_exchange_n",           nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_fetch_add",            nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_fetch_and",            nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_fetch_nand",           nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_fetch_or",             nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_fetch_sub",            nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_fetch_xor",            nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_is_lock_free",         &bool_ctype,     0, { sz, vvp }, nullptr },
	{ "__atomic_load",                 &void_ctype,     0, { vvp, vp, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_load_n",               nullptr,         0, { vvp, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_nand_fetch",           nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_or_fetch",             nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_signal_fence",         &void_ctype,     0, { &int_ctype }, nullptr },
	{ "__atomic_store",                &void_ctype,     0, { vvp, vp, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_store_n",              &void_ctype,     0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_sub_fetch",            nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__atomic_test_and_set",         &bool_ctype,     0, { vvp, &int_ctype }, nullptr },
	{ "__atomic_thread_fence",         &void_ctype,     0, { &int_ctype }, nullptr },
	{ "__atomic_xor_fetch",            nullptr,         0, { vvp, tt, &int_ctype }, &builtin_atomic_hooks },
	{ "__builtin_choose_expr",         nullptr,         1, {  }, &builtin_choose_expr_hooks },
	{ "__builtin_constant_p",          nullptr,         1, {  }, &builtin_constant_p_hooks },
	{ "__builtin_expect",              &long_ctype,     0, { &long_ctype, &long_ctype }, &builtin_expect_hooks },
	{ "__builtin_safe_p",              nullptr,         1, {  }, &builtin_safe_p_hooks },
	{ "__builtin_warning",             nullptr,         1, {  }, &builtin_warning_hooks },
	{ "__builtin_abort",               &void_ctype,     0, {  }, nullptr },
	{ "__builtin_abs",                 &int_ctype,      0, { &int_ctype }, nullptr },
	{ "__builtin_add_overflow",        &bool_ctype,     1, {  }, &builtin_overflow_hooks },
	{ "__builtin_add_overflow_p",      &bool_ctype,     1, {  }, &builtin_overflow_p_hooks },
	{ "__builtin_alloca",              vp,              0, { sz }, nullptr },
	{ "__builtin_bcmp",                &int_ctype,      0, { cvp, cvp, sz }, nullptr },
	{ "__builtin_bcopy",               &void_ctype,     0, { cvp, vp, sz }, nullptr },
	{ "__builtin_bswap16",             &ushort_ctype,   0, { &ushort_ctype }, &builtin_bswap_hooks },
	{ "__builtin_bswap32",             &uint_ctype,     0, { &uint_ctype }, &builtin_bswap_hooks },
	{ "__builtin_bswap64",             &ullong_ctype,   0, { &ullong_ctype }, &builtin_bswap_hooks },
	{ "__builtin_bzero",               &void_ctype,     0, { vp, sz }, nullptr },
	{ "__builtin_calloc",              vp,              0, { sz, sz }, nullptr },
	{ "__builtin_clrsb",               &int_ctype,      0, { &int_ctype }, &builtin_clrsb_hooks },
	{ "__builtin_clrsbl",              &int_ctype,      0, { &long_ctype }, &builtin_clrsb_hooks },
	{ "__builtin_clrsbll",             &int_ctype,      0, { &llong_ctype }, &builtin_clrsb_hooks },
	{ "__builtin_clz",                 &int_ctype,      0, { &int_ctype }, &builtin_clz_hooks },
	{ "__builtin_clzl",                &int_ctype,      0, { &long_ctype }, &builtin_clz_hooks },
	{ "__builtin_clzll",               &int_ctype,      0, { &llong_ctype }, &builtin_clz_hooks },
	{ "__builtin_ctz",                 &int_ctype,      0, { &int_ctype }, &builtin_ctz_hooks },
	{ "__builtin_ctzl",                &int_ctype,      0, { &long_ctype }, &builtin_ctz_hooks },
	{ "__builtin_ctzll",               &int_ctype,      0, { &llong_ctype }, &builtin_ctz_hooks },
	{ "__builtin_exit",                &void_ctype,     0, { &int_ctype }, nullptr },
	{ "__builtin_extract_return_addr", vp,              0, { vp }, nullptr },
	{ "__builtin_fabs",                &double_ctype,   0, { &double_ctype }, nullptr },
	{ "__builtin_ffs",                 &int_ctype,      0, { &int_ctype }, &builtin_ffs_hooks },
	{ "__builtin_ffsl",                &int_ctype,      0, { &long_ctype }, &builtin_ffs_hooks },
	{ "__builtin_ffsll",               &int_ctype,      0, { &llong_ctype }, &builtin_ffs_hooks },
	{ "__builtin_fma",                 &double_ctype,   0, { &double_ctype, &double_ctype, &double_ctype }, nullptr },
	{ "__builtin_fmaf",                &float_ctype,    0, { &float_ctype, &float_ctype, &float_ctype }, nullptr },
	{ "__builtin_fmal",                &ldouble_ctype,  0, { &ldouble_ctype, &ldouble_ctype, &ldouble_ctype }, nullptr },
	{ "__builtin_frame_address",       vp,              0, { &uint_ctype }, nullptr },
	{ "__builtin_free",                &void_ctype,     0, { vp }, nullptr },
	{ "__builtin_huge_val",            &double_ctype,   0, {  }, nullptr },
	{ "__builtin_huge_valf",           &float_ctype,    0, {  }, nullptr },
	{ "__builtin_huge_vall",           &ldouble_ctype,  0, {  }, nullptr },
	{ "__builtin_index",               cp,              0, { ccp, &int_ctype }, nullptr },
	{ "__builtin_inf",                 &double_ctype,   0, {  }, nullptr },
	{ "__builtin_inff",                &float_ctype,    0, {  }, nullptr },
	{ "__builtin_infl",                &ldouble_ctype,  0, {  }, nullptr },
	{ "__builtin_isdigit",             &int_ctype,      0, { &int_ctype }, &builtin_isdigit_hooks },
	{ "__builtin_isfinite",            &int_ctype,      1, {  }, &builtin_fp_classify_hooks },
	{ "__builtin_isgreater",           &int_ctype,      0, { &float_ctype, &float_ctype }, nullptr },
	{ "__builtin_isgreaterequal",      &int_ctype,      0, { &float_ctype, &float_ctype }, nullptr },
	{ "__builtin_isinf",               &int_ctype,      1, {  }, &builtin_fp_classify_hooks },
	{ "__builtin_isinf_sign",          &int_ctype,      1, {  }, &builtin_fp_classify_hooks },
	{ "__builtin_isless",              &int_ctype,      0, { &float_ctype, &float_ctype }, nullptr },
	{ "__builtin_islessequal",         &int_ctype,      0, { &float_ctype, &float_ctype }, nullptr },
	{ "__builtin_islessgreater",       &int_ctype,      0, { &float_ctype, &float_ctype }, nullptr },
	{ "__builtin_isnan",               &int_ctype,      1, {  }, &builtin_fp_classify_hooks },
	{ "__builtin_isnormal",            &int_ctype,      1, {  }, &builtin_fp_classify_hooks },
	{ "__builtin_isunordered",         &int_ctype,      0, { &float_ctype, &float_ctype }, nullptr },
	{ "__builtin_labs",                &long_ctype,     0, { &long_ctype }, nullptr },
	{ "__builtin_llabs",               &llong_ctype,    0, { &llong_ctype }, nullptr },
	{ "__builtin_malloc",              vp,              0, { sz }, nullptr },
	{ "__builtin_memchr",              vp,              0, { cvp, &int_ctype, sz }, nullptr },
	{ "__builtin_memcmp",              &int_ctype,      0, { cvp, cvp, sz }, nullptr },
	{ "__builtin_memcpy",              vp,              0, { vp, cvp, sz }, nullptr },
	{ "__builtin_memmove",             vp,              0, { vp, cvp, sz }, nullptr },
	{ "__builtin_mempcpy",             vp,              0, { vp, cvp, sz }, nullptr },
	{ "__builtin_memset",              vp,              0, { vp, &int_ctype, sz }, nullptr },
	{ "__builtin_mul_overflow",        &bool_ctype,     1, {  }, &builtin_overflow_hooks },
	{ "__builtin_mul_overflow_p",      &bool_ctype,     1, {  }, &builtin_overflow_p_hooks },
	{ "__builtin_nan",                 &double_ctype,   0, { ccp }, nullptr },
	{ "__builtin_nanf",                &float_ctype,    0, { ccp }, nullptr },
	{ "__builtin_nanl",                &ldouble_ctype,  0, { ccp }, nullptr },
	{ "__builtin_object_size",         sz,              0, { cvp, &int_ctype }, &builtin_object_size_hooks },
	{ "__builtin_parity",              &int_ctype,      0, { &uint_ctype }, &builtin_parity_hooks },
	{ "__builtin_parityl",             &int_ctype,      0, { &ulong_ctype }, &builtin_parity_hooks },
	{ "__builtin_parityll",            &int_ctype,      0, { &ullong_ctype }, &builtin_parity_hooks },
	{ "__builtin_popcount",            &int_ctype,      0, { &uint_ctype }, &builtin_popcount_hooks },
	{ "__builtin_popcountl",           &int_ctype,      0, { &ulong_ctype }, &builtin_popcount_hooks },
	{ "__builtin_popcountll",          &int_ctype,      0, { &ullong_ctype }, &builtin_popcount_hooks },
	{ "__builtin_prefetch",            &void_ctype,     1, { cvp }, nullptr },
	{ "__builtin_printf",              &int_ctype,      1, { ccp }, nullptr },
	{ "__builtin_puts",                &int_ctype,      0, { ccp }, nullptr },
	{ "__builtin_realloc",             vp,              0, { vp, sz }, nullptr },
	{ "__builtin_return_address",      vp,              0, { &uint_ctype }, nullptr },
	{ "__builtin_rindex",              cp,              0, { ccp, &int_ctype }, nullptr },
	{ "__builtin_sadd_overflow",       &bool_ctype,     0, { &int_ctype, &int_ctype, &int_pointer_ctype }, nullptr },
	{ "__builtin_saddl_overflow",      &bool_ctype,     0, { &long_ctype, &long_ctype, &long_pointer_ctype }, nullptr },
	{ "__builtin_saddll_overflow",     &bool_ctype,     0, { &llong_ctype, &llong_ctype, &llong_pointer_ctype }, nullptr },
	{ "__builtin_signbit",             &int_ctype,      1, {  }, &builtin_fp_classify_hooks },
	{ "__builtin_smul_overflow",       &bool_ctype,     0, { &int_ctype, &int_ctype, &int_pointer_ctype }, nullptr },
	{ "__builtin_smull_overflow",      &bool_ctype,     0, { &long_ctype, &long_ctype, &long_pointer_ctype }, nullptr },
	{ "__builtin_smulll_overflow",     &bool_ctype,     0, { &llong_ctype, &llong_ctype, &llong_pointer_ctype }, nullptr },
	{ "__builtin_snprintf",            &int_ctype,      1, { cp, sz, ccp }, nullptr },
	{ "__builtin_sprintf",             &int_ctype,      1, { cp, ccp }, nullptr },
	{ "__builtin_ssub_overflow",       &bool_ctype,     0, { &int_ctype, &int_ctype, &int_pointer_ctype }, nullptr },
	{ "__builtin_ssubl_overflow",      &bool_ctype,     0, { &long_ctype, &long_ctype, &long_pointer_ctype }, nullptr },
	{ "__builtin_ssubll_overflow",     &bool_ctype,     0, { &llong_ctype, &llong_ctype, &llong_pointer_ctype }, nullptr },
	{ "__builtin_stpcpy",              cp,              0, { ccp, ccp }, nullptr },
	{ "__builtin_stpncpy",             cp,              0, { ccp, ccp, sz }, nullptr },
	{ "__builtin_strcasecmp",          &int_ctype,      0, { ccp, ccp }, nullptr },
	{ "__builtin_strcasestr",          cp,              0, { ccp, ccp }, nullptr },
	{ "__builtin_strcat",              cp,              0, { cp, ccp }, nullptr },
	{ "__builtin_strchr",              cp,              0, { ccp, &int_ctype }, nullptr },
	{ "__builtin_strcmp",              &int_ctype,      0, { ccp, ccp }, nullptr },
	{ "__builtin_strcpy",              cp,              0, { cp, ccp }, nullptr },
	{ "__builtin_strcspn",             sz,              0, { ccp, ccp }, nullptr },
	{ "__builtin_strdup",              cp,              0, { ccp }, nullptr },
	{ "__builtin_strlen",              sz,              0, { ccp }, nullptr },
	{ "__builtin_strncasecmp",         &int_ctype,      0, { ccp, ccp, sz }, nullptr },
	{ "__builtin_strncat",             cp,              0, { cp, ccp, sz }, nullptr },
	{ "__builtin_strncmp",             &int_ctype,      0, { ccp, ccp, sz }, nullptr },
	{ "__builtin_strncpy",             cp,              0, { cp, ccp, sz }, nullptr },
	{ "__builtin_strndup",             cp,              0, { ccp, sz }, nullptr },
	{ "__builtin_strnstr",             cp,              0, { ccp, ccp, sz }, nullptr },
	{ "__builtin_strpbrk",             cp,              0, { ccp, ccp }, nullptr },
	{ "__builtin_strrchr",             cp,              0, { ccp, &int_ctype }, nullptr },
	{ "__builtin_strspn",              sz,              0, { ccp, ccp }, nullptr },
	{ "__builtin_strstr",              cp,              0, { ccp, ccp }, nullptr },
	{ "__builtin_sub_overflow",        &bool_ctype,     1, {  }, &builtin_overflow_hooks },
	{ "__builtin_sub_overflow_p",      &bool_ctype,     1, {  }, &builtin_overflow_p_hooks },
	{ "__builtin_trap",                &void_ctype,     0, {  }, nullptr },
	{ "__builtin_uadd_overflow",       &bool_ctype,     0, { &uint_ctype, &uint_ctype, &uint_pointer_ctype }, nullptr },
	{ "__builtin_uaddl_overflow",      &bool_ctype,     0, { &ulong_ctype, &ulong_ctype, &ulong_pointer_ctype }, nullptr },
	{ "__builtin_uaddll_overflow",     &bool_ctype,     0, { &ullong_ctype, &ullong_ctype, &ullong_pointer_ctype }, nullptr },
	{ "__builtin_umul_overflow",       &bool_ctype,     0, { &uint_ctype, &uint_ctype, &uint_pointer_ctype }, nullptr },
	{ "__builtin_umull_overflow",      &bool_ctype,     0, { &ulong_ctype, &ulong_ctype, &ulong_pointer_ctype }, nullptr },
	{ "__builtin_umulll_overflow",     &bool_ctype,     0, { &ullong_ctype, &ullong_ctype, &ullong_pointer_ctype }, nullptr },
	{ "__builtin_unreachable",         &void_ctype,     0, {  }, nullptr },
	{ "__builtin_usub_overflow",       &bool_ctype,     0, { &uint_ctype, &uint_ctype, &uint_pointer_ctype }, nullptr },
	{ "__builtin_usubl_overflow",      &bool_ctype,     0, { &ulong_ctype, &ulong_ctype, &ulong_pointer_ctype }, nullptr },
	{ "__builtin_usubll_overflow",     &bool_ctype,     0, { &ullong_ctype, &ullong_ctype, &ullong_pointer_ctype }, nullptr },
	{ "__builtin_va_arg_pack_len",     sz,              0, {  }, nullptr },
	{ "__builtin_vprintf",             &int_ctype,      0, { ccp, vp }, nullptr },
	{ "__builtin_vsnprintf",           &int_ctype,      0, { cp, sz, ccp, vp }, nullptr },
	{ "__builtin_vsprintf",            &int_ctype,      0, { cp, ccp, vp }, nullptr },
	{ "__builtin___memcpy_chk",        vp,              0, { vp, cvp, sz, sz }, nullptr },
	{ "__builtin___memmove_chk",       vp,              0, { vp, cvp, sz, sz }, nullptr },
	{ "__builtin___mempcpy_chk",       vp,              0, { vp, cvp, sz, sz }, nullptr },
	{ "__builtin___memset_chk",        vp,              0, { vp, &int_ctype, sz, sz }, nullptr },
	{ "__builtin___snprintf_chk",      &int_ctype,      1, { cp, sz, &int_ctype, sz, ccp }, nullptr },
	{ "__builtin___sprintf_chk",       &int_ctype,      1, { cp, &int_ctype, sz, ccp }, nullptr },
	{ "__builtin___stpcpy_chk",        cp,              0, { cp, ccp, sz }, nullptr },
	{ "__builtin___strcat_chk",        cp,              0, { cp, ccp, sz }, nullptr },
	{ "__builtin___strcpy_chk",        cp,              0, { cp, ccp, sz }, nullptr },
	{ "__builtin___strncat_chk",       cp,              0, { cp, ccp, sz, sz }, nullptr },
	{ "__builtin___strncpy_chk",       cp,              0, { cp, ccp, sz, sz }, nullptr },
	{ "__builtin___vsnprintf_chk",     &int_ctype,      0, { cp, sz, &int_ctype, sz, ccp, vp }, nullptr },
	{ "__builtin___vsprintf_chk",      &int_ctype,      0, { cp, &int_ctype, sz, ccp, vp }, nullptr },
	{ "__sync_add_and_fetch",          nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_and_and_fetch",          nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_bool_compare_and_swap",  &bool_ctype,     1, { vvp, tt, tt }, &builtin_atomic_hooks },
	{ "__sync_fetch_and_add",          nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_fetch_and_and",          nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_fetch_and_nand",         nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_fetch_and_or",           nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_fetch_and_sub",          nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_fetch_and_xor",          nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_lock_release",           &void_ctype,     1, { vvp }, &builtin_atomic_hooks },
	{ "__sync_lock_test_and_set",      nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_nand_and_fetch",         nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_or_and_fetch",           nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_sub_and_fetch",          nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ "__sync_synchronize",            &void_ctype,     1, {  }, nullptr },
	{ "__sync_val_compare_and_swap",   nullptr,         1, { vvp, tt, tt }, &builtin_atomic_hooks },
	{ "__sync_xor_and_fetch",          nullptr,         1, { vvp, tt }, &builtin_atomic_hooks },
	{ nullptr,                         nullptr,         0, {}, nullptr },
};

// The count includes the closing row whose name is null. declare_builtin_table stops at that row,
// so it must stay last, and each added or removed row must change this number.
static_assert(std::size(common_builtins) == 190);

// Only the placeholder's address is mapped. Every other type, including a null return type, comes
// back unchanged. size_t_ctype is read when the row is declared, not when the table is built.
symbol *declared_type(symbol *type) { return type == &size_t_placeholder ? size_t_ctype : type; }

// One row: a node in the ordinary namespace whose base type is a new
// function type with the row's return and parameter types.
void declare_builtin(int stream, const builtin_fn *row)
{
	// The builtin's name enters the ordinary namespace of the given stream, like any declared
	// identifier, so ordinary name lookup finds it.
	symbol *node = create_symbol(stream, row->name, SYM_NODE, NS_ORDINARY);
	// A new function type for each row, placed at the node's position. The node reaches it through
	// its base type, which is where called_function looks.
	symbol *function = alloc_symbol(node->pos, SYM_FUNCTION);
	node->ctype.base_type = function;
	// Marked as a top-level declaration, as a file-scope function would be.
	node->ctype.modifiers |= MOD_TOPLEVEL;
	// The flag marks the node as a builtin. It is the only thing besides the hooks that sets it
	// apart from a user's declaration.
	node->flags |= SYMBOL_BUILTIN;
	// The linearizer adds its hook to some of these records at start-up.
	node->hooks = const_cast<symbol_hooks *>(row->hooks);

	// A null return type stays null, since declared_type passes it through. The row's hooks must
	// then type the call; check_atomic_pointer_arg does this for the atomic rows.
	function->ctype.base_type = declared_type(row->return_type);
	// Only the low bit is tested. Every row uses 0 or 1, and 1 lets calls pass more arguments than
	// the row lists.
	if (row->variadic & 1)
		function->flags |= SYMBOL_VARIADIC;
	// arg_types is a fixed-size array, and slots left out of a row's braces are null. The first
	// null therefore ends the parameters, and a row written with {} declares none.
	for (symbol *type : row->arg_types) {
		if (!type)
			break;
		// Each parameter is an unnamed node whose base type is the row's type, appended in row
		// order. check_prototype_arg_count counts these, and check_atomic_pointer_arg walks them.
		symbol *argument = alloc_symbol(node->pos, SYM_NODE);
		argument->ctype.base_type = declared_type(type);
		add_ptr_list(&function->arguments, argument);
	}
}

// The builtin's function type and name of a call that the call check has
// accepted: its callee is a dereference of the builtin's node.
symbol *called_node(expression *call) { return call->callee->ctype; }

// The callee node's base type is the SYM_FUNCTION that declare_builtin made. Its argument list and
// SYMBOL_VARIADIC flag describe the row.
symbol *called_function(expression *call) { return called_node(call)->ctype.base_type; }

// Counts and checks the arguments without converting them; more than
// `expected` are accepted (and checked) only when `more_allowed`.
int count_arguments(expression *call, int expected, bool more_allowed)
{
	// The builtin's identifier, used only in the two count messages.
	const char *name = show_ident(called_node(call)->ident);
	// Starts true and is cleared when an argument fails to type. Counting goes on, so every
	// argument is still checked and a wrong count is still reported.
	int result = 1;
	int count = 0;
	for (expression *argument : call->arguments) {
		// With expected 3 and more_allowed false, the fourth argument makes count 4 and fails at
		// once. Arguments after it are not typechecked.
		if (++count > expected && !more_allowed) {
			expression_error(call, "%s for %s", "too many arguments", name);
			return 0;
		}
		symbol *type = typecheck_expression(argument);
		// A null or bad type means that argument's own check has already reported an error. Only
		// the result changes here, without a message.
		if (!type || type == &bad_ctype)
			result = 0;
	}
	// Too few is reported even when every given argument typed well. For example, 2 arguments
	// against an expected 3 gives "not enough arguments".
	if (count < expected) {
		expression_error(call, "%s for %s", "not enough arguments", name);
		return 0;
	}
	// 1 only when the count fits and every argument typed. Arguments are typed but never converted
	// to the parameter types.
	return result;
}

// A pointer whose target is a pointer or an integer (enums included);
// arrays and functions have decayed already.
bool is_atomic_operand(symbol *type)
{
	symbol *stepped;
	classify_type(type, &stepped);
	// The type is stepped past nodes first, so a typedef of a pointer counts. Anything that is not
	// a pointer after decay is refused.
	if (!stepped || stepped->type != SYM_POINTER)
		return false;
	// The pointed-to type is classified again, so that a node or typedef target is stepped to the
	// type it names.
	classify_type(stepped->ctype.base_type, &stepped);
	// An integer base type means its base_type is int_type. A floating target such as double * is
	// a SYM_BASETYPE with another base type and is refused.
	return stepped && (stepped->type == SYM_POINTER ||
	                   (stepped->type == SYM_BASETYPE && stepped->ctype.base_type == &int_type));
}

// The type that the first argument points to.
symbol *atomic_target(symbol *pointer)
{
	// Assumes is_atomic_operand has accepted the type, so the stepped symbol is a pointer.
	symbol *stepped;
	classify_type(pointer, &stepped);
	// Returns the pointer's base type as declared, not stepped, so a node or typedef target comes
	// back as that node.
	return stepped->ctype.base_type;
}

} // namespace

// Rows are declared in order until the first row with a null name. A table without that closing
// row would be read past its end.
void declare_builtin_table(int stream, const builtin_fn *table)
{
	// Each row is declared on the same stream, so all builtins share the scope that stream gives
	// them.
	for (const builtin_fn *row = table; row->name; row++)
		declare_builtin(stream, row);
}

// Hooks entered by other stages. This file reads only install_linearized_builtins, and only after
// checking that it is set.
check_hook_table check_hooks;

// Order: the common rows first, then the rows of whatever target arch_target describes at this
// moment, then the linearizer's own builtins. The target's table is only seen if target_config has
// run before this call.
void init_builtins(int stream)
{
	declare_builtin_table(stream, common_builtins);
	// A target without a table of its own adds nothing.
	if (arch_target->builtins)
		declare_builtin_table(stream, arch_target->builtins);
	// The hook is optional. Without it, only the table rows are declared.
	if (check_hooks.install_linearized_builtins)
		check_hooks.install_linearized_builtins(stream);
}

int check_call_arg_count(expression *call, int expected)
{
	// Exact count: extra arguments are an error here, whatever the prototype says.
	return count_arguments(call, expected, false);
}

int check_prototype_arg_count(expression *call)
{
	// The builtin's own declared type decides the count, so the rule follows the row rather than a
	// fixed number.
	symbol *function = called_function(call);
	// The flag becomes more_allowed. For __builtin_printf (one parameter, variadic), three
	// arguments pass and all are typechecked, while zero arguments give "not enough arguments".
	return count_arguments(call, ptr_list_size(function->arguments),
	                       function->flags & SYMBOL_VARIADIC);
}

// Fixed three-argument check for hooks whose builtins take exactly three arguments.
int check_three_args(expression *call) { return check_call_arg_count(call, 3); }

// The first argument decides the type T of the parameters that the row
// leaves open and, when the row has no return type, the call's type.
int check_atomic_pointer_arg(expression *call)
{
	// A call with no arguments fails here without a message of its own.
	auto argument = walk(call->arguments);
	if (!argument)
		return 0;
	expression *first = *argument;
	// Decaying first makes an array or function argument arrive as a pointer, as is_atomic_operand
	// expects.
	symbol *pointer = decay_to_pointer(first);
	// A null or bad type has already been reported by the argument's own check.
	if (!pointer || pointer == &bad_ctype)
		return 0;
	if (!is_atomic_operand(pointer)) {
		corvel_error(first->pos, "invalid type for argument %d:", 1);
		// For a node, the message shows the type it names rather than the node.
		info(first->pos, "        %s", show_typename(pointer->type == SYM_NODE ? pointer->ctype.base_type : pointer));
		// Marks the whole call as bad, so its type is not used further.
		call->ctype = &bad_ctype;
		return 0;
	}
	// For example, for int *p, target is int. For long **q, it is long *.
	symbol *target = atomic_target(pointer);
	symbol_list params = {};
	// The first parameter is the argument's own pointer type, so the first argument is checked
	// against itself instead of the row's volatile void *.
	add_ptr_list(&params, pointer);
	bool first_param = true;
	// The row's first parameter is skipped, since its slot is already filled by the argument's
	// pointer type.
	for (symbol *param : called_function(call)->arguments) {
		if (first_param) {
			first_param = false;
			continue;
		}
		symbol *type = param->ctype.base_type;
		// A tt parameter takes the target. For __atomic_fetch_add(&x, 1, 0) with long x, the list
		// becomes long *, long, then the row's int parameter.
		if (type == &incomplete_ctype)
			add_ptr_list(&params, target);
		else if (type == &ptr_ctype)
			add_ptr_list(&params, static_cast<symbol *>(nullptr));
		else
			add_ptr_list(&params, param);
	}
	// Only calls without a type yet get one. For a row with no return type, such as
	// __atomic_load_n on an int *, the call is typed int; rows with a return type keep it.
	if (!call->ctype)
		call->ctype = target;
	// The built list pairs with the call's arguments in order, and its result is this check's
	// result.
	return check_call_arguments(params, call->arguments);
}
