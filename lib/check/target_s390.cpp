// The IBM Z targets: s390 (31-bit, with an unsigned long size_t) and s390x.
// Both are big-endian with an unsigned plain char.
#include "check/check.h"

namespace {

void init_s390(const target_desc *)
{
	intptr_ctype = &int_ctype;
	uintptr_ctype = &uint_ctype;
	fast16_fast32_are_int();
}

void predefine_s390(const target_desc *)
{
	predefine("__s390__", 1, "1");
}

void predefine_s390x(const target_desc *)
{
	predefine("__zarch__", 1, "1");
	predefine("__s390x__", 1, "1");
	predefine("__s390__", 1, "1");
}

// "R", "S", "T": memory operands with the various base, index and
// displacement forms.
const char *asm_constraint_s390(asm_operand *op, int c, const char *rest)
{
	if (c == 'R' || c == 'S' || c == 'T')
		op->asm_flags |= ASMOP_MEMORY;
	return rest;
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_s390 = {
	MACH_S390, DATA_MODEL_32, 1, 1, 1, 0, 0,
	nullptr, nullptr, 64, 8,
	nullptr, nullptr, &target_s390x,
	nullptr, init_s390, nullptr, predefine_s390, asm_constraint_s390,
};

const target_desc target_s390x = {
	MACH_S390X, DATA_MODEL_LP64, 1, 1, 0, 1, 0,
	nullptr, nullptr, 64, 8,
	&target_s390, nullptr, nullptr,
	nullptr, nullptr, nullptr, predefine_s390x, asm_constraint_s390,
};
