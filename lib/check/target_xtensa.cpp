// The Xtensa target: 32-bit, big-endian unless told otherwise, with a long
// wchar_t.
#include "check/check.h"

namespace {

void init_xtensa(const target_desc *)
{
	fast16_fast32_are_int();
	wchar_ctype = &long_ctype;
}

void predefine_xtensa(const target_desc *)
{
	predefine("__XTENSA__", 1, "1");
	predefine("__xtensa__", 1, "1");
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_xtensa = {
	MACH_XTENSA, DATA_MODEL_32, 1, 0, 0, 0, 0,
	nullptr, nullptr, 64, 0,
	nullptr, nullptr, nullptr,
	nullptr, init_xtensa, nullptr, predefine_xtensa, nullptr,
};
