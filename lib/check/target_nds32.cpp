// The Andes NDS32 target: 32-bit, little-endian unless told otherwise,
// with an unsigned int wchar_t.
#include "check/check.h"

namespace {

void init_nds32(const target_desc *)
{
	fast16_fast32_are_int();
	wchar_ctype = &uint_ctype;
}

void predefine_nds32(const target_desc *)
{
	predefine("__NDS32__", 1, "1");
	predefine("__nds32__", 1, "1");
	predefine_weak("__NDS32_E%c__", arch_big_endian ? 'B' : 'L');
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_nds32 = {
	MACH_NDS32, DATA_MODEL_32, 0, 0, 0, 0, 0,
	nullptr, nullptr, 64, 0,
	nullptr, nullptr, nullptr,
	nullptr, init_nds32, nullptr, predefine_nds32, nullptr,
};
