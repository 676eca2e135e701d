// The Nios II target: 32-bit, little-endian, with builtins for its control
// registers and custom instructions.
#include "check/check.h"

namespace {

// name, return type, variadic, argument types
const builtin_fn builtins_nios2[] = {
	{ "__builtin_rdctl",       &int_ctype,  0, { &int_ctype },             nullptr },
	{ "__builtin_wrctl",       &void_ctype, 0, { &int_ctype, &int_ctype }, nullptr },
	{ "__builtin_custom_ini",  &int_ctype,  0, { &int_ctype },             nullptr },
	{ nullptr,                 nullptr,     0, {},                         nullptr },
};

void init_nios2(const target_desc *)
{
	fast16_fast32_are_int();
}

void predefine_nios2(const target_desc *)
{
	predefine("__NIOS2", 1, "1");
	predefine("__NIOS2__", 1, "1");
	predefine("__nios2", 1, "1");
	predefine("__nios2__", 1, "1");
	if (arch_big_endian) {
		predefine("__nios2_big_endian", 1, "1");
		predefine("__nios2_big_endian__", 1, "1");
	} else {
		predefine("__nios2_little_endian", 1, "1");
		predefine("__nios2_little_endian__", 1, "1");
	}
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_nios2 = {
	MACH_NIOS2, DATA_MODEL_32, 0, 0, 0, 0, 0,
	nullptr, nullptr, 64, 0,
	nullptr, nullptr, nullptr,
	builtins_nios2, init_nios2, nullptr, predefine_nios2, nullptr,
};
