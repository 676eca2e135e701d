// The built-in C types: the type-size variables, the type symbols, the type
// aliases, and init_ctype, which fills every built-in type for the target
// chosen by target_init.
#include <iterator>

#include "ast/ast.h"

// Type sizes in bits, alignments in bytes; target_init adjusts them.
int bits_in_bool = 1;
int bits_in_char = 8;
int bits_in_short = 16;
int bits_in_int = 32;
int bits_in_long = 64;
int bits_in_longlong = 64;
int max_int_alignment = 8;
int bits_in_float = 32;
int bits_in_double = 64;
int bits_in_longdouble = 128;
int max_fp_alignment = 16;
int bits_in_pointer = 64;
int pointer_alignment = 8;
int bits_in_enum = 32;
int enum_alignment = 4;
int max_alignment = 16;

symbol int_type, fp_type;

#define DEFINE_CTYPE(name) symbol name;
BUILTIN_CTYPES(DEFINE_CTYPE)
#undef DEFINE_CTYPE

// Alias defaults; target_init and the target hooks move them, and
// init_ctype fills ptrdiff, intptr and uintptr when nothing else did.
symbol *size_t_ctype = &ulong_ctype;
symbol *ssize_t_ctype = &long_ctype;
symbol *ptrdiff_ctype;
symbol *intptr_ctype;
symbol *uintptr_ctype;
symbol *intmax_ctype = &long_ctype;
symbol *uintmax_ctype = &ulong_ctype;
symbol *int64_ctype = &long_ctype;
symbol *uint64_ctype = &ulong_ctype;
symbol *int32_ctype = &int_ctype;
symbol *uint32_ctype = &uint_ctype;
symbol *wchar_ctype = &int_ctype;
symbol *wint_ctype = &uint_ctype;
symbol *fast8_ctype = &schar_ctype;
symbol *ufast8_ctype = &uchar_ctype;
symbol *fast16_ctype = &long_ctype;
symbol *ufast16_ctype = &ulong_ctype;
symbol *fast32_ctype = &long_ctype;
symbol *ufast32_ctype = &ulong_ctype;
symbol *fast64_ctype = &long_ctype;
symbol *ufast64_ctype = &ulong_ctype;
symbol *sig_atomic_ctype = &int_ctype;

