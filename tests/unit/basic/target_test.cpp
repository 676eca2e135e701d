// Target selection: the names of --arch= and --os=, target_config and
// target_init, the six built-in descriptions and their hooks, and the type
// sizes and aliases each target and data model ends up with. The x86-64 and
// i386 Linux values agree with gcc -m64 and -m32 (sizeof, _Alignof and the
// __SIZE_TYPE__ family), except that __int128 is aligned to
// max_int_alignment (8) where gcc aligns it to 16.
#include <string>

#include "target_state.h"
#include "driver/driver.h"

namespace {

// Adds nothing of its own to TargetStateTest; the tests use its reset_target_state and
// select_target helpers.
struct Target : TargetStateTest {};

// No data model uses this value; passing it leaves arch_m64 as the machine's record set it.
enum : int { MODEL_OF_RECORD = -1 };

// A driver run on `machine` with -m<model> (unless MODEL_OF_RECORD) and
// --os=<os>.
void run_target(int machine, int model, int os = OS_LINUX)
{
	// The model and os are set in the options step, so they override the record: x86_64 with -m32
	// ends on target_i386.
	select_target_with(machine, [&] {
		if (model != MODEL_OF_RECORD)
			arch_m64 = model;
		arch_os = os;
	});
}

TEST_F(Target, StartOfRunValues)
{
// TARGET_STATE expands the check once per state variable, so a variable added to that list is
// checked here with no change to this test.
#define CHECK_START(name, value) EXPECT_EQ(start_of_run_state.name, value) << #name;
	TARGET_STATE(CHECK_START)
#undef CHECK_START
	EXPECT_EQ(target_default.machine, MACH_UNKNOWN);
	// target_default is the fallback record: unknown machine, LP64, little-endian, signed char, no
	// int128, and no types or hooks of its own.
	EXPECT_EQ(target_default.data_model, DATA_MODEL_LP64);
	EXPECT_FALSE(target_default.big_endian || target_default.unsigned_char ||
	             target_default.size_t_long || target_default.has_int128);
	EXPECT_EQ(target_default.wchar, nullptr);
	EXPECT_EQ(target_default.long_double_bits, 0);
	EXPECT_EQ(target_default.sibling_64, nullptr);
	EXPECT_EQ(target_default.init, nullptr);
}

// --- Type sizes of every target and data model ------------------------------

struct bits_align {
	int bits;
	unsigned align;
};

struct size_row {
	const char *name;
	int machine;
	int model;
	const target_desc *record;   // the record target_init settles on
	int big_endian, unsigned_char, int128;
	bits_align bool_, char_, short_, int_, long_, llong, int128_, flt, dbl, ldbl, f32, f32x, f64, f64x,
		f128, ptr;
};

// Worked examples: on i386, long long is 64 bits (8 bytes), but the 32-bit model's largest integer
// alignment is 4, so {64,4}; on x86_64, __int128 is 16 bytes with alignment min(8, 16) = 8. Rows
// that name one machine may settle on another machine's record.
TEST_F(Target, TypeSizesOfEachTargetAndDataModel)
{
	// The rows below are worked out from the type-size defaults, the data
	// model and the record: alignment = min(largest alignment, bytes).
	// name              machine        model              record          BE UC 128
	//   bool   char   short   int     long    llong   int128   float   double  ldouble  f32     f32x    f64     f64x     f128      pointer
	const size_row rows[] = {
		{ "arm",            MACH_ARM,    MODEL_OF_RECORD, &target_arm,    0, 1, 0,
		  {1,1}, {8,1}, {16,2}, {32,4}, {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4}, {64,8}, {64,8}, {64,8},   {128,16}, {32,4} },
		{ "arm -m64",       MACH_ARM,    DATA_MODEL_LP64, &target_arm,    0, 1, 0,
		  {1,1}, {8,1}, {16,2}, {32,4}, {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {64,8},   {32,4}, {64,8}, {64,8}, {64,8},   {128,16}, {64,8} },
		{ "arm64",          MACH_ARM64,  MODEL_OF_RECORD, &target_arm64,  0, 1, 1,
		  {1,1}, {8,1}, {16,2}, {32,4}, {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {32,4}, {64,8}, {64,8}, {128,16}, {128,16}, {64,8} },
		{ "arm64 -m32",     MACH_ARM64,  DATA_MODEL_32,   &target_arm64,  0, 1, 1,
		  {1,1}, {8,1}, {16,2}, {32,4}, {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {128,16}, {32,4}, {64,8}, {64,8}, {128,16}, {128,16}, {32,4} },
		{ "bfin",           MACH_BFIN,   MODEL_OF_RECORD, &target_bfin,   0, 0, 0,
		  {1,1}, {8,1}, {16,2}, {32,4}, {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {128,16}, {32,4}, {64,8}, {64,8}, {128,16}, {128,16}, {32,4} },
		{ "i386",           MACH_I386,   MODEL_OF_RECORD, &target_i386,   0, 0, 0,
		  {1,1}, {8,1}, {16,2}, {32,4}, {32,4}, {64,4}, {128,4}, {32,4}, {64,4}, {96,4},   {32,4}, {64,4}, {64,4}, {96,4},   {128,16}, {32,4} },
		{ "i386 -m64",      MACH_I386,   DATA_MODEL_LP64, &target_x86_64, 0, 0, 1,
		  {1,1}, {8,1}, {16,2}, {32,4}, {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {32,4}, {64,8}, {64,8}, {128,16}, {128,16}, {64,8} },
		{ "x86_64",         MACH_X86_64, MODEL_OF_RECORD, &target_x86_64, 0, 0, 1,
		  {1,1}, {8,1}, {16,2}, {32,4}, {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {32,4}, {64,8}, {64,8}, {128,16}, {128,16}, {64,8} },
		{ "x86_64 -m32",    MACH_X86_64, DATA_MODEL_32,   &target_i386,   0, 0, 0,
		  {1,1}, {8,1}, {16,2}, {32,4}, {32,4}, {64,4}, {128,4}, {32,4}, {64,4}, {96,4},   {32,4}, {64,4}, {64,4}, {96,4},   {128,16}, {32,4} },
		{ "x86_64 -mx32",   MACH_X86_64, DATA_MODEL_X32,  &target_x32,    0, 0, 1,
		  {1,1}, {8,1}, {16,2}, {32,4}, {32,4}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {32,4}, {64,8}, {64,8}, {128,16}, {128,16}, {32,4} },
		{ "x86_64 LLP64",   MACH_X86_64, DATA_MODEL_LLP64, &target_x86_64, 0, 0, 1,
		  {1,1}, {8,1}, {16,2}, {32,4}, {32,4}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {32,4}, {64,8}, {64,8}, {128,16}, {128,16}, {64,8} },
	};
	for (const size_row &r : rows) {
		SCOPED_TRACE(r.name);
		// Every value checked is a global, so each row starts from a reset to drop what the row
		// before it set.
		reset_target_state();
		run_target(r.machine, r.model);
		// Compared by address: x86_64 -m32 settles on target_i386 and i386 -m64 on target_x86_64,
		// so the data model can move a run onto another machine's record.
		EXPECT_EQ(arch_target, r.record);
		EXPECT_EQ(arch_big_endian, r.big_endian);
		EXPECT_EQ(funsigned_char, r.unsigned_char);
		// char_ctype carries exactly one of the two signedness modifiers, and it matches
		// funsigned_char.
		EXPECT_EQ(char_ctype.ctype.modifiers & (MOD_SIGNED | MOD_UNSIGNED),
		          r.unsigned_char ? MOD_UNSIGNED : MOD_SIGNED);
		// has_int128 is read from the settled record, so x86_64 -mx32 has it while x86_64 -m32, on
		// target_i386, does not.
		EXPECT_EQ(arch_target->has_int128, r.int128);
		struct {
			const char *name;
			symbol *type;
			bits_align want;
		} const types[] = {
			{ "_Bool", &bool_ctype, r.bool_ },       { "char", &char_ctype, r.char_ },
			{ "unsigned char", &uchar_ctype, r.char_ }, { "short", &short_ctype, r.short_ },
			{ "int", &int_ctype, r.int_ },           { "long", &long_ctype, r.long_ },
			{ "unsigned long", &ulong_ctype, r.long_ }, { "long long", &llong_ctype, r.llong },
			{ "__int128", &int128_ctype, r.int128_ }, { "float", &float_ctype, r.flt },
			{ "double", &double_ctype, r.dbl },       { "long double", &ldouble_ctype, r.ldbl },
			{ "_Float32", &float32_ctype, r.f32 },   { "_Float32x", &float32x_ctype, r.f32x },
			{ "_Float64", &float64_ctype, r.f64 },   { "_Float64x", &float64x_ctype, r.f64x },
			{ "_Float128", &float128_ctype, r.f128 }, { "void *", &ptr_ctype, r.ptr },
			{ "char *", &string_ctype, r.ptr },      { "const wchar_t *", &const_wchar_pointer_ctype, r.ptr },
		};
		for (const auto &t : types) {
			EXPECT_EQ(t.type->bit_size, t.want.bits) << t.name;
			EXPECT_EQ(t.type->ctype.alignment, t.want.align) << t.name;
		}
		// The type-size variables that no target changes.
		EXPECT_EQ(bits_in_enum, 32);
		EXPECT_EQ(enum_alignment, 4);
		EXPECT_EQ(max_alignment, 16);
	}
}

// --- Type aliases per target, data model and operating system ----------------

struct alias_row {
	const char *name;
	int machine;
	int model;
	int os;
	symbol *size_t_, *ssize_t_, *ptrdiff, *intptr, *uintptr, *intmax, *uintmax, *int64, *uint64,
		*int32, *uint32, *wchar, *wint, *fast8, *ufast8, *fast16, *ufast16, *fast32, *ufast32,
		*fast64, *ufast64, *sig_atomic;
};

TEST_F(Target, TypeAliasesOfEachTargetAndOperatingSystem)
{
	// Single letters name the integer ctypes so that each row fits on two lines; R keeps the
	// record's own model.
	symbol *const I = &int_ctype, *const U = &uint_ctype, *const L = &long_ctype,
		      *const UL = &ulong_ctype, *const LL = &llong_ctype, *const ULL = &ullong_ctype,
		      *const SC = &schar_ctype, *const UC = &uchar_ctype, *const S = &short_ctype,
		      *const US = &ushort_ctype;
	const int R = MODEL_OF_RECORD;
	// name                     machine       model             os
	//   size_t ssize_t ptrdiff intptr uintptr intmax uintmax int64 uint64 int32 uint32
	//   wchar wint fast8 ufast8 fast16 ufast16 fast32 ufast32 fast64 ufast64 sig_atomic
	const alias_row rows[] = {
		{ "arm linux",            MACH_ARM,    R, OS_LINUX,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  U,  U, SC, UC, I, U,  I, U, LL, ULL, I },
		{ "arm none",             MACH_ARM,    R, OS_NONE,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, L, UL, U,  U, I,  U,  I, U,  I, U, LL, ULL, I },
		{ "arm64 linux",          MACH_ARM64,  R, OS_LINUX,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  U,  U, SC, UC, L, UL, L, UL, L, UL, I },
		{ "arm64 -m32",           MACH_ARM64,  DATA_MODEL_32, OS_LINUX,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  U,  U, SC, UC, L, UL, L, UL, LL, ULL, I },
		{ "bfin linux",           MACH_BFIN,   R, OS_LINUX,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  I,  U, SC, UC, L, UL, L, UL, LL, ULL, I },
		{ "i386 linux",           MACH_I386,   R, OS_LINUX,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  L,  U, SC, UC, I, U,  I, U, LL, ULL, I },
		{ "i386 openbsd",         MACH_I386,   R, OS_OPENBSD,
		  UL, L,  L,  L,  UL, LL, ULL, LL, ULL, I, U,  I,  I, SC, UC, S, US, I, U, LL, ULL, I },
		{ "i386 freebsd",         MACH_I386,   R, OS_FREEBSD,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  L,  I, SC, UC, I, U,  I, U, LL, ULL, I },
		{ "i386 cygwin",          MACH_I386,   R, OS_CYGWIN,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  US, U, SC, UC, I, U,  I, U, LL, ULL, I },
		{ "x86_64 linux",         MACH_X86_64, R, OS_LINUX,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  I,  U, SC, UC, L, UL, L, UL, L, UL, I },
		{ "x86_64 sunos",         MACH_X86_64, R, OS_SUNOS,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  I,  U, SC, UC, L, UL, L, UL, L, UL, I },
		{ "x86_64 none",          MACH_X86_64, R, OS_NONE,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  I,  U, SC, UC, L, UL, L, UL, L, UL, I },
		{ "x86_64 unix",          MACH_X86_64, R, OS_UNIX,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  I,  U, SC, UC, L, UL, L, UL, L, UL, I },
		{ "x86_64 cygwin",        MACH_X86_64, R, OS_CYGWIN,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  US, U, SC, UC, L, UL, L, UL, L, UL, I },
		{ "x86_64 darwin",        MACH_X86_64, R, OS_DARWIN,
		  UL, L,  L,  L,  UL, L,  UL,  LL, ULL, I, U,  I,  I, SC, UC, S, US, I, U, LL, ULL, I },
		{ "x86_64 freebsd",       MACH_X86_64, R, OS_FREEBSD,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  I,  I, SC, UC, S, US, I, U, L, UL, I },
		{ "x86_64 netbsd",        MACH_X86_64, R, OS_NETBSD,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  I,  I, I,  U,  I, U,  I, U, L, UL, I },
		{ "x86_64 openbsd",       MACH_X86_64, R, OS_OPENBSD,
		  UL, L,  L,  L,  UL, LL, ULL, LL, ULL, I, U,  I,  I, SC, UC, S, US, I, U, L, UL, I },
		{ "x86_64 -m32 linux",    MACH_X86_64, DATA_MODEL_32, OS_LINUX,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  L,  U, SC, UC, I, U,  I, U, LL, ULL, I },
		// The i386 hook runs, not the x86-64 one, so darwin changes nothing.
		{ "x86_64 -m32 darwin",   MACH_X86_64, DATA_MODEL_32, OS_DARWIN,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  L,  U, SC, UC, I, U,  I, U, LL, ULL, I },
		{ "x86_64 -mx32 linux",   MACH_X86_64, DATA_MODEL_X32, OS_LINUX,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  L,  U, SC, UC, I, U,  I, U, LL, ULL, I },
		{ "x86_64 -mx32 freebsd", MACH_X86_64, DATA_MODEL_X32, OS_FREEBSD,
		  U,  I,  I,  I,  U,  LL, ULL, LL, ULL, I, U,  L,  I, SC, UC, I, U,  I, U, LL, ULL, I },
		{ "x86_64 -mx32 openbsd", MACH_X86_64, DATA_MODEL_X32, OS_OPENBSD,
		  UL, L,  L,  L,  UL, LL, ULL, LL, ULL, I, U,  L,  I, SC, UC, I, U,  I, U, LL, ULL, I },
		{ "x86_64 LLP64 linux",   MACH_X86_64, DATA_MODEL_LLP64, OS_LINUX,
		  ULL, LL, LL, LL, ULL, LL, ULL, LL, ULL, I, U, I,  U, SC, UC, L, UL, L, UL, LL, ULL, I },
		{ "i386 -m64 linux",      MACH_I386,   DATA_MODEL_LP64, OS_LINUX,
		  UL, L,  L,  L,  UL, L,  UL,  L,  UL,  I, U,  I,  U, SC, UC, L, UL, L, UL, L, UL, I },
	};
	// Reading the rows: x86_64 darwin has int64_t as long long where linux uses long; LLP64 widens
	// size_t to unsigned long long because long stays at 32 bits; cygwin makes wchar_t unsigned
	// short on i386 and x86_64 alike.
	for (const alias_row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		run_target(r.machine, r.model, r.os);
		struct {
			const char *name;
			symbol *got, *want;
		} const aliases[] = {
			{ "size_t", size_t_ctype, r.size_t_ },   { "ssize_t", ssize_t_ctype, r.ssize_t_ },
			{ "ptrdiff_t", ptrdiff_ctype, r.ptrdiff }, { "intptr_t", intptr_ctype, r.intptr },
			{ "uintptr_t", uintptr_ctype, r.uintptr }, { "intmax_t", intmax_ctype, r.intmax },
			{ "uintmax_t", uintmax_ctype, r.uintmax }, { "int64_t", int64_ctype, r.int64 },
			{ "uint64_t", uint64_ctype, r.uint64 },   { "int32_t", int32_ctype, r.int32 },
			{ "uint32_t", uint32_ctype, r.uint32 },   { "wchar_t", wchar_ctype, r.wchar },
			{ "wint_t", wint_ctype, r.wint },         { "int_fast8_t", fast8_ctype, r.fast8 },
			{ "uint_fast8_t", ufast8_ctype, r.ufast8 }, { "int_fast16_t", fast16_ctype, r.fast16 },
			{ "uint_fast16_t", ufast16_ctype, r.ufast16 }, { "int_fast32_t", fast32_ctype, r.fast32 },
			{ "uint_fast32_t", ufast32_ctype, r.ufast32 }, { "int_fast64_t", fast64_ctype, r.fast64 },
			{ "uint_fast64_t", ufast64_ctype, r.ufast64 }, { "sig_atomic_t", sig_atomic_ctype, r.sig_atomic },
		};
		// The comparison is by address, so the alias must be that exact ctype, not just one of the
		// same width.
		for (const auto &a : aliases)
			EXPECT_EQ(a.got, a.want) << a.name;
		// The pointer ctypes are built on the chosen aliases, so their base types follow the same
		// row.
		EXPECT_EQ(size_t_pointer_ctype.ctype.base_type, r.size_t_);
		EXPECT_EQ(intmax_pointer_ctype.ctype.base_type, r.intmax);
		EXPECT_EQ(ptrdiff_pointer_ctype.ctype.base_type, r.ptrdiff);
		EXPECT_EQ(const_wchar_ctype.ctype.base_type, r.wchar);
	}
}

// With no options the target is 64-bit ARM on Linux.
TEST_F(Target, DefaultTargetIsArm64Linux)
{
	select_target_plain(MACH_ARM64);
	EXPECT_EQ(arch_target, &target_arm64);
	EXPECT_EQ(arch_m64, DATA_MODEL_LP64);
	EXPECT_EQ(arch_big_endian, 0);
	EXPECT_EQ(arch_os, OS_LINUX);
	EXPECT_EQ(bits_in_long, 64);
	EXPECT_EQ(size_t_ctype, &ulong_ctype);
	EXPECT_EQ(wchar_ctype, &uint_ctype);
	EXPECT_EQ(funsigned_char, 1);
	// char is unsigned on arm64, so MOD_UNSIGNED is the only signedness modifier char_ctype
	// carries.
	EXPECT_EQ(char_ctype.ctype.modifiers, MOD_UNSIGNED);
	// The small code model is in place even though none was given;
	// Arm64DefaultsToTheSmallCodeModel covers that rule.
	EXPECT_EQ(arch_cmodel, CMODEL_SMALL);
}

// --- Architecture and OS names ----------------------------------------------

TEST_F(Target, ArchitectureNamesGiveTheirMachine)
{
	struct row {
		const char *name;
		int machine;
	} const rows[] = {
		// Every row name on its own.
		{ "alpha", MACH_ALPHA }, { "aarch64", MACH_ARM64 }, { "arm64", MACH_ARM64 }, { "arm", MACH_ARM },
		{ "bfin", MACH_BFIN }, { "h8300", MACH_H8300 }, { "i386", MACH_I386 }, { "m68k", MACH_M68K },
		{ "microblaze", MACH_MICROBLAZE }, { "mips", MACH_MIPS32 }, { "nds32", MACH_NDS32 },
		{ "nios2", MACH_NIOS2 }, { "openrisc", MACH_OPENRISC }, { "powerpc", MACH_PPC32 },
		{ "ppc", MACH_PPC32 }, { "riscv", MACH_RISCV32 }, { "s390x", MACH_S390X }, { "s390", MACH_S390 },
		{ "sparc", MACH_SPARC32 }, { "x86_64", MACH_X86_64 }, { "x86-64", MACH_X86_64 },
		{ "x86", MACH_X86_64 }, { "sh", MACH_SH }, { "xtensa", MACH_XTENSA },
		// Width suffixes of the rows that take one.
		{ "mips32", MACH_MIPS32 }, { "mips64", MACH_MIPS64 }, { "powerpc32", MACH_PPC32 },
		{ "powerpc64", MACH_PPC64 }, { "ppc32", MACH_PPC32 }, { "ppc64", MACH_PPC64 },
		{ "riscv32", MACH_RISCV32 }, { "riscv64", MACH_RISCV64 }, { "sparc32", MACH_SPARC32 },
		{ "sparc64", MACH_SPARC64 },
		// No row is a prefix of these.
		{ "i686", MACH_UNKNOWN }, { "foo", MACH_UNKNOWN }, { "", MACH_UNKNOWN }, { "x8", MACH_UNKNOWN },
		{ "amd64", MACH_UNKNOWN }, { "ARM", MACH_UNKNOWN }, { "aarch", MACH_UNKNOWN },
		{ "mip", MACH_UNKNOWN }, { "s39", MACH_UNKNOWN },
	};
	// parse_arch_name gives MACH_UNKNOWN for names that no row begins, and exits for names that a
	// row begins but whose rest is not an accepted width. "x86" and "x86-64" both reach
	// MACH_X86_64, and case matters, so "ARM" is unknown.
	for (const row &r : rows)
		EXPECT_EQ(parse_arch_name(r.name), r.machine) << r.name;
}

TEST_F(Target, UnknownArchitectureChangesNothing)
{
	// The 32-bit model is set inside the options step, and the unrecognised name leads to no
	// target_config to reset it, so x86_64 ends on target_i386 with 32-bit pointers.
	select_target_with(MACH_X86_64, [] {
		arch_m64 = DATA_MODEL_32;
		// What --arch=foo does: the name is not recognised, so no target_config.
		if (parse_arch_name("foo") != MACH_UNKNOWN)
			ADD_FAILURE() << "foo was recognised";
	});
	EXPECT_EQ(arch_target, &target_i386);
	EXPECT_EQ(bits_in_pointer, 32);
}

TEST_F(Target, ArchitectureSuffixNotAllowedIsFatal)
{
	// A row is a prefix of each of these, but the rest is not a width it takes.
	for (const char *name : { "armv7", "arm64x", "arm32", "aarch6432", "i38664", "x86_64x", "x86_32", "x8664", "alpha64",
	                          "s390xx", "sh4", "mips16", "mips6464", "riscv128", "ppc64le", "sparcv9" }) {
		std::string message = std::string("invalid architecture: ") + name;
		// EXPECT_EXIT runs each name in a child process; the anchors require the message to be the
		// whole of stderr.
		EXPECT_EXIT(parse_arch_name(name), testing::ExitedWithCode(1), "^" + message + "\n$") << name;
	}
}

TEST_F(Target, OsNamesSetArchOs)
{
	struct row {
		const char *name;
		int os;
	} const rows[] = {
		{ "cygwin", OS_CYGWIN }, { "darwin", OS_DARWIN }, { "freebsd", OS_FREEBSD }, { "linux", OS_LINUX },
		{ "native", OS_LINUX },  { "netbsd", OS_NETBSD }, { "none", OS_NONE },       { "openbsd", OS_OPENBSD },
		{ "sunos", OS_SUNOS },   { "unix", OS_UNIX },
	};
	for (const row &r : rows) {
		// Cleared first, so each row shows the value parse_os_name wrote and not one left by the
		// row before.
		arch_os = 0;
		parse_os_name(r.name);
		EXPECT_EQ(arch_os, r.os) << r.name;
	}
}

TEST_F(Target, UnknownOsIsFatal)
{
	// Names compare whole and case matters.
	for (const char *name : { "windows", "Linux", "", "linux2", "lin", "native " }) {
		std::string message = std::string("invalid os: ") + name;
		EXPECT_EXIT(parse_os_name(name), testing::ExitedWithCode(1), "^" + message + "\n$") << name;
	}
}

// --- target_config -------------------------------------------------------------

TEST_F(Target, ConfigTakesModelEndiannessAndCharSignednessFromTheRecord)
{
	struct row {
		int machine;
		const target_desc *record;
		int model;
		int unsigned_char;
	} const rows[] = {
		{ MACH_ARM, &target_arm, DATA_MODEL_32, 1 },     { MACH_ARM64, &target_arm64, DATA_MODEL_LP64, 1 },
		{ MACH_I386, &target_i386, DATA_MODEL_32, 0 },   { MACH_X86_64, &target_x86_64, DATA_MODEL_LP64, 0 },
		{ MACH_BFIN, &target_bfin, DATA_MODEL_32, 0 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.machine);
		// Leftovers of earlier options, which the record overrides.
		arch_m64 = DATA_MODEL_LLP64;
		arch_big_endian = 1;
		funsigned_char = !r.unsigned_char;
		target_config(r.machine);
		EXPECT_EQ(arch_target, r.record);
		// target_config also leaves the record in targets at the machine's index.
		EXPECT_EQ(targets[r.machine], r.record);
		EXPECT_EQ(arch_m64, r.model);
		EXPECT_EQ(arch_big_endian, 0);
		EXPECT_EQ(funsigned_char, r.unsigned_char);
	}
}

// Until start-up has entered a machine's description its slot is empty,
// and selecting the machine is fatal, naming it.
TEST_F(Target, MachineWithoutDescriptionIsFatal)
{
	struct row {
		int machine;
		const char *name;
	} const rows[] = {
		{ MACH_ARM, "arm" },         { MACH_ARM64, "arm64" },     { MACH_I386, "i386" },
		{ MACH_X86_64, "x86_64" },   { MACH_MIPS32, "mips32" },   { MACH_MIPS64, "mips64" },
		{ MACH_PPC32, "ppc32" },     { MACH_PPC64, "ppc64" },     { MACH_RISCV32, "riscv32" },
		{ MACH_RISCV64, "riscv64" }, { MACH_SPARC32, "sparc32" }, { MACH_SPARC64, "sparc64" },
		{ MACH_S390, "s390" },       { MACH_S390X, "s390x" },     { MACH_ALPHA, "alpha" },
		{ MACH_BFIN, "bfin" },       { MACH_H8300, "h8300" },     { MACH_M68K, "m68k" },
		{ MACH_MICROBLAZE, "microblaze" }, { MACH_NDS32, "nds32" }, { MACH_NIOS2, "nios2" },
		{ MACH_OPENRISC, "openrisc" }, { MACH_SH, "sh" },         { MACH_XTENSA, "xtensa" },
	};
	// Ties the row count to MACHINE_COUNT, so adding a machine breaks the build here until it has
	// a row.
	static_assert(std::size(rows) == MACHINE_COUNT);
	for (const row &r : rows) {
		// The slot is emptied in the child process of the death test only.
		EXPECT_EXIT((targets[r.machine] = nullptr, target_config(r.machine)), testing::ExitedWithCode(1),
		            std::string("^unsupported architecture: ") + r.name + "\n$");
		// Back in the parent the slot is still filled, so the death test left the shared table
		// alone.
		EXPECT_NE(targets[r.machine], nullptr) << r.name;
	}
}

TEST_F(Target, TargetsTableHoldsEachRecordAtItsMachine)
{
	// Counts the filled slots; each must name its own index as its machine, so targets[m] always
	// gives machine m's record.
	int present = 0;
	for (int m = 0; m < MACHINE_COUNT; m++) {
		if (!targets[m])
			continue;
		present++;
		EXPECT_EQ(targets[m]->machine, m);
	}
	// Every machine has its description.
	EXPECT_EQ(present, MACHINE_COUNT);
	// x32 is reached only as the x32 sibling of x86-64.
	for (const target_desc *t : targets)
		EXPECT_NE(t, &target_x32);
}

// The order of the options matters: --arch= resets what -m32, -mbig-endian
// and -f[un]signed-char set before it; after it, they override the record.
TEST_F(Target, ArchOptionResetsWhatCameBefore)
{
	// Each lambda plays the options in command-line order inside an arm64 run's options step.
	// target_config rewrites the model, endianness and char signedness from the record, so
	// settings before it are lost and settings after it win; with two --arch options, the second
	// one's record decides.
	struct row {
		const char *name;
		void (*options)();
		const target_desc *record;
		int model, big_endian, unsigned_char;
	} const rows[] = {
		{ "-m32 --arch=x86_64",
		  [] { arch_m64 = DATA_MODEL_32; target_config(MACH_X86_64); },
		  &target_x86_64, DATA_MODEL_LP64, 0, 0 },
		{ "--arch=x86_64 -m32",
		  [] { target_config(MACH_X86_64); arch_m64 = DATA_MODEL_32; },
		  &target_i386, DATA_MODEL_32, 0, 0 },
		{ "-mbig-endian -funsigned-char --arch=i386",
		  [] { arch_big_endian = 1; funsigned_char = 1; target_config(MACH_I386); },
		  &target_i386, DATA_MODEL_32, 0, 0 },
		{ "--arch=i386 -mbig-endian -funsigned-char",
		  [] { target_config(MACH_I386); arch_big_endian = 1; funsigned_char = 1; },
		  &target_i386, DATA_MODEL_32, 1, 1 },
		{ "-fsigned-char --arch=arm",
		  [] { funsigned_char = 0; target_config(MACH_ARM); },
		  &target_arm, DATA_MODEL_32, 0, 1 },
		{ "--arch=arm -fsigned-char",
		  [] { target_config(MACH_ARM); funsigned_char = 0; },
		  &target_arm, DATA_MODEL_32, 0, 0 },
		{ "--arch=i386 --arch=arm64",
		  [] { target_config(MACH_I386); target_config(MACH_ARM64); },
		  &target_arm64, DATA_MODEL_LP64, 0, 1 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		select_target_with(MACH_ARM64, r.options);
		EXPECT_EQ(arch_target, r.record);
		EXPECT_EQ(arch_m64, r.model);
		EXPECT_EQ(arch_big_endian, r.big_endian);
		EXPECT_EQ(funsigned_char, r.unsigned_char);
		EXPECT_EQ(char_ctype.ctype.modifiers, r.unsigned_char ? MOD_UNSIGNED : MOD_SIGNED);
	}
}

// --- target_init ---------------------------------------------------------------

// A record made up for the test, with a sibling for every model.
struct sibling_records {
	// Zero-initialised records told apart only by address; with every size field zero, the sizes
	// checked come from the data model alone.
	target_desc from{}, for_32{}, for_x32{}, for_64{};
	sibling_records()
	{
		from.sibling_32 = &for_32;
		from.sibling_x32 = &for_x32;
		from.sibling_64 = &for_64;
	}
};

TEST_F(Target, EachDataModelPicksItsSibling)
{
	// static, because arch_target keeps pointing at these records after the test body returns.
	static const sibling_records made_up;
	struct row {
		int model;
		const target_desc *from, *record;
		int long_bits, pointer_bits, pointer_align, max_int_align;
	} const rows[] = {
		{ DATA_MODEL_32,    &made_up.from,   &made_up.for_32,     32, 32, 4, 4 },
		{ DATA_MODEL_X32,   &made_up.from,   &made_up.for_x32,    32, 32, 4, 8 },
		{ DATA_MODEL_LP64,  &made_up.from,   &made_up.for_64,     64, 64, 8, 8 },
		{ DATA_MODEL_LLP64, &made_up.from,   &made_up.for_64,     32, 64, 8, 8 },
		// Without the sibling the record stays.
		{ DATA_MODEL_32,    &target_default, &target_default,     32, 32, 4, 4 },
		{ DATA_MODEL_LP64,  &target_default, &target_default,     64, 64, 8, 8 },
		{ DATA_MODEL_X32,   &target_x32,     &target_x32,         32, 32, 4, 8 },
		// x32's own siblings.
		{ DATA_MODEL_32,    &target_x32,     &target_i386,        32, 32, 4, 4 },
		{ DATA_MODEL_LP64,  &target_x32,     &target_x86_64,      64, 64, 8, 8 },
	};
	// LLP64 also picks sibling_64 but keeps long at 32 bits with 64-bit pointers; x32 keeps 32-bit
	// pointers but has the 64-bit models' integer alignment of 8.
	for (const row &r : rows) {
		SCOPED_TRACE(r.model);
		reset_target_state();
		// Setting arch_target and arch_m64 directly skips target_config, which would replace both
		// from the machine's record.
		arch_target = r.from;
		arch_m64 = r.model;
		target_init();
		EXPECT_EQ(arch_target, r.record);
		EXPECT_EQ(bits_in_long, r.long_bits);
		EXPECT_EQ(bits_in_pointer, r.pointer_bits);
		EXPECT_EQ(pointer_alignment, r.pointer_align);
		EXPECT_EQ(max_int_alignment, r.max_int_align);
	}
}

// What the init hook saw when target_init called it.
struct hook_view {
	// A global because recording_init is a plain function pointer in the record and cannot capture
	// test state; calls adds up across runs.
	int calls;
	const target_desc *argument;
	symbol *wchar, *wint;
	int long_double_bits, max_fp_align, bits_in_long, fpic;
} seen;

// Snapshots what target_init has set up before the call, then writes size_t, ssize_t and wchar_t,
// so the test can see which later steps of target_init replace them.
void recording_init(const target_desc *target)
{
	seen = { seen.calls + 1, target, wchar_ctype, wint_ctype, bits_in_longdouble, max_fp_alignment,
		 bits_in_long, fpic };
	// Settings that target_init's later steps must override.
	size_t_ctype = &uint_ctype;
	ssize_t_ctype = &int_ctype;
	wchar_ctype = &long_ctype;
}

// A record whose chosen sibling sets every field that target_init reads.
struct recording_records {
	target_desc start{}, chosen{};
	recording_records()
	{
		// Only sibling_64 is filled, so a 64-bit data model is needed to reach chosen, as the
		// argument check confirms.
		start.sibling_64 = &chosen;
		// Each field differs from the defaults, so the hook's view proves target_init applied it
		// before the call.
		chosen.size_t_long = 1;
		chosen.wchar = &ushort_ctype;
		chosen.wint = &short_ctype;
		chosen.long_double_bits = 80;
		chosen.max_fp_align = 2;
		chosen.init = recording_init;
	}
};

TEST_F(Target, InitSequenceOfTheRecord)
{
	// static so the records outlive the test body, since arch_target keeps a pointer to start.
	static const recording_records recording;
	seen = {};
	arch_target = &recording.start;
	// With fpie at 2, the hook sees fpic 2, so the raise of the PIC level from the PIE level
	// happens before the hook runs.
	fpie = 2;
	fshort_wchar = 0;
	target_init();
	init_ctype();
	// The hook runs once, with the record that the data model chose, after
	// the record's own sizes and types and the PIC level are in place.
	EXPECT_EQ(seen.calls, 1);
	// The hook receives the record chosen by the data model, not start, which arch_target held
	// when target_init was called.
	EXPECT_EQ(seen.argument, &recording.chosen);
	EXPECT_EQ(seen.wchar, &ushort_ctype);
	EXPECT_EQ(seen.wint, &short_ctype);
	EXPECT_EQ(seen.long_double_bits, 80);
	EXPECT_EQ(seen.max_fp_align, 2);
	EXPECT_EQ(seen.bits_in_long, 64);
	EXPECT_EQ(seen.fpic, 2);
	// size_t_long comes after the hook.
	EXPECT_EQ(size_t_ctype, &ulong_ctype);
	EXPECT_EQ(ssize_t_ctype, &long_ctype);
	// wchar_t keeps the hook's long over the record's unsigned short, because without
	// -fshort-wchar nothing after the hook sets it.
	EXPECT_EQ(wchar_ctype, &long_ctype);
	EXPECT_EQ(ldouble_ctype.bit_size, 80);
	EXPECT_EQ(ldouble_ctype.ctype.alignment, 2u);

	// -fshort-wchar comes after the hook too.
	reset_target_state();
	arch_target = &recording.start;
	fshort_wchar = 1;
	target_init();
	// calls reaches 2, so the hook also ran on this second pass, before -fshort-wchar replaced its
	// long with unsigned short.
	EXPECT_EQ(seen.calls, 2);
	EXPECT_EQ(wchar_ctype, &ushort_ctype);
}

TEST_F(Target, PieLevelRaisesPicLevel)
{
	struct row {
		// fpic ends as the larger of fpic and fpie, and fpie is left as given: {1, 2} gives 2, {2,
		// 1} keeps 2, {0, 0} stays 0.
		int fpic, fpie, want_fpic;
	} const rows[] = {
		{ 0, 0, 0 }, { 0, 1, 1 }, { 0, 2, 2 }, { 1, 2, 2 }, { 1, 0, 1 }, { 2, 1, 2 }, { 2, 2, 2 },
	};
	for (const row &r : rows) {
		reset_target_state();
		select_target_with(MACH_X86_64, [&] {
			fpic = r.fpic;
			fpie = r.fpie;
		});
		EXPECT_EQ(fpic, r.want_fpic) << r.fpic << " " << r.fpie;
		EXPECT_EQ(fpie, r.fpie);
	}
}

TEST_F(Target, SizeLongMakesSizeTUnsignedLong)
{
	struct row {
		const char *name;
		int machine;
		int model;
		int long_bits;
	} const rows[] = {
		{ "i386", MACH_I386, MODEL_OF_RECORD, 32 },
		{ "bfin", MACH_BFIN, MODEL_OF_RECORD, 32 },
		{ "arm", MACH_ARM, MODEL_OF_RECORD, 32 },
		{ "x86_64 -mx32", MACH_X86_64, DATA_MODEL_X32, 32 },
		{ "x86_64 LLP64", MACH_X86_64, DATA_MODEL_LLP64, 32 },
		{ "x86_64", MACH_X86_64, MODEL_OF_RECORD, 64 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		select_target_with(r.machine, [&] {
			if (r.model != MODEL_OF_RECORD)
				arch_m64 = r.model;
			// arch_msize_long makes size_t and its relatives the long types, so their width
			// follows long: 32 bits on i386, bfin, arm, x32 and LLP64, and 64 bits on x86_64.
			arch_msize_long = 1;
		});
		EXPECT_EQ(size_t_ctype, &ulong_ctype);
		EXPECT_EQ(ssize_t_ctype, &long_ctype);
		EXPECT_EQ(ptrdiff_ctype, &long_ctype);
		EXPECT_EQ(uintptr_ctype, &ulong_ctype);
		EXPECT_EQ(size_t_ctype->bit_size, r.long_bits);
	}
}

TEST_F(Target, ShortWcharOverridesEveryRecord)
{
	struct row {
		const char *name;
		int machine, model, os;
	} const rows[] = {
		{ "arm", MACH_ARM, MODEL_OF_RECORD, OS_LINUX },
		{ "arm64", MACH_ARM64, MODEL_OF_RECORD, OS_LINUX },
		{ "bfin", MACH_BFIN, MODEL_OF_RECORD, OS_LINUX },
		{ "i386", MACH_I386, MODEL_OF_RECORD, OS_LINUX },
		{ "i386 openbsd", MACH_I386, MODEL_OF_RECORD, OS_OPENBSD },
		{ "x86_64", MACH_X86_64, MODEL_OF_RECORD, OS_LINUX },
		{ "x86_64 -mx32", MACH_X86_64, DATA_MODEL_X32, OS_LINUX },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		select_target_with(r.machine, [&] {
			if (r.model != MODEL_OF_RECORD)
				arch_m64 = r.model;
			arch_os = r.os;
			// -fshort-wchar wins even over the OS rules, such as i386 openbsd, whose wchar_t is
			// int otherwise; const_wchar_ctype is rebuilt on it with 16 bits and alignment 2.
			fshort_wchar = 1;
		});
		EXPECT_EQ(wchar_ctype, &ushort_ctype);
		EXPECT_EQ(const_wchar_ctype.ctype.base_type, &ushort_ctype);
		EXPECT_EQ(const_wchar_ctype.bit_size, 16);
		EXPECT_EQ(const_wchar_ctype.ctype.alignment, 2u);
	}
}

TEST_F(Target, Arm64DefaultsToTheSmallCodeModel)
{
	struct row {
		int machine;
		int given, want;
	} const rows[] = {
		{ MACH_ARM64, CMODEL_NONE, CMODEL_SMALL },   { MACH_ARM64, CMODEL_LARGE, CMODEL_LARGE },
		{ MACH_ARM64, CMODEL_TINY, CMODEL_TINY },    { MACH_ARM64, CMODEL_KERNEL, CMODEL_KERNEL },
		{ MACH_X86_64, CMODEL_NONE, CMODEL_NONE },   { MACH_ARM, CMODEL_NONE, CMODEL_NONE },
	};
	for (const row &r : rows) {
		reset_target_state();
		// Only arm64 turns an unset code model into the small one; an explicit model stays as
		// given, and other machines leave CMODEL_NONE unchanged.
		select_target_with(r.machine, [&] { arch_cmodel = r.given; });
		EXPECT_EQ(arch_cmodel, r.want) << r.machine << " " << r.given;
	}
}

// --- The records themselves ---------------------------------------------------

// Fields the built-in records leave at zero.
TEST_F(Target, RecordFieldsNotSetAreZero)
{
	// Covers the six built-in records, including target_x32, which no machine slot holds.
	for (const target_desc *t : { &target_arm, &target_arm64, &target_bfin, &target_i386,
	                              &target_x86_64, &target_x32 }) {
		SCOPED_TRACE(t->machine);
		EXPECT_FALSE(t->big_endian);
		EXPECT_FALSE(t->size_t_long);
		EXPECT_EQ(t->default_flags, 0u);
		EXPECT_EQ(t->wint, nullptr);
		EXPECT_EQ(t->parse_march, nullptr);
		EXPECT_EQ(t->asm_constraint_arch, nullptr);
	}
}

struct builtin_expect {
	const char *name;
	symbol *returns;
	symbol *argument;   // the one argument, or null
};

TEST_F(Target, BuiltinTablesFollowTheChosenRecord)
{
	// i386 and x86_64 expect the same single entry, bfin has three, and the x32, arm and arm64
	// records have no table.
	const builtin_expect x86[] = { { "__builtin_ia32_pause", &void_ctype, nullptr } };
	const builtin_expect bfin[] = {
		{ "__builtin_bfin_csync", &void_ctype, nullptr },
		{ "__builtin_bfin_ssync", &void_ctype, nullptr },
		{ "__builtin_bfin_norm_fr1x32", &int_ctype, &int_ctype },
	};
	struct row {
		const char *name;
		int machine, model;
		const builtin_expect *rows;
		size_t count;
	} const rows[] = {
		{ "x86_64", MACH_X86_64, MODEL_OF_RECORD, x86, std::size(x86) },
		{ "x86_64 -m32", MACH_X86_64, DATA_MODEL_32, x86, std::size(x86) },
		{ "i386", MACH_I386, MODEL_OF_RECORD, x86, std::size(x86) },
		{ "x86_64 -mx32", MACH_X86_64, DATA_MODEL_X32, nullptr, 0 },
		{ "bfin", MACH_BFIN, MODEL_OF_RECORD, bfin, std::size(bfin) },
		{ "arm", MACH_ARM, MODEL_OF_RECORD, nullptr, 0 },
		{ "arm64", MACH_ARM64, MODEL_OF_RECORD, nullptr, 0 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		run_target(r.machine, r.model);
		// The table ends at the first entry with a null name; ASSERT_LT stops the scan once it
		// passes the expected count, so an extra entry or a missing terminator never indexes past
		// the expectation array.
		const builtin_fn *table = arch_target->builtins;
		if (!r.rows) {
			EXPECT_EQ(table, nullptr);
			continue;
		}
		ASSERT_NE(table, nullptr);
		size_t n = 0;
		for (; table[n].name; n++) {
			ASSERT_LT(n, r.count);
			const builtin_expect &want = r.rows[n];
			EXPECT_STREQ(table[n].name, want.name);
			EXPECT_EQ(table[n].return_type, want.returns);
			EXPECT_EQ(table[n].variadic, 0);
			EXPECT_EQ(table[n].arg_types[0], want.argument);
			// A null second argument type shows that each entry takes at most one argument.
			EXPECT_EQ(table[n].arg_types[1], nullptr);
			EXPECT_EQ(table[n].hooks, nullptr);
		}
		EXPECT_EQ(n, r.count);
	}
}

} // namespace
