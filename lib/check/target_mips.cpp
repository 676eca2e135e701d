// The MIPS targets, mips32 (o32, 64-bit long double) and mips64 (n64),
// big-endian unless -mlittle-endian says otherwise.
#include "check/check.h"

namespace {

void predefine_mips()
{
	predefine("__mips__", 1, "1");
	predefine("__mips", 1, "%d", ptr_ctype.bit_size);
	predefine("_MIPS_SZINT", 1, "%d", int_ctype.bit_size);
	predefine("_MIPS_SZLONG", 1, "%d", long_ctype.bit_size);
	predefine("_MIPS_SZPTR", 1, "%d", ptr_ctype.bit_size);
	if (arch_big_endian) {
		predefine("_MIPSEB", 1, "1");
		predefine("__MIPSEB", 1, "1");
		predefine("__MIPSEB__", 1, "1");
	} else {
		predefine("_MIPSEL", 1, "1");
		predefine("__MIPSEL", 1, "1");
		predefine("__MIPSEL__", 1, "1");
	}
}

void predefine_mips32(const target_desc *)
{
	predefine_mips();
}

void predefine_mips64(const target_desc *)
{
	predefine("__mips64", 1, "64");
	predefine_mips();
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_mips32 = {
	MACH_MIPS32, DATA_MODEL_32, 1, 0, 0, 0, 0,
	nullptr, nullptr, 64, 8,
	nullptr, nullptr, &target_mips64,
	nullptr, nullptr, nullptr, predefine_mips32, nullptr,
};

const target_desc target_mips64 = {
	MACH_MIPS64, DATA_MODEL_LP64, 1, 0, 0, 1, 0,
	nullptr, nullptr, 0, 0,
	&target_mips32, nullptr, nullptr,
	nullptr, nullptr, nullptr, predefine_mips64, nullptr,
};
