// The sparc targets: sparc32 (V8) and sparc64 (V9). SunOS gives the 32-bit
// target a long wchar_t and a 128-bit long double.
#include "check/check.h"

int32_t sparc_version;

namespace {

void init_sparc32(const target_desc *)
{
	fast16_fast32_are_int();
	if (sparc_version == 0)
		sparc_version = 8;
	if (arch_os == OS_SUNOS) {
		wint_ctype = &long_ctype;
		wchar_ctype = &long_ctype;
		bits_in_longdouble = 128;
		max_fp_alignment = 16;
		// Plain char is signed there, whatever the command line says.
		funsigned_char = 0;
	}
}

void init_sparc64(const target_desc *)
{
	if (sparc_version == 0)
		sparc_version = 9;
}

void predefine_sparc32(const target_desc *)
{
	predefine("__sparc__", 1, "1");
	predefine("__sparc", 1, "1");
	predefine_nostd("sparc");
	predefine_weak("__sparc_v%d__", sparc_version);
	predefine_weak("__sparcv%d__", sparc_version);
	predefine_weak("__sparcv%d", sparc_version);
}

void predefine_sparc64(const target_desc *target)
{
	predefine("__sparc64__", 1, "1");
	predefine("__arch64__", 1, "1");
	predefine_sparc32(target);
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_sparc32 = {
	MACH_SPARC32, DATA_MODEL_32, 1, 0, 0, 0, 0,
	nullptr, nullptr, 64, 8,
	nullptr, nullptr, &target_sparc64,
	nullptr, init_sparc32, nullptr, predefine_sparc32, nullptr,
};

const target_desc target_sparc64 = {
	MACH_SPARC64, DATA_MODEL_LP64, 1, 0, 0, 1, 0,
	nullptr, nullptr, 0, 0,
	&target_sparc32, nullptr, nullptr,
	nullptr, init_sparc64, nullptr, predefine_sparc64, nullptr,
};
