// The OpenRISC 1000 target: 32-bit, big-endian, with an unsigned int
// wchar_t.
#include "check/check.h"

namespace {

void init_openrisc(const target_desc *)
{
	fast16_fast32_are_int();
	wchar_ctype = &uint_ctype;
}

void predefine_openrisc(const target_desc *)
{
	predefine_weak("__OR1K__");
	predefine_weak("__or1k__");
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_openrisc = {
	MACH_OPENRISC, DATA_MODEL_32, 1, 0, 0, 0, 0,
	nullptr, nullptr, 64, 0,
	nullptr, nullptr, nullptr,
	nullptr, init_openrisc, nullptr, predefine_openrisc, nullptr,
};
