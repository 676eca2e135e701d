// The m68k target: big-endian, with a long wchar_t and the 96-bit extended
// long double aligned to 4 bytes.
#include "check/check.h"

namespace {

void init_m68k(const target_desc *)
{
	fast16_fast32_are_int();
}

void predefine_m68k(const target_desc *)
{
	predefine("__m68k__", 1, "1");
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_m68k = {
	MACH_M68K, DATA_MODEL_32, 1, 0, 0, 0, 0,
	&long_ctype, nullptr, 96, 4,
	nullptr, nullptr, nullptr,
	nullptr, init_m68k, nullptr, predefine_m68k, nullptr,
};