namespace {

// Sizes that do not follow the target.
constexpr int bits_32 = 32;
constexpr int bits_64 = 64;
constexpr int bits_128 = 128;

struct ctype_row {
	symbol *type;
	symbol_kind kind;
	uint64_t modifiers;
	int rank;
	const int *bit_size;        // null: size unknown (-1)
	const int *max_alignment;   // null: no alignment (0)
	symbol *base;
};

constexpr uint64_t SIGNED = MOD_SIGNED;
constexpr uint64_t EXPLICIT = MOD_SIGNED | MOD_EXPLICITLY_SIGNED;
constexpr uint64_t UNSIGNED = MOD_UNSIGNED;

// Integer rows: plain, explicitly signed and unsigned flavour of one rank.
#define INT_ROWS(plain, sign, unsign, rank, bits)                                         \
	{ &plain, SYM_BASETYPE, SIGNED, rank, bits, &max_int_alignment, &int_type },        \
	{ &sign, SYM_BASETYPE, EXPLICIT, rank, bits, &max_int_alignment, &int_type },       \
	{ &unsign, SYM_BASETYPE, UNSIGNED, rank, bits, &max_int_alignment, &int_type },
#define FP_ROW(type, rank, bits, align) { &type, SYM_BASETYPE, 0, rank, bits, align, &fp_type },
#define PTR_ROW(type, base) { &type, SYM_POINTER, 0, 0, &bits_in_pointer, &pointer_alignment, &base },
#define VOID_ROW(type) { &type, SYM_BASETYPE, 0, 0, nullptr, nullptr, nullptr },

// type, kind, modifiers, rank, bit size, max alignment, base
constexpr ctype_row ctype_table[] = {
	{ &bool_ctype, SYM_BASETYPE, UNSIGNED, -3, &bits_in_bool, &max_int_alignment, &int_type },
	VOID_ROW(void_ctype)
	VOID_ROW(type_ctype)
	VOID_ROW(incomplete_ctype)
	VOID_ROW(auto_type_ctype)
	VOID_ROW(bad_ctype)
	INT_ROWS(char_ctype, schar_ctype, uchar_ctype, -2, &bits_in_char)
	INT_ROWS(short_ctype, sshort_ctype, ushort_ctype, -1, &bits_in_short)
	INT_ROWS(int_ctype, sint_ctype, uint_ctype, 0, &bits_in_int)
	INT_ROWS(long_ctype, slong_ctype, ulong_ctype, 1, &bits_in_long)
	INT_ROWS(llong_ctype, sllong_ctype, ullong_ctype, 2, &bits_in_longlong)
	INT_ROWS(int128_ctype, sint128_ctype, uint128_ctype, 3, &bits_128)
	FP_ROW(float_ctype, -1, &bits_in_float, &max_fp_alignment)
	FP_ROW(double_ctype, 0, &bits_in_double, &max_fp_alignment)
	FP_ROW(ldouble_ctype, 1, &bits_in_longdouble, &max_fp_alignment)
	FP_ROW(float32_ctype, -1, &bits_32, &max_fp_alignment)
	FP_ROW(float32x_ctype, -1, &bits_in_double, &max_fp_alignment)
	FP_ROW(float64_ctype, 0, &bits_64, &max_fp_alignment)
	FP_ROW(float64x_ctype, 1, &bits_in_longdouble, &max_fp_alignment)
	FP_ROW(float128_ctype, 2, &bits_128, &max_alignment)
	PTR_ROW(string_ctype, char_ctype)
	PTR_ROW(ptr_ctype, void_ctype)
	PTR_ROW(null_ctype, void_ctype)
	PTR_ROW(label_ctype, void_ctype)
	PTR_ROW(symbol_address_ctype, void_ctype)
	PTR_ROW(schar_pointer_ctype, schar_ctype)
	PTR_ROW(short_pointer_ctype, short_ctype)
	PTR_ROW(int_pointer_ctype, int_ctype)
	PTR_ROW(uint_pointer_ctype, uint_ctype)
	PTR_ROW(long_pointer_ctype, long_ctype)
	PTR_ROW(ulong_pointer_ctype, ulong_ctype)
	PTR_ROW(llong_pointer_ctype, llong_ctype)
	PTR_ROW(ullong_pointer_ctype, ullong_ctype)
	// Their targets depend on the aliases; init_ctype points them at the end.
	PTR_ROW(size_t_pointer_ctype, void_ctype)
	PTR_ROW(intmax_pointer_ctype, void_ctype)
	PTR_ROW(ptrdiff_pointer_ctype, void_ctype)
	PTR_ROW(const_ptr_ctype, const_void_ctype)
	PTR_ROW(const_string_ctype, const_char_ctype)
	PTR_ROW(const_wchar_pointer_ctype, const_wchar_ctype)
	{ &const_void_ctype, SYM_NODE, MOD_CONST, 0, nullptr, nullptr, &void_ctype },
	{ &const_char_ctype, SYM_NODE, MOD_CONST, 0, &bits_in_char, &max_int_alignment, &char_ctype },
	// Rebased onto wchar_ctype at the end of init_ctype.
	{ &const_wchar_ctype, SYM_NODE, MOD_CONST, 0, nullptr, nullptr, &int_ctype },
	{ &volatile_void_ctype, SYM_NODE, MOD_VOLATILE, 0, nullptr, nullptr, &void_ctype },
	PTR_ROW(volatile_ptr_ctype, volatile_void_ctype)
	{ &volatile_bool_ctype, SYM_NODE, MOD_VOLATILE, 0, nullptr, nullptr, &bool_ctype },
	PTR_ROW(volatile_bool_pointer_ctype, volatile_bool_ctype)
	{ nullptr, SYM_UNINITIALIZED, 0, 0, nullptr, nullptr, nullptr },
};

#undef INT_ROWS
#undef FP_ROW
#undef PTR_ROW
#undef VOID_ROW

#define COUNT_CTYPE(name) +1
constexpr size_t BUILTIN_CTYPE_COUNT = 0 BUILTIN_CTYPES(COUNT_CTYPE);
#undef COUNT_CTYPE
static_assert(BUILTIN_CTYPE_COUNT == 58);
static_assert(std::size(ctype_table) == BUILTIN_CTYPE_COUNT + 1);

// The table lists the types in the order of their declaration list.
constexpr bool table_follows_declarations()
{
	symbol *const declared[] = {
#define CTYPE_ADDRESS(name) &name,
		BUILTIN_CTYPES(CTYPE_ADDRESS)
#undef CTYPE_ADDRESS
	};
	for (size_t i = 0; i < std::size(declared); i++)
		if (ctype_table[i].type != declared[i])
			return false;
	return true;
}
static_assert(table_follows_declarations());

void fill_ctype(const ctype_row &row)
{
	symbol *sym = row.type;
	int bits = row.bit_size ? *row.bit_size : -1;
	int bytes = bits >= 0 ? (bits + bits_in_char - 1) / bits_in_char : -1;
	uint32_t max_align = row.max_alignment ? uint32_t(*row.max_alignment) : 0;

	sym->type = row.kind;
	sym->ctype.modifiers = row.modifiers;
	set_symbol_rank(sym, row.rank);
	sym->bit_size = bits;
	// An unknown size (-1) compares as the largest value and never wins.
	sym->ctype.alignment = max_align < uint32_t(bytes) ? max_align : uint32_t(bytes);
	sym->ctype.base_type = row.base;

	if (row.kind == SYM_NODE) {
		symbol *base = row.base;
		set_symbol_rank(sym, symbol_rank(base));
		if (!row.bit_size)
			sym->bit_size = base->bit_size;
		if (!row.max_alignment)
			sym->ctype.alignment = base->ctype.alignment;
	}
}

} // namespace

// needs: target_init has set the type sizes and the aliases.
void init_ctype()
{
	for (const ctype_row *row = ctype_table; row->type; row++)
		fill_ctype(*row);

	if (funsigned_char)
		char_ctype.ctype.modifiers = (char_ctype.ctype.modifiers & ~MOD_SIGNED) | MOD_UNSIGNED;

	if (!ptrdiff_ctype)
		ptrdiff_ctype = ssize_t_ctype;
	if (!intptr_ctype)
		intptr_ctype = ssize_t_ctype;
	if (!uintptr_ctype)
		uintptr_ctype = size_t_ctype;

	size_t_pointer_ctype.ctype.base_type = size_t_ctype;
	intmax_pointer_ctype.ctype.base_type = intmax_ctype;
	ptrdiff_pointer_ctype.ctype.base_type = ptrdiff_ctype;

	const_wchar_ctype.ctype.base_type = wchar_ctype;
	set_symbol_rank(&const_wchar_ctype, symbol_rank(wchar_ctype));
	const_wchar_ctype.ctype.alignment = wchar_ctype->ctype.alignment;
	const_wchar_ctype.bit_size = wchar_ctype->bit_size;
}
