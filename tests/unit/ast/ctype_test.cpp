// The built-in types as init_ctype fills them: kinds, signedness, ranks and
// bases of every type, sizes and alignments taken from the type-size
// variables, and the late fix-ups (plain char signedness, the pointer-sized
// aliases, the alias pointer types, const wchar_t).
#include <string>

#include "target_state.h"

namespace {

struct Ctype : TargetStateTest {};

// Each constant is the exact modifier set a row must carry. EXPLICIT adds the explicitly-signed
// flag to plain signedness, and only the rows for types whose names start with s, such as
// schar_ctype and sshort_ctype, expect it.
constexpr uint64_t SIGNED = MOD_SIGNED;
constexpr uint64_t EXPLICIT = MOD_SIGNED | MOD_EXPLICITLY_SIGNED;
constexpr uint64_t UNSIGNED = MOD_UNSIGNED;

// Checks kind, modifiers, rank and base for every row after one init_ctype call. Integer ranks run
// from bool at -3 to __int128 at 3, and floating ranks from float at -1 to _Float128 at 2.
TEST_F(Ctype, EveryTypeHasItsKindModifiersRankAndBase)
{
	struct row {
		symbol *type;
		const char *name;
		symbol_kind kind;
		uint64_t modifiers;
		int rank;
		symbol *base;
	};
// Stringizing the type gives each row its trace name, and taking its address lets the loop read
// the global that init_ctype filled.
#define R(type, kind, modifiers, rank, base) { &type, #type, kind, modifiers, rank, base },
	// type                        kind          modifiers   rank  base
	const row rows[] = {
		R(bool_ctype,                  SYM_BASETYPE, UNSIGNED,   -3, &int_type)
		R(void_ctype,                  SYM_BASETYPE, 0,           0, nullptr)
		R(type_ctype,                  SYM_BASETYPE, 0,           0, nullptr)
		R(incomplete_ctype,            SYM_BASETYPE, 0,           0, nullptr)
		R(auto_type_ctype,             SYM_BASETYPE, 0,           0, nullptr)
		R(bad_ctype,                   SYM_BASETYPE, 0,           0, nullptr)
		R(char_ctype,                  SYM_BASETYPE, SIGNED,     -2, &int_type)
		R(schar_ctype,                 SYM_BASETYPE, EXPLICIT,   -2, &int_type)
		R(uchar_ctype,                 SYM_BASETYPE, UNSIGNED,   -2, &int_type)
		R(short_ctype,                 SYM_BASETYPE, SIGNED,     -1, &int_type)
		R(sshort_ctype,                SYM_BASETYPE, EXPLICIT,   -1, &int_type)
		R(ushort_ctype,                SYM_BASETYPE, UNSIGNED,   -1, &int_type)
		R(int_ctype,                   SYM_BASETYPE, SIGNED,      0, &int_type)
		R(sint_ctype,                  SYM_BASETYPE, EXPLICIT,    0, &int_type)
		R(uint_ctype,                  SYM_BASETYPE, UNSIGNED,    0, &int_type)
		R(long_ctype,                  SYM_BASETYPE, SIGNED,      1, &int_type)
		R(slong_ctype,                 SYM_BASETYPE, EXPLICIT,    1, &int_type)
		R(ulong_ctype,                 SYM_BASETYPE, UNSIGNED,    1, &int_type)
		R(llong_ctype,                 SYM_BASETYPE, SIGNED,      2, &int_type)
		R(sllong_ctype,                SYM_BASETYPE, EXPLICIT,    2, &int_type)
		R(ullong_ctype,                SYM_BASETYPE, UNSIGNED,    2, &int_type)
		R(int128_ctype,                SYM_BASETYPE, SIGNED,      3, &int_type)
		R(sint128_ctype,               SYM_BASETYPE, EXPLICIT,    3, &int_type)
		R(uint128_ctype,               SYM_BASETYPE, UNSIGNED,    3, &int_type)
		R(float_ctype,                 SYM_BASETYPE, 0,          -1, &fp_type)
		R(double_ctype,                SYM_BASETYPE, 0,           0, &fp_type)
		R(ldouble_ctype,               SYM_BASETYPE, 0,           1, &fp_type)
		R(float32_ctype,               SYM_BASETYPE, 0,          -1, &fp_type)
		R(float32x_ctype,              SYM_BASETYPE, 0,          -1, &fp_type)
		R(float64_ctype,               SYM_BASETYPE, 0,           0, &fp_type)
		R(float64x_ctype,              SYM_BASETYPE, 0,           1, &fp_type)
		R(float128_ctype,              SYM_BASETYPE, 0,           2, &fp_type)
		R(string_ctype,                SYM_POINTER,  0,           0, &char_ctype)
		R(ptr_ctype,                   SYM_POINTER,  0,           0, &void_ctype)
		R(null_ctype,                  SYM_POINTER,  0,           0, &void_ctype)
		R(label_ctype,                 SYM_POINTER,  0,           0, &void_ctype)
		R(symbol_address_ctype,        SYM_POINTER,  0,           0, &void_ctype)
		R(schar_pointer_ctype,         SYM_POINTER,  0,           0, &schar_ctype)
		R(short_pointer_ctype,         SYM_POINTER,  0,           0, &short_ctype)
		R(int_pointer_ctype,           SYM_POINTER,  0,           0, &int_ctype)
		R(uint_pointer_ctype,          SYM_POINTER,  0,           0, &uint_ctype)
		R(long_pointer_ctype,          SYM_POINTER,  0,           0, &long_ctype)
		R(ulong_pointer_ctype,         SYM_POINTER,  0,           0, &ulong_ctype)
		R(llong_pointer_ctype,         SYM_POINTER,  0,           0, &llong_ctype)
		R(ullong_pointer_ctype,        SYM_POINTER,  0,           0, &ullong_ctype)
		// Start-of-run aliases: size_t unsigned long, intmax_t and ptrdiff_t long.
		R(size_t_pointer_ctype,        SYM_POINTER,  0,           0, &ulong_ctype)
		R(intmax_pointer_ctype,        SYM_POINTER,  0,           0, &long_ctype)
		R(ptrdiff_pointer_ctype,       SYM_POINTER,  0,           0, &long_ctype)
		R(const_ptr_ctype,             SYM_POINTER,  0,           0, &const_void_ctype)
		R(const_string_ctype,          SYM_POINTER,  0,           0, &const_char_ctype)
		R(const_wchar_pointer_ctype,   SYM_POINTER,  0,           0, &const_wchar_ctype)
		// Nodes take the rank of their base; wchar_t is int here.
		R(const_void_ctype,            SYM_NODE,     MOD_CONST,   0, &void_ctype)
		R(const_char_ctype,            SYM_NODE,     MOD_CONST,  -2, &char_ctype)
		R(const_wchar_ctype,           SYM_NODE,     MOD_CONST,   0, &int_ctype)
		R(volatile_void_ctype,         SYM_NODE,     MOD_VOLATILE, 0, &void_ctype)
		R(volatile_ptr_ctype,          SYM_POINTER,  0,           0, &volatile_void_ctype)
		R(volatile_bool_ctype,         SYM_NODE,     MOD_VOLATILE, -3, &bool_ctype)
		R(volatile_bool_pointer_ctype, SYM_POINTER,  0,           0, &volatile_bool_ctype)
	};
#undef R
	// Pins the table size, so adding or dropping a row without updating this count fails to
	// compile.
	static_assert(std::size(rows) == 58);
	// No reset_target_state call comes first, so this runs on the fixture's start state, the
	// start-of-run sizes.
	init_ctype();
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		EXPECT_EQ(r.type->type, r.kind);
		EXPECT_EQ(r.type->ctype.modifiers, r.modifiers);
		// Rank comes from symbol_rank rather than a stored field, so node rows are checked through
		// the same call as base types.
		EXPECT_EQ(symbol_rank(r.type), r.rank);
		EXPECT_EQ(r.type->ctype.base_type, r.base);
	}
}

