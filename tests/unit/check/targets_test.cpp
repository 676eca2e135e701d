// The descriptions of the architectures beyond arm, x86 and bfin: what
// target_config takes from each record, the type sizes and aliases each one
// ends up with (also through its sibling for the other data model), the
// builtin tables, the inline-assembly constraint hooks, the init hooks of
// riscv and sparc, and the riscv -march= parser.
#include <iterator>
#include <string>

#include "target_state.h"

namespace {

struct Targets : TargetStateTest {};

// Passed as the model to mean that no -m option was given: run_target and the riscv init case
// compare against it and then leave arch_m64 as the selected record set it.
enum : int { MODEL_OF_RECORD = -1 };

// One expected outcome of target_config for a machine: the record it must pick, and the data
// model, endianness and plain-char signedness copied from that record. The last two are 0 or 1 and
// are compared with the globals directly.
struct config_row {
	int machine;
	const target_desc *record;
	int model, big_endian, unsigned_char;
};

// target_config must overwrite these three globals from the record whatever they held before. The
// row table checks that for each of the 19 machines.
TEST_F(Targets, ConfigTakesModelEndiannessAndCharSignednessFromTheRecord)
{
	// machine            record              model            BE UC
	const config_row rows[] = {
		{ MACH_MIPS32,     &target_mips32,     DATA_MODEL_32,   1, 0 },
		{ MACH_MIPS64,     &target_mips64,     DATA_MODEL_LP64, 1, 0 },
		{ MACH_PPC32,      &target_ppc32,      DATA_MODEL_32,   1, 1 },
		{ MACH_PPC64,      &target_ppc64,      DATA_MODEL_LP64, 1, 1 },
		{ MACH_RISCV32,    &target_riscv32,    DATA_MODEL_32,   0, 1 },
		{ MACH_RISCV64,    &target_riscv64,    DATA_MODEL_LP64, 0, 1 },
		{ MACH_SPARC32,    &target_sparc32,    DATA_MODEL_32,   1, 0 },
		{ MACH_SPARC64,    &target_sparc64,    DATA_MODEL_LP64, 1, 0 },
		{ MACH_S390,       &target_s390,       DATA_MODEL_32,   1, 1 },
		{ MACH_S390X,      &target_s390x,      DATA_MODEL_LP64, 1, 1 },
		{ MACH_ALPHA,      &target_alpha,      DATA_MODEL_LP64, 0, 0 },
		{ MACH_H8300,      &target_h8300,      DATA_MODEL_32,   1, 0 },
		{ MACH_M68K,       &target_m68k,       DATA_MODEL_32,   1, 0 },
		{ MACH_MICROBLAZE, &target_microblaze, DATA_MODEL_32,   1, 0 },
		{ MACH_NDS32,      &target_nds32,      DATA_MODEL_32,   0, 0 },
		{ MACH_NIOS2,      &target_nios2,      DATA_MODEL_32,   0, 0 },
		{ MACH_OPENRISC,   &target_openrisc,   DATA_MODEL_32,   1, 0 },
		{ MACH_SH,         &target_sh,         DATA_MODEL_32,   0, 0 },
		{ MACH_XTENSA,     &target_xtensa,     DATA_MODEL_32,   1, 0 },
	};
	// Keeps the table at one row for each of the 19 machines covered; adding a machine means
	// adding a row and raising this count.
	static_assert(std::size(rows) == 19);
	for (const config_row &r : rows) {
		SCOPED_TRACE(r.machine);
		// Leftovers of earlier options, which the record overrides.
		arch_m64 = DATA_MODEL_LLP64;
		// Endianness and signedness start as the opposite of the expected values, so a global that
		// target_config left alone fails the row.
		arch_big_endian = !r.big_endian;
		funsigned_char = !r.unsigned_char;
		target_config(r.machine);
		EXPECT_EQ(arch_target, r.record);
		// The targets array is indexed by machine number and each record names its own machine, so
		// these checks tie the array, the record and the machine number together in both
		// directions.
		EXPECT_EQ(targets[r.machine], r.record);
		EXPECT_EQ(r.record->machine, r.machine);
		EXPECT_EQ(arch_m64, r.model);
		EXPECT_EQ(arch_big_endian, r.big_endian);
		EXPECT_EQ(funsigned_char, r.unsigned_char);
	}
}

// A driver run on `machine` with -m<model> (unless MODEL_OF_RECORD),
// --os=<os> and -funsigned-char when `unsigned_char` is 1.
void run_target(int machine, int model, int os = OS_LINUX, int unsigned_char = -1)
{
	// The lambda captures the arguments by reference. The model is applied only when it differs
	// from MODEL_OF_RECORD, and funsigned_char only when unsigned_char is not -1. So 0 stands for
	// -fsigned-char, and the default -1 keeps the record's choice.
	select_target_with(machine, [&] {
		if (model != MODEL_OF_RECORD)
			arch_m64 = model;
		arch_os = os;
		if (unsigned_char >= 0)
			funsigned_char = unsigned_char;
	});
}

// A size in bits and an alignment in bytes, checked against a type's bit_size and ctype.alignment.
struct bits_align {
	int bits;
	unsigned align;
};

struct size_row {
	const char *name;
	int machine, model, os;
	const target_desc *record;   // the record target_init settles on
	// The expected final funsigned_char and the expected has_int128 of the record in use. In the
	// table below, has_int128 is 1 on exactly the rows whose pointers are 64 bits.
	int unsigned_char, int128;
	bits_align long_, llong, int128_, flt, dbl, ldbl, ptr;
};

TEST_F(Targets, TypeSizesOfEachTargetAndDataModel)
{
	const int R = MODEL_OF_RECORD;
	// Worked out from the type-size defaults (long double 128 bits, largest
	// floating alignment 16), the data model (32: long and pointer 32 bits,
	// integers aligned to 4 at most) and the record's own sizes; an
	// alignment is min(largest alignment, bytes).
	// name                   machine          model            os
	//   record              UC 128  long    llong   int128   float   double  ldouble   pointer
	const size_row rows[] = {
		{ "riscv32",          MACH_RISCV32,    R, OS_LINUX,
		  &target_riscv32,    1, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {128,16}, {32,4} },
		{ "riscv64",          MACH_RISCV64,    R, OS_LINUX,
		  &target_riscv64,    1, 1,  {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {64,8} },
		{ "riscv64 -m32",     MACH_RISCV64,    DATA_MODEL_32, OS_LINUX,
		  &target_riscv32,    1, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {128,16}, {32,4} },
		{ "riscv32 -m64",     MACH_RISCV32,    DATA_MODEL_LP64, OS_LINUX,
		  &target_riscv64,    1, 1,  {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {64,8} },
		{ "sparc32",          MACH_SPARC32,    R, OS_LINUX,
		  &target_sparc32,    0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "sparc32 sunos",    MACH_SPARC32,    R, OS_SUNOS,
		  &target_sparc32,    0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {128,16}, {32,4} },
		{ "sparc64",          MACH_SPARC64,    R, OS_LINUX,
		  &target_sparc64,    0, 1,  {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {64,8} },
		{ "sparc64 -m32",     MACH_SPARC64,    DATA_MODEL_32, OS_LINUX,
		  &target_sparc32,    0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "ppc32",            MACH_PPC32,      R, OS_LINUX,
		  &target_ppc32,      1, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {128,16}, {32,4} },
		{ "ppc64",            MACH_PPC64,      R, OS_LINUX,
		  &target_ppc64,      1, 1,  {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {64,8} },
		{ "ppc64 -m32",       MACH_PPC64,      DATA_MODEL_32, OS_LINUX,
		  &target_ppc32,      1, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {128,16}, {32,4} },
		{ "mips32",           MACH_MIPS32,     R, OS_LINUX,
		  &target_mips32,     0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "mips64",           MACH_MIPS64,     R, OS_LINUX,
		  &target_mips64,     0, 1,  {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {64,8} },
		{ "mips32 -m64",      MACH_MIPS32,     DATA_MODEL_LP64, OS_LINUX,
		  &target_mips64,     0, 1,  {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {128,16}, {64,8} },
		{ "nios2",            MACH_NIOS2,      R, OS_LINUX,
		  &target_nios2,      0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "s390",             MACH_S390,       R, OS_LINUX,
		  &target_s390,       1, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "s390x",            MACH_S390X,      R, OS_LINUX,
		  &target_s390x,      1, 1,  {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {64,8},   {64,8} },
		{ "s390x -m32",       MACH_S390X,      DATA_MODEL_32, OS_LINUX,
		  &target_s390,       1, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "sh",               MACH_SH,         R, OS_LINUX,
		  &target_sh,         0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "nds32",            MACH_NDS32,      R, OS_LINUX,
		  &target_nds32,      0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "microblaze",       MACH_MICROBLAZE, R, OS_LINUX,
		  &target_microblaze, 0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "h8300",            MACH_H8300,      R, OS_LINUX,
		  &target_h8300,      0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "xtensa",           MACH_XTENSA,     R, OS_LINUX,
		  &target_xtensa,     0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "openrisc",         MACH_OPENRISC,   R, OS_LINUX,
		  &target_openrisc,   0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,8}, {64,8},   {32,4} },
		{ "m68k",             MACH_M68K,       R, OS_LINUX,
		  &target_m68k,       0, 0,  {32,4}, {64,4}, {128,4}, {32,4}, {64,4}, {96,4},   {32,4} },
		{ "alpha",            MACH_ALPHA,      R, OS_LINUX,
		  &target_alpha,      0, 1,  {64,8}, {64,8}, {128,8}, {32,4}, {64,8}, {64,8},   {64,8} },
	};
	// Worked case riscv32: the 32 model caps integer alignment at 4, so the 64-bit long long gets
	// {64,4}. long double keeps the 128-bit default with min(16, 16) = 16. m68k instead brings its
	// own double and long double sizes, {64,4} and {96,4}.
	for (const size_row &r : rows) {
		SCOPED_TRACE(r.name);
		// Each row starts from reset globals, so type sizes changed by an earlier row (a 64-bit
		// long double, say) cannot carry over.
		reset_target_state();
		run_target(r.machine, r.model, r.os);
		// With -m32 or -m64 the record in use is the sibling, not the machine named. For example,
		// riscv64 -m32 must end on target_riscv32.
		EXPECT_EQ(arch_target, r.record);
		EXPECT_EQ(arch_big_endian, r.record->big_endian);
		EXPECT_EQ(funsigned_char, r.unsigned_char);
		// Plain char carries exactly one of the two signedness modifiers, and it must agree with
		// funsigned_char.
		EXPECT_EQ(char_ctype.ctype.modifiers & (MOD_SIGNED | MOD_UNSIGNED),
		          r.unsigned_char ? MOD_UNSIGNED : MOD_SIGNED);
		EXPECT_EQ(arch_target->has_int128, r.int128);
		struct {
			const char *name;
			symbol *type;
			bits_align want;
		} const types[] = {
			{ "long", &long_ctype, r.long_ },        { "unsigned long", &ulong_ctype, r.long_ },
			{ "long long", &llong_ctype, r.llong },  { "__int128", &int128_ctype, r.int128_ },
			{ "float", &float_ctype, r.flt },        { "double", &double_ctype, r.dbl },
			{ "long double", &ldouble_ctype, r.ldbl }, { "void *", &ptr_ctype, r.ptr },
		};
		// __int128 is checked at 128 bits even on rows whose record has has_int128 at 0.
		for (const auto &t : types) {
			EXPECT_EQ(t.type->bit_size, t.want.bits) << t.name;
			EXPECT_EQ(t.type->ctype.alignment, t.want.align) << t.name;
		}
		// No target changes these.
		EXPECT_EQ(short_ctype.bit_size, 16);
		EXPECT_EQ(int_ctype.bit_size, 32);
		EXPECT_EQ(int_ctype.ctype.alignment, 4u);
	}
}

struct alias_row {
	const char *name;
	int machine, model, os;
	// Each field is the ctype symbol that the matching alias pointer must point at after target
	// setup; the rows fill them in this order.
	symbol *size_t_, *ssize_t_, *ptrdiff, *intptr, *uintptr, *intmax, *int64, *uint64, *wchar, *wint,
		*fast16, *ufast16, *fast32, *ufast32, *fast64;
};

TEST_F(Targets, TypeAliasesOfEachTarget)
{
	// Short names so that each row of fifteen aliases fits on one line.
	symbol *const I = &int_ctype, *const U = &uint_ctype, *const L = &long_ctype,
		      *const UL = &ulong_ctype, *const LL = &llong_ctype, *const ULL = &ullong_ctype,
		      *const US = &ushort_ctype;
	const int R = MODEL_OF_RECORD;
	// name                 machine          model  os
	//   size_t ssize_t ptrdiff intptr uintptr intmax int64 uint64 wchar wint
	//   fast16 ufast16 fast32 ufast32 fast64
	const alias_row rows[] = {
		{ "riscv32",        MACH_RISCV32,    R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, I,  U,  I, U,  I, U,  LL },
		{ "riscv64",        MACH_RISCV64,    R, OS_LINUX,
		  UL, L, L, L, UL, L,  L,  UL,  I,  U,  L, UL, L, UL, L },
		// The 32-bit sibling's own init hook runs.
		{ "riscv64 -m32",   MACH_RISCV64,    DATA_MODEL_32, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, I,  U,  I, U,  I, U,  LL },
		{ "sparc32",        MACH_SPARC32,    R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, I,  U,  I, U,  I, U,  LL },
		{ "sparc32 sunos",  MACH_SPARC32,    R, OS_SUNOS,
		  U,  I, I, I, U,  LL, LL, ULL, L,  L,  I, U,  I, U,  LL },
		{ "sparc64",        MACH_SPARC64,    R, OS_LINUX,
		  UL, L, L, L, UL, L,  L,  UL,  I,  U,  L, UL, L, UL, L },
		// SunOS concerns the 32-bit record only.
		{ "sparc64 sunos",  MACH_SPARC64,    R, OS_SUNOS,
		  UL, L, L, L, UL, L,  L,  UL,  I,  U,  L, UL, L, UL, L },
		{ "ppc32",          MACH_PPC32,      R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, L,  U,  I, U,  I, U,  LL },
		{ "ppc64",          MACH_PPC64,      R, OS_LINUX,
		  UL, L, L, L, UL, L,  L,  UL,  I,  U,  L, UL, L, UL, L },
		{ "ppc64 -m32",     MACH_PPC64,      DATA_MODEL_32, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, L,  U,  I, U,  I, U,  LL },
		// mips has no init hook: the fast types stay long.
		{ "mips32",         MACH_MIPS32,     R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, I,  U,  L, UL, L, UL, LL },
		{ "mips64",         MACH_MIPS64,     R, OS_LINUX,
		  UL, L, L, L, UL, L,  L,  UL,  I,  U,  L, UL, L, UL, L },
		{ "nios2",          MACH_NIOS2,      R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, I,  U,  I, U,  I, U,  LL },
		// size_t is unsigned long, but intptr_t stays int.
		{ "s390",           MACH_S390,       R, OS_LINUX,
		  UL, L, L, I, U,  LL, LL, ULL, I,  U,  I, U,  I, U,  LL },
		{ "s390x",          MACH_S390X,      R, OS_LINUX,
		  UL, L, L, L, UL, L,  L,  UL,  I,  U,  L, UL, L, UL, L },
		{ "s390x -m32",     MACH_S390X,      DATA_MODEL_32, OS_LINUX,
		  UL, L, L, I, U,  LL, LL, ULL, I,  U,  I, U,  I, U,  LL },
		{ "sh",             MACH_SH,         R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, L,  U,  I, U,  I, U,  LL },
		{ "nds32",          MACH_NDS32,      R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, U,  U,  I, U,  I, U,  LL },
		{ "microblaze",     MACH_MICROBLAZE, R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, I,  U,  I, U,  I, U,  LL },
		{ "h8300",          MACH_H8300,      R, OS_LINUX,
		  UL, L, L, I, U,  LL, LL, ULL, US, U,  I, U,  I, U,  LL },
		{ "xtensa",         MACH_XTENSA,     R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, L,  U,  I, U,  I, U,  LL },
		{ "openrisc",       MACH_OPENRISC,   R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, U,  U,  I, U,  I, U,  LL },
		{ "m68k",           MACH_M68K,       R, OS_LINUX,
		  U,  I, I, I, U,  LL, LL, ULL, L,  U,  I, U,  I, U,  LL },
		{ "alpha",          MACH_ALPHA,      R, OS_LINUX,
		  UL, L, L, L, UL, L,  L,  UL,  I,  U,  L, UL, L, UL, L },
	};
	for (const alias_row &r : rows) {
		SCOPED_TRACE(r.name);
		// Each row starts from reset aliases, so one record's init hook cannot leave aliases
		// behind for the next row.
		reset_target_state();
		run_target(r.machine, r.model, r.os);
		struct {
			const char *name;
			symbol *got, *want;
		} const aliases[] = {
			{ "size_t", size_t_ctype, r.size_t_ },     { "ssize_t", ssize_t_ctype, r.ssize_t_ },
			{ "ptrdiff_t", ptrdiff_ctype, r.ptrdiff }, { "intptr_t", intptr_ctype, r.intptr },
			{ "uintptr_t", uintptr_ctype, r.uintptr }, { "intmax_t", intmax_ctype, r.intmax },
			{ "int64_t", int64_ctype, r.int64 },       { "uint64_t", uint64_ctype, r.uint64 },
			{ "wchar_t", wchar_ctype, r.wchar },       { "wint_t", wint_ctype, r.wint },
			{ "int_fast16_t", fast16_ctype, r.fast16 }, { "uint_fast16_t", ufast16_ctype, r.ufast16 },
			{ "int_fast32_t", fast32_ctype, r.fast32 }, { "uint_fast32_t", ufast32_ctype, r.ufast32 },
			{ "int_fast64_t", fast64_ctype, r.fast64 },
		};
		// Compared as pointers: the alias must be that very ctype symbol, not merely a type of the
		// same size.
		for (const auto &a : aliases)
			EXPECT_EQ(a.got, a.want) << a.name;
		// const wchar_t is built on whatever wchar_t became, so it follows the per-target wchar
		// choice; h8300, for example, gives unsigned short.
		EXPECT_EQ(const_wchar_ctype.ctype.base_type, r.wchar);
	}
}

// SunOS makes plain char signed on sparc32 even against -funsigned-char;
// elsewhere the option wins.
TEST_F(Targets, UnsignedCharOptionAgainstTheRecord)
{
	struct row {
		const char *name;
		// option is the -f[un]signed-char value given to run_target (1 for -funsigned-char), and
		// want is the expected final funsigned_char.
		int machine, os, option, want;
	} const rows[] = {
		{ "sparc32 sunos -funsigned-char", MACH_SPARC32, OS_SUNOS, 1, 0 },
		{ "sparc32 linux -funsigned-char", MACH_SPARC32, OS_LINUX, 1, 1 },
		{ "sparc64 sunos -funsigned-char", MACH_SPARC64, OS_SUNOS, 1, 1 },
		{ "ppc32 -fsigned-char",           MACH_PPC32,   OS_LINUX, 0, 0 },
		{ "s390x -fsigned-char",           MACH_S390X,   OS_LINUX, 0, 0 },
		{ "mips32 -funsigned-char",        MACH_MIPS32,  OS_LINUX, 1, 1 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		// No -m option is given, so each row keeps the data model of the machine named.
		run_target(r.machine, MODEL_OF_RECORD, r.os, r.option);
		EXPECT_EQ(funsigned_char, r.want);
		EXPECT_EQ(char_ctype.ctype.modifiers & (MOD_SIGNED | MOD_UNSIGNED),
		          r.want ? MOD_UNSIGNED : MOD_SIGNED);
	}
}

// As the rows show, the sparc init hook fills in a zero sparc_version from the record in use (8
// for the 32-bit one, 9 for the 64-bit one) and keeps a nonzero one.
TEST_F(Targets, SparcVersionFollowsTheRecordInUse)
{
	struct row {
		const char *name;
		int machine, model, given, want;
	} const rows[] = {
		{ "sparc32",            MACH_SPARC32, MODEL_OF_RECORD, 0, 8 },
		{ "sparc64",            MACH_SPARC64, MODEL_OF_RECORD, 0, 9 },
		{ "sparc64 -m32",       MACH_SPARC64, DATA_MODEL_32,   0, 8 },
		{ "sparc32 -m64",       MACH_SPARC32, DATA_MODEL_LP64, 0, 9 },
		// A version already set stays.
		{ "sparc32, version 9", MACH_SPARC32, MODEL_OF_RECORD, 9, 9 },
		{ "sparc64, version 8", MACH_SPARC64, MODEL_OF_RECORD, 8, 8 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		// Set after the reset and before the run, as an earlier option would have set it.
		sparc_version = r.given;
		run_target(r.machine, r.model);
		EXPECT_EQ(sparc_version, r.want);
	}
}

// --- Builtin tables and inline-assembly constraints ----------------------------

struct builtin_expect {
	// arguments has three slots. Aggregate initialisation leaves the unused slots null, so the
	// real table entries must also hold null there.
	const char *name;
	symbol *returns;
	symbol *arguments[3];
};

TEST_F(Targets, BuiltinTablesOfTheRecords)
{
	symbol *const I = &int_ctype, *const L = &long_ctype;
	const builtin_expect nios2[] = {
		{ "__builtin_rdctl", I, { I } },
		{ "__builtin_wrctl", &void_ctype, { I, I } },
		{ "__builtin_custom_ini", I, { I } },
	};
	const builtin_expect alpha[] = {
		{ "__builtin_alpha_cmpbge", L, { L, L } }, { "__builtin_alpha_extbl", L, { L, L } },
		{ "__builtin_alpha_extwl", L, { L, L } },  { "__builtin_alpha_insbl", L, { L, L } },
		{ "__builtin_alpha_inslh", L, { L, L } },  { "__builtin_alpha_insql", L, { L, L } },
		{ "__builtin_alpha_inswl", L, { L, L } },
	};
	// A null rows pointer means the record must have no builtin table at all.
	struct row {
		const target_desc *record;
		const builtin_expect *rows;
		size_t count;
	} const rows[] = {
		{ &target_nios2, nios2, std::size(nios2) }, { &target_alpha, alpha, std::size(alpha) },
		{ &target_riscv32, nullptr, 0 },  { &target_riscv64, nullptr, 0 },
		{ &target_sparc32, nullptr, 0 },  { &target_sparc64, nullptr, 0 },
		{ &target_ppc32, nullptr, 0 },    { &target_ppc64, nullptr, 0 },
		{ &target_mips32, nullptr, 0 },   { &target_mips64, nullptr, 0 },
		{ &target_s390, nullptr, 0 },     { &target_s390x, nullptr, 0 },
		{ &target_sh, nullptr, 0 },       { &target_nds32, nullptr, 0 },
		{ &target_microblaze, nullptr, 0 }, { &target_h8300, nullptr, 0 },
		{ &target_xtensa, nullptr, 0 },   { &target_openrisc, nullptr, 0 },
		{ &target_m68k, nullptr, 0 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.record->machine);
		// The table ends at the first entry whose name is null.
		const builtin_fn *table = r.record->builtins;
		if (!r.rows) {
			EXPECT_EQ(table, nullptr);
			continue;
		}
		ASSERT_NE(table, nullptr);
		size_t n = 0;
		for (; table[n].name; n++) {
			// Stops the row before r.rows is read past its end when the table holds more entries
			// than expected.
			ASSERT_LT(n, r.count);
			const builtin_expect &want = r.rows[n];
			EXPECT_STREQ(table[n].name, want.name);
			EXPECT_EQ(table[n].return_type, want.returns);
			// None of the expected builtins is variadic or has hooks.
			EXPECT_EQ(table[n].variadic, 0);
			for (int i = 0; i < 3; i++)
				EXPECT_EQ(table[n].arg_types[i], want.arguments[i]) << want.name << " " << i;
			EXPECT_EQ(table[n].hooks, nullptr);
		}
		// Catches a table that is shorter than expected.
		EXPECT_EQ(n, r.count);
	}
}

TEST_F(Targets, AsmConstraintHooksMarkMemoryOperands)
{
	struct row {
		const target_desc *record;
		const char *memory_letters;   // the letters that give ASMOP_MEMORY
	} const rows[] = {
		{ &target_ppc32, "Z" }, { &target_ppc64, "Z" },
		{ &target_s390, "RST" }, { &target_s390x, "RST" },
	};
	// The hook must return the very pointer it was handed, so the result is compared by address.
	const char rest[] = "rest";
	for (const row &r : rows) {
		SCOPED_TRACE(r.record->machine);
		ASSERT_NE(r.record->asm_constraint_arch, nullptr);
		// The loop starts at 1 because strchr with a zero character would find the terminator and
		// wrongly count NUL as a memory letter.
		for (int c = 1; c < 128; c++) {
			// Each letter gets a fresh operand that already has ASMOP_OUTPUT set. The hook must
			// keep that flag and add only ASMOP_MEMORY, and only for its memory letters.
			asm_operand op = {};
			op.asm_flags = ASMOP_OUTPUT;
			// The rest comes back unchanged.
			EXPECT_EQ(r.record->asm_constraint_arch(&op, c, rest), rest);
			bool memory = strchr(r.memory_letters, c) != nullptr;
			EXPECT_EQ(op.asm_flags, memory ? ASMOP_OUTPUT | ASMOP_MEMORY : ASMOP_OUTPUT) << char(c);
		}
	}
	// The other records have no hook.
	for (const target_desc *t : { &target_riscv32, &target_riscv64, &target_sparc32, &target_sparc64,
	                              &target_mips32, &target_mips64, &target_nios2, &target_sh,
	                              &target_nds32, &target_microblaze, &target_h8300, &target_xtensa,
	                              &target_openrisc, &target_m68k, &target_alpha })
		EXPECT_EQ(t->asm_constraint_arch, nullptr) << t->machine;
}

// --- riscv ------------------------------------------------------------------------

TEST_F(Targets, RiscvRecordsStartFromRv32gcAndRv64gc)
{
	// These match the -march= rows below: rv32gc gives 0x1FD and rv64gc gives 0x1FE.
	EXPECT_EQ(target_riscv32.default_flags, 0x1FDu);
	EXPECT_EQ(target_riscv64.default_flags, 0x1FEu);
	for (const target_desc *t : { &target_riscv32, &target_riscv64 })
		EXPECT_EQ(t->parse_march, parse_march_riscv);
	// No other record parses -march=.
	for (const target_desc *t : targets) {
		if (t != &target_riscv32 && t != &target_riscv64) {
			EXPECT_EQ(t->parse_march, nullptr) << t->machine;
			EXPECT_EQ(t->default_flags, 0u) << t->machine;
		}
	}
}

TEST_F(Targets, MarchValuesGiveTheirExtensions)
{
	struct row {
		const char *march;
		uint32_t flags;
	} const rows[] = {
		// The base sets.
		{ "rv32i", 0x1 },        { "rv32e", 0x201 },     { "rv32g", 0xFD },
		{ "rv64i", 0x2 },        { "rv64g", 0xFE },
		// Extensions in table order, each adding its bits.
		{ "rv64im", 0x2 | 0xC }, { "rv64ia", 0x2 | 0x10 }, { "rv64if", 0x2 | 0xA0 },
		{ "rv64id", 0x2 | 0xC0 }, { "rv64ic", 0x2 | 0x100 }, { "rv64gc", 0x1FE },
		{ "rv32imafdc", 0x1FD }, { "rv64imac", 0x2 | 0xC | 0x10 | 0x100 },
		{ "rv32ec", 0x301 },     { "rv32ig", 0xFD },
		// Letters without bits of their own are accepted.
		{ "rv64iqlcbjtpvnhs", 0x102 }, { "rv32gv", 0xFD },
	};
	for (const row &r : rows) {
		// parse_march_riscv ORs into riscv_flags, as the check at the end shows, so each row
		// starts from 0.
		riscv_flags = 0;
		parse_march_riscv(r.march);
		EXPECT_EQ(riscv_flags, r.flags) << r.march;
	}
	// Bits of an earlier -march= stay.
	riscv_flags = 0;
	parse_march_riscv("rv32i");
	parse_march_riscv("rv64ic");
	// 0x1 from rv32i, then 0x2 | 0x100 from rv64ic, gives 0x103.
	EXPECT_EQ(riscv_flags, 0x103u);
	// Cleared so that no leftover bits reach later cases that read riscv_flags.
	riscv_flags = 0;
}

TEST_F(Targets, MarchValueNotUnderstoodIsFatal)
{
	struct row {
		const char *march;
		const char *quoted;   // what the message quotes
	} const rows[] = {
		// Not one of the base sets: the whole value.
		{ "rv128i", "rv128i" }, { "rv64", "rv64" }, { "", "" }, { "RV64G", "RV64G" },
		{ "rv64x", "rv64x" },   { "armv8-a", "armv8-a" },
		// Text left over after the extensions: that text.
		{ "rv64ix", "x" },      { "rv64iam", "m" }, { "rv64gcc", "c" }, { "rv32imm", "m" },
		{ "rv64gc_zicsr", "_zicsr" }, { "rv64i2p0", "2p0" },
	};
	for (const row &r : rows) {
		// The pattern is anchored at both ends, so the child's stderr must be exactly this one
		// line. A quoted value containing regex metacharacters would need escaping.
		std::string message = std::string("^invalid argument to '-march': '") + r.quoted + "'\n$";
		// EXPECT_EXIT runs the parse in a child process, so the fatal exit with status 1 ends the
		// child instead of the test program.
		EXPECT_EXIT(parse_march_riscv(r.march), testing::ExitedWithCode(1), message) << r.march;
	}
}

TEST_F(Targets, RiscvInitTakesTheDefaultFlagsAndCodeModel)
{
	struct row {
		const char *name;
		int machine, model;
		const char *march;   // null: no -march=
		int cmodel, pic, pie;
		uint32_t want_flags;
		int want_cmodel;
	} const rows[] = {
		{ "riscv64",                MACH_RISCV64, MODEL_OF_RECORD, nullptr, CMODEL_NONE, 0, 0, 0x1FE, CMODEL_MEDLOW },
		{ "riscv32",                MACH_RISCV32, MODEL_OF_RECORD, nullptr, CMODEL_NONE, 0, 0, 0x1FD, CMODEL_MEDLOW },
		{ "riscv64 -m32",           MACH_RISCV64, DATA_MODEL_32,   nullptr, CMODEL_NONE, 0, 0, 0x1FD, CMODEL_MEDLOW },
		{ "riscv64 -march=rv64i",   MACH_RISCV64, MODEL_OF_RECORD, "rv64i", CMODEL_NONE, 0, 0, 0x2,   CMODEL_MEDLOW },
		{ "riscv32 -march=rv32e",   MACH_RISCV32, MODEL_OF_RECORD, "rv32e", CMODEL_NONE, 0, 0, 0x201, CMODEL_MEDLOW },
		{ "riscv64 -mcmodel=medany", MACH_RISCV64, MODEL_OF_RECORD, nullptr, CMODEL_MEDANY, 0, 0, 0x1FE, CMODEL_MEDANY },
		// Position-independent code wins over any code model.
		{ "riscv64 -fpic",          MACH_RISCV64, MODEL_OF_RECORD, nullptr, CMODEL_NONE, 1, 0, 0x1FE, CMODEL_PIC },
		{ "riscv64 -mcmodel=medany -fPIC", MACH_RISCV64, MODEL_OF_RECORD, nullptr, CMODEL_MEDANY, 2, 0, 0x1FE, CMODEL_PIC },
		{ "riscv64 -fPIE",          MACH_RISCV64, MODEL_OF_RECORD, nullptr, CMODEL_NONE, 0, 2, 0x1FE, CMODEL_PIC },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		reset_target_state();
		// When -march= is given, it is parsed through the selected record's hook. As the rv64i and
		// rv32e rows show, the flags then come from that value alone instead of from the record's
		// defaults.
		select_target_with(r.machine, [&] {
			if (r.model != MODEL_OF_RECORD)
				arch_m64 = r.model;
			if (r.march)
				arch_target->parse_march(r.march);
			// fpic and fpie take 1 for -fpic/-fpie and 2 for -fPIC/-fPIE. Any nonzero value turns
			// the code model into CMODEL_PIC, even over an explicit medany, and CMODEL_NONE
			// becomes CMODEL_MEDLOW.
			arch_cmodel = r.cmodel;
			fpic = r.pic;
			fpie = r.pie;
		});
		// Worked case riscv64 -m32: the 32-bit sibling's defaults apply, so the flags are 0x1FD
		// rather than 0x1FE.
		EXPECT_EQ(riscv_flags, r.want_flags);
		EXPECT_EQ(arch_cmodel, r.want_cmodel);
	}
}

} // namespace
