// The MicroBlaze target: 32-bit, big-endian unless told otherwise.
#include "check/check.h"

namespace {

void init_microblaze(const target_desc *)
{
	fast16_fast32_are_int();
}

void predefine_microblaze(const target_desc *)
{
	predefine("__MICROBLAZE__", 1, "1");
	predefine("__microblaze__", 1, "1");
	predefine(arch_big_endian ? "__MICROBLAZEEB__" : "__MICROBLAZEEL__", 1, "1");
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_microblaze = {
	MACH_MICROBLAZE, DATA_MODEL_32, 1, 0, 0, 0, 0,
	nullptr, nullptr, 64, 0,
	nullptr, nullptr, nullptr,
	nullptr, init_microblaze, nullptr, predefine_microblaze, nullptr,
};