// Sizes and alignments of the types, by the variable each one follows. The
// alignment is the row's largest alignment, unless the size in whole chars
// is smaller.
struct size_case {
	// name labels the trace, and set changes the size variables before init_ctype reads them. Each
	// member pairs bits with an alignment counted in chars: 16-bit chars turn a 24-bit short into
	// alignment 2.
	const char *name;
	void (*set)();
	struct {
		int bits;
		unsigned align;
	} bool_, char_, short_, int_, long_, llong, int128, flt, dbl, ldbl, f32, f32x, f64, f64x, f128, ptr;
};

// Changes nothing, so this case checks the values reset_target_state leaves in place.
void start_of_run_sizes() {}

// Every variable distinct, every alignment capped by one of its two limits.
void odd_sizes()
{
	bits_in_int = 24;   // 3 bytes, under max_int_alignment 4
	bits_in_long = 40;  // 5 bytes, over it
	// 56 bits is 7 bytes, capped to 4. __int128's 16 bytes is capped the same way.
	bits_in_longlong = 56;
	max_int_alignment = 4;
	// float at 6 bytes, double at 9 and long double at 10 all stay under max_fp_alignment 16.
	// _Float32x and _Float64x follow double and long double, while _Float32 and _Float64 keep 32
	// and 64 bits.
	bits_in_float = 48;
	bits_in_double = 72;
	bits_in_longdouble = 80;
	max_fp_alignment = 16;
	max_alignment = 8;   // only _Float128 follows it
	// 88 bits is 11 bytes, below pointer_alignment 16, so the alignment is 11.
	bits_in_pointer = 88;
	pointer_alignment = 16;
}

