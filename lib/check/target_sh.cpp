// The SuperH target (SH-4): 32-bit, little-endian, with a long wchar_t.
#include "check/check.h"

namespace {

void init_sh(const target_desc *)
{
	int64_ctype = &llong_ctype;
	uint64_ctype = &ullong_ctype;
	intptr_ctype = &int_ctype;
	uintptr_ctype = &uint_ctype;
	fast16_fast32_are_int();
	wchar_ctype = &long_ctype;
}

void predefine_sh(const target_desc *)
{
	predefine_weak("__SH4__");
	predefine_weak("__sh__");
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_sh = {
	MACH_SH, DATA_MODEL_32, 0, 0, 0, 0, 0,
	nullptr, nullptr, 64, 0,
	nullptr, nullptr, nullptr,
	nullptr, init_sh, nullptr, predefine_sh, nullptr,
};
