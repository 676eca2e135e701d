// The target descriptions built into the library: arm, arm64 (the default
// target), bfin, i386, x86-64 and x32. Their init hooks adjust the type
// aliases to each operating system's C library after the data model has
// been applied.
#include "check/check.h"

// Points both the signed and unsigned fast16 and fast32 aliases at the int types. The init hooks
// here and in several other target files call it, so a hook that wants a different fast type must
// set it after the call, as init_i386 does for OpenBSD's fast16.
void fast16_fast32_are_int()
{
	fast16_ctype = fast32_ctype = &int_ctype;
	ufast16_ctype = ufast32_ctype = &uint_ctype;
}

namespace {

// name, return type, variadic, argument types
const builtin_fn builtins_x86[] = {
	{ "__builtin_ia32_pause",       &void_ctype, 0, {},             nullptr },
	{ nullptr,                      nullptr,     0, {},             nullptr },
};

// Like builtins_x86, the table closes with a record whose name is null.
const builtin_fn builtins_bfin[] = {
	{ "__builtin_bfin_csync",       &void_ctype, 0, {},             nullptr },
	{ "__builtin_bfin_ssync",       &void_ctype, 0, {},             nullptr },
	{ "__builtin_bfin_norm_fr1x32", &int_ctype,  0, { &int_ctype }, nullptr },
	{ nullptr,                      nullptr,     0, {},             nullptr },
};

// Outside bare metal, the int32 and fast8 aliases keep whatever was set before this hook runs.
void init_arm(const target_desc *)
{
	fast16_fast32_are_int();
	if (arch_os == OS_NONE) {
		// Bare-metal newlib.
		int32_ctype = &long_ctype;
		uint32_ctype = &ulong_ctype;
		fast8_ctype = &int_ctype;
		ufast8_ctype = &uint_ctype;
	}
}

// A code model chosen beforehand is kept; otherwise small is used, which is one of the three
// models predefine_arm64 gives a macro.
void init_arm64(const target_desc *)
{
	if (arch_cmodel == CMODEL_NONE)
		arch_cmodel = CMODEL_SMALL;
}

// The shared call must come before the switch, or OpenBSD's short fast16 types would be
// overwritten with int.
void init_i386(const target_desc *)
{
	fast16_fast32_are_int();
	switch (arch_os) {
	case OS_OPENBSD:
		size_t_ctype = &ulong_ctype;
		ssize_t_ctype = &long_ctype;
		wchar_ctype = &int_ctype;
		wint_ctype = &int_ctype;
		fast16_ctype = &short_ctype;
		ufast16_ctype = &ushort_ctype;
		break;
	case OS_FREEBSD:
		wint_ctype = &int_ctype;
		break;
	case OS_CYGWIN:
		wchar_ctype = &ushort_ctype;
		break;
	}
}

// There is no fast16_fast32_are_int call here, so an operating system not listed keeps every alias
// as it was. Each listed system sets its own fast types.
void init_x86_64(const target_desc *)
{
	switch (arch_os) {
	case OS_CYGWIN:
		wchar_ctype = &ushort_ctype;
		break;
	case OS_DARWIN:
		// On Darwin the 64-bit aliases are long long, although long is 64 bits too in this data
		// model.
		int64_ctype = fast64_ctype = &llong_ctype;
		uint64_ctype = ufast64_ctype = &ullong_ctype;
		fast16_ctype = &short_ctype;
		ufast16_ctype = &ushort_ctype;
		wint_ctype = &int_ctype;
		fast32_ctype = &int_ctype;
		ufast32_ctype = &uint_ctype;
		break;
	case OS_FREEBSD:
		wint_ctype = &int_ctype;
		fast16_ctype = &short_ctype;
		ufast16_ctype = &ushort_ctype;
		fast32_ctype = &int_ctype;
		ufast32_ctype = &uint_ctype;
		break;
	case OS_NETBSD:
		// NetBSD is the only case here that also widens the fast8 types to int.
		fast8_ctype = fast16_ctype = fast32_ctype = &int_ctype;
		ufast8_ctype = ufast16_ctype = ufast32_ctype = &uint_ctype;
		wint_ctype = &int_ctype;
		break;
	case OS_OPENBSD:
		size_t_ctype = &ulong_ctype;
		ssize_t_ctype = &long_ctype;
		fast16_ctype = &short_ctype;
		ufast16_ctype = &ushort_ctype;
		wchar_ctype = &int_ctype;
		wint_ctype = &int_ctype;
		fast32_ctype = &int_ctype;
		ufast32_ctype = &uint_ctype;
		// On OpenBSD, intmax_t follows int64_t to long long.
		int64_ctype = intmax_ctype = &llong_ctype;
		uint64_ctype = uintmax_ctype = &ullong_ctype;
		break;
	}
}

// The switch runs first, and the shared call and the wchar_t assignment come after it. Those two
// therefore apply to every operating system, and an OS case can't change wchar_t or the fast16 and
// fast32 types.
void init_x32(const target_desc *)
{
	switch (arch_os) {
	case OS_FREEBSD:
		wint_ctype = &int_ctype;
		break;
	case OS_OPENBSD:
		size_t_ctype = &ulong_ctype;
		ssize_t_ctype = &long_ctype;
		wint_ctype = &int_ctype;
		break;
	}
	// x32 keeps the 8-byte alignment of long long of the 64-bit ABI.
	max_int_alignment = 8;
	fast16_fast32_are_int();
	wchar_ctype = &long_ctype;
}

// Predefine hooks: the architecture's own macros, all with the value 1.

void predefine_arm(const target_desc *)
{
	predefine("__arm__", 1, "1");
	predefine("__VFP_FP__", 1, "1");
	// Any float ABI value not listed here adds no PCS or soft-float macro; only __arm__,
	// __VFP_FP__ and the endianness macro are still defined.
	switch (arch_float_abi) {
	case FLOAT_ABI_HARD:
		predefine("__ARM_PCS_VFP", 1, "1");
		break;
	case FLOAT_ABI_SOFTFP:
		predefine("__ARM_PCS", 1, "1");
		break;
	case FLOAT_ABI_SOFT:
		predefine("__SOFTFP__", 1, "1");
		predefine("__ARM_PCS", 1, "1");
		break;
	}
	predefine(arch_big_endian ? "__ARMEB__" : "__ARMEL__", 0, "1");
}

void predefine_arm64(const target_desc *)
{
	predefine("__aarch64__", 1, "1");
	predefine(arch_big_endian ? "__AARCH64EB__" : "__AARCH64EL__", 0, "1");
	// Only these three code models have a macro of their own.
	switch (arch_cmodel) {
	case CMODEL_LARGE:
		predefine_strong("__AARCH64_CMODEL_%s__", "LARGE");
		break;
	case CMODEL_SMALL:
		predefine_strong("__AARCH64_CMODEL_%s__", "SMALL");
		break;
	case CMODEL_TINY:
		predefine_strong("__AARCH64_CMODEL_%s__", "TINY");
		break;
	}
}

void predefine_bfin(const target_desc *)
{
	predefine("__BFIN__", 1, "1");
	predefine("__bfin__", 1, "1");
}

void predefine_i386(const target_desc *)
{
	predefine("__i386__", 1, "1");
	predefine("__i386", 1, "1");
	predefine_nostd("i386");
}

void predefine_x86_64(const target_desc *)
{
	predefine("__x86_64__", 1, "1");
	predefine("__x86_64", 1, "1");
	predefine("__amd64__", 1, "1");
	predefine("__amd64", 1, "1");
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_arm = {
	MACH_ARM, DATA_MODEL_32, 0, 1, 0, 0, 0,
	&uint_ctype, nullptr, 64, 8,
	nullptr, nullptr, nullptr,
	nullptr, init_arm, nullptr, predefine_arm, nullptr,
};

// Plain char is unsigned, and there are no sibling records, so no 32-bit variant is reached from
// here.
const target_desc target_arm64 = {
	MACH_ARM64, DATA_MODEL_LP64, 0, 1, 0, 1, 0,
	&uint_ctype, nullptr, 0, 0,
	nullptr, nullptr, nullptr,
	nullptr, init_arm64, nullptr, predefine_arm64, nullptr,
};

const target_desc target_bfin = {
	MACH_BFIN, DATA_MODEL_32, 0, 0, 0, 0, 0,
	nullptr, nullptr, 0, 0,
	nullptr, nullptr, nullptr,
	builtins_bfin, nullptr, nullptr, predefine_bfin, nullptr,
};

// The sibling_64 field makes x86-64 the 64-bit counterpart of i386. Its 96-bit long double is
// aligned to 4 bytes.
const target_desc target_i386 = {
	MACH_I386, DATA_MODEL_32, 0, 0, 0, 0, 0,
	&long_ctype, nullptr, 96, 4,
	nullptr, nullptr, &target_x86_64,
	builtins_x86, init_i386, nullptr, predefine_i386, nullptr,
};

// i386 and x32 are listed as this record's 32-bit and x32 siblings, and the two 64-bit x86 records
// share builtins_x86.
const target_desc target_x86_64 = {
	MACH_X86_64, DATA_MODEL_LP64, 0, 0, 0, 1, 0,
	nullptr, nullptr, 128, 16,
	&target_i386, &target_x32, nullptr,
	builtins_x86, init_x86_64, nullptr, predefine_x86_64, nullptr,
};

// This record has the same machine as target_x86_64 and differs in its data model and init hook.
// It has no builtin table, but it reuses predefine_x86_64, so it defines the same architecture
// macros.
const target_desc target_x32 = {
	MACH_X86_64, DATA_MODEL_X32, 0, 0, 0, 1, 0,
	nullptr, nullptr, 128, 16,
	&target_i386, nullptr, &target_x86_64,
	nullptr, init_x32, nullptr, predefine_x86_64, nullptr,
};