// Sizes round up to whole chars of 16 bits.
void wide_chars()
{
	// 8 bits still rounds up to one whole 16-bit char, giving alignment 1.
	bits_in_bool = 8;
	bits_in_char = 16;
	// 24 bits rounds up to 2 chars, which equals max_int_alignment 2. long at 64 bits (4 chars) is
	// capped to 2.
	bits_in_short = 24;
	max_int_alignment = 2;
	bits_in_pointer = 48;
	pointer_alignment = 4;
}

TEST_F(Ctype, SizesAndAlignmentsFollowTheVariables)
{
	// name, variables: bool char short int long llong int128 float double
	// ldouble _Float32 _Float32x _Float64 _Float64x _Float128 pointer
	const size_case cases[] = {
		{ "start-of-run", start_of_run_sizes,
		  { 1, 1 }, { 8, 1 }, { 16, 2 }, { 32, 4 }, { 64, 8 }, { 64, 8 }, { 128, 8 }, { 32, 4 }, { 64, 8 },
		  { 128, 16 }, { 32, 4 }, { 64, 8 }, { 64, 8 }, { 128, 16 }, { 128, 16 }, { 64, 8 } },
		{ "odd", odd_sizes,
		  { 1, 1 }, { 8, 1 }, { 16, 2 }, { 24, 3 }, { 40, 4 }, { 56, 4 }, { 128, 4 }, { 48, 6 }, { 72, 9 },
		  { 80, 10 }, { 32, 4 }, { 72, 9 }, { 64, 8 }, { 80, 10 }, { 128, 8 }, { 88, 11 } },
		{ "wide-chars", wide_chars,
		  { 8, 1 }, { 16, 1 }, { 24, 2 }, { 32, 2 }, { 64, 2 }, { 64, 2 }, { 128, 2 }, { 32, 2 }, { 64, 4 },
		  { 128, 8 }, { 32, 2 }, { 64, 4 }, { 64, 4 }, { 128, 8 }, { 128, 8 }, { 48, 3 } },
	};
	for (const size_case &c : cases) {
		SCOPED_TRACE(c.name);
		// Without the reset, the odd case's variables would carry into the wide-chars case.
		reset_target_state();
		c.set();
		// init_ctype must follow set, since it copies the variables into the types when it runs.
		init_ctype();
		// A group lists up to three types that share one expectation. decltype reuses the
		// anonymous pair type of size_case.
		struct {
			const char *name;
			symbol *types[3];
			decltype(c.bool_) want;
		} const groups[] = {
			{ "bool", { &bool_ctype }, c.bool_ },
			{ "char", { &char_ctype, &schar_ctype, &uchar_ctype }, c.char_ },
			{ "short", { &short_ctype, &sshort_ctype, &ushort_ctype }, c.short_ },
			{ "int", { &int_ctype, &sint_ctype, &uint_ctype }, c.int_ },
			{ "long", { &long_ctype, &slong_ctype, &ulong_ctype }, c.long_ },
			{ "long long", { &llong_ctype, &sllong_ctype, &ullong_ctype }, c.llong },
			{ "__int128", { &int128_ctype, &sint128_ctype, &uint128_ctype }, c.int128 },
			{ "float", { &float_ctype }, c.flt },
			{ "double", { &double_ctype }, c.dbl },
			{ "long double", { &ldouble_ctype }, c.ldbl },
			{ "_Float32", { &float32_ctype }, c.f32 },
			{ "_Float32x", { &float32x_ctype }, c.f32x },
			{ "_Float64", { &float64_ctype }, c.f64 },
			{ "_Float64x", { &float64x_ctype }, c.f64x },
			{ "_Float128", { &float128_ctype }, c.f128 },
			{ "void *", { &ptr_ctype }, c.ptr },
		};
		for (const auto &g : groups) {
			for (symbol *t : g.types) {
				// Groups with a single type leave the other slots value-initialized to null, and
				// those slots are skipped here.
				if (!t)
					continue;
				EXPECT_EQ(t->bit_size, g.want.bits) << g.name;
				EXPECT_EQ(t->ctype.alignment, g.want.align) << g.name;
			}
		}
		// Every pointer row has the size and alignment of a pointer.
		symbol *const pointers[] = {
			&string_ctype, &null_ctype, &label_ctype, &symbol_address_ctype, &schar_pointer_ctype,
			&short_pointer_ctype, &int_pointer_ctype, &uint_pointer_ctype, &long_pointer_ctype,
			&ulong_pointer_ctype, &llong_pointer_ctype, &ullong_pointer_ctype, &size_t_pointer_ctype,
			&intmax_pointer_ctype, &ptrdiff_pointer_ctype, &const_ptr_ctype, &const_string_ctype,
			&const_wchar_pointer_ctype, &volatile_ptr_ctype, &volatile_bool_pointer_ctype,
		};
		// Covers every SYM_POINTER row but ptr_ctype, which the groups already check. All must
		// match the pointer variables in every case.
		for (symbol *p : pointers) {
			EXPECT_EQ(p->bit_size, c.ptr.bits);
			EXPECT_EQ(p->ctype.alignment, c.ptr.align);
		}
	}
}

