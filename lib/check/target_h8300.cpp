// The H8/300H target: big-endian, with long sizes and an unsigned short
// wchar_t.
#include "check/check.h"

namespace {

void init_h8300(const target_desc *)
{
	ssize_t_ctype = &long_ctype;
	size_t_ctype = &ulong_ctype;
	wchar_ctype = &ushort_ctype;
	intptr_ctype = &int_ctype;
	uintptr_ctype = &uint_ctype;
	fast16_fast32_are_int();
}

void predefine_h8300(const target_desc *)
{
	predefine("__H8300H__", 1, "1");
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_h8300 = {
	MACH_H8300, DATA_MODEL_32, 1, 0, 0, 0, 0,
	nullptr, nullptr, 64, 0,
	nullptr, nullptr, nullptr,
	nullptr, init_h8300, nullptr, predefine_h8300, nullptr,
};