TEST_F(Ctype, TypesWithoutSizeHaveSizeMinusOneAndNoAlignment)
{
	init_ctype();
	// The const and volatile void nodes are included to show that a node copies its base's missing
	// size.
	for (symbol *t : { &void_ctype, &type_ctype, &incomplete_ctype, &auto_type_ctype, &bad_ctype,
	                   &const_void_ctype, &volatile_void_ctype }) {
		EXPECT_EQ(t->bit_size, -1);
		EXPECT_EQ(t->ctype.alignment, 0u);
	}
}

// An unknown size counts as the largest unsigned value, so the largest
// alignment is kept whole.
TEST_F(Ctype, NegativeSizeKeepsTheLargestAlignment)
{
	bits_in_long = -1;
	max_int_alignment = 8;
	init_ctype();
	// All three long variants share bits_in_long, so all carry the -1 and keep max_int_alignment
	// 8.
	for (symbol *t : { &long_ctype, &slong_ctype, &ulong_ctype }) {
		EXPECT_EQ(t->bit_size, -1);
		EXPECT_EQ(t->ctype.alignment, 8u);
	}
}

TEST_F(Ctype, NodeRowsTakeRankSizeAndAlignmentOfTheirBase)
{
	// 32 bits is 2 chars of 16 bits, so the base bool gets alignment 2, and the volatile node must
	// copy both values.
	bits_in_bool = 32;   // 2 chars of 16 bits
	bits_in_char = 16;
	init_ctype();
	EXPECT_EQ(volatile_bool_ctype.bit_size, 32);
	EXPECT_EQ(volatile_bool_ctype.ctype.alignment, 2u);
	EXPECT_EQ(symbol_rank(&volatile_bool_ctype), -3);
	// const char has its own size and alignment columns, the char ones.
	EXPECT_EQ(const_char_ctype.bit_size, 16);
	EXPECT_EQ(const_char_ctype.ctype.alignment, 1u);
	EXPECT_EQ(symbol_rank(&const_char_ctype), -2);
}

TEST_F(Ctype, PlainCharSignednessFollowsFunsignedChar)
{
	// Run twice in a row so that a signed char after an unsigned one shows
	// that init_ctype starts every type afresh.
	for (int unsigned_char : { 1, 0 }) {
		SCOPED_TRACE(unsigned_char);
		// The values 1 and then 0 are run in that order. The const char node must keep pointing at
		// char_ctype whichever signedness it gets.
		funsigned_char = unsigned_char;
		init_ctype();
		EXPECT_EQ(char_ctype.ctype.modifiers, unsigned_char ? UNSIGNED : SIGNED);
		EXPECT_EQ(schar_ctype.ctype.modifiers, EXPLICIT);
		EXPECT_EQ(uchar_ctype.ctype.modifiers, UNSIGNED);
		EXPECT_EQ(const_char_ctype.ctype.base_type, &char_ctype);
	}
}

TEST_F(Ctype, PointerSizedAliasesDefaultToSsizeAndSize)
{
	struct row {
		const char *name;
		symbol *ptrdiff, *intptr, *uintptr;   // preset values, null: unset
		symbol *want_ptrdiff, *want_intptr, *want_uintptr;
	} const rows[] = {
		{ "unset", nullptr, nullptr, nullptr, &int_ctype, &int_ctype, &uint_ctype },
		{ "preset", &long_ctype, &llong_ctype, &ullong_ctype, &long_ctype, &llong_ctype, &ullong_ctype },
		{ "only ptrdiff preset", &short_ctype, nullptr, nullptr, &short_ctype, &int_ctype, &uint_ctype },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		// These are set after the reset so that the defaults come out as int and unsigned int. The
		// rows can then tell defaults from presets.
		size_t_ctype = &uint_ctype;
		ssize_t_ctype = &int_ctype;
		ptrdiff_ctype = r.ptrdiff;
		intptr_ctype = r.intptr;
		uintptr_ctype = r.uintptr;
		init_ctype();
		// ptrdiff_t and intptr_t fall back to ssize_t's type, and uintptr_t falls back to
		// size_t's. A preset value is kept even when the others fall back, as the third row shows.
		EXPECT_EQ(ptrdiff_ctype, r.want_ptrdiff);
		EXPECT_EQ(intptr_ctype, r.want_intptr);
		EXPECT_EQ(uintptr_ctype, r.want_uintptr);
	}
}

TEST_F(Ctype, AliasPointerTypesPointAtTheAliases)
{
	// No reset here, so the other aliases stay as the fixture left them.
	size_t_ctype = &uint_ctype;
	ssize_t_ctype = &sint_ctype;
	intmax_ctype = &llong_ctype;
	init_ctype();
	EXPECT_EQ(size_t_pointer_ctype.ctype.base_type, &uint_ctype);
	EXPECT_EQ(intmax_pointer_ctype.ctype.base_type, &llong_ctype);
	// ptrdiff_t is not set here, so ptrdiff_pointer_ctype expects ssize_t's type.
	EXPECT_EQ(ptrdiff_pointer_ctype.ctype.base_type, &sint_ctype);
}

TEST_F(Ctype, ConstWcharFollowsWchar)
{
	struct row {
		const char *name;
		symbol *wchar;
		int bits;
		unsigned align;
		int rank;
	} const rows[] = {
		{ "unsigned short", &ushort_ctype, 16, 2, -1 },
		{ "long",           &long_ctype,   64, 8,  1 },
		{ "unsigned int",   &uint_ctype,   32, 4,  0 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		// Only wchar_ctype changes per row. The const node and its pointer must be rebuilt from it
		// by init_ctype.
		wchar_ctype = r.wchar;
		init_ctype();
		EXPECT_EQ(const_wchar_ctype.type, SYM_NODE);
		EXPECT_EQ(const_wchar_ctype.ctype.modifiers, MOD_CONST);
		EXPECT_EQ(const_wchar_ctype.ctype.base_type, r.wchar);
		// Size, alignment and rank all come from the chosen base. With unsigned short, for
		// example, that gives 16 bits, alignment 2 and rank -1.
		EXPECT_EQ(const_wchar_ctype.bit_size, r.bits);
		EXPECT_EQ(const_wchar_ctype.ctype.alignment, r.align);
		EXPECT_EQ(symbol_rank(&const_wchar_ctype), r.rank);
		EXPECT_EQ(const_wchar_pointer_ctype.ctype.base_type, &const_wchar_ctype);
	}
}

} // namespace
