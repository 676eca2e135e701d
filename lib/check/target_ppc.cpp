// The PowerPC targets, ppc32 and ppc64, both big-endian with an unsigned
// plain char and the 128-bit long double.
#include "check/check.h"

namespace {

void init_ppc32(const target_desc *)
{
	fast16_fast32_are_int();
}

void predefine_ppc()
{
	predefine("__powerpc__", 1, "1");
	predefine("__powerpc", 1, "1");
	predefine("__ppc__", 1, "1");
	predefine("__PPC__", 1, "1");
	predefine("__PPC", 1, "1");
	predefine("_ARCH_PPC", 1, "1");
	if (arch_big_endian)
		predefine("_BIG_ENDIAN", 1, "1");
	if (ldouble_ctype.bit_size == 128) {
		predefine("__LONGDOUBLE128", 1, "1");
		predefine("__LONG_DOUBLE_128__", 1, "1");
	}
}

void predefine_ppc32(const target_desc *)
{
	predefine_ppc();
}

void predefine_ppc64(const target_desc *)
{
	predefine("__powerpc64__", 1, "1");
	predefine("__ppc64__", 1, "1");
	predefine("__PPC64__", 1, "1");
	predefine("_ARCH_PPC64", 1, "1");
	predefine_ppc();
}

// "Z": an indexed or indirect memory operand.
const char *asm_constraint_ppc(asm_operand *op, int c, const char *rest)
{
	if (c == 'Z')
		op->asm_flags |= ASMOP_MEMORY;
	return rest;
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_ppc32 = {
	MACH_PPC32, DATA_MODEL_32, 1, 1, 0, 0, 0,
	&long_ctype, nullptr, 0, 0,
	nullptr, nullptr, &target_ppc64,
	nullptr, init_ppc32, nullptr, predefine_ppc32, asm_constraint_ppc,
};

const target_desc target_ppc64 = {
	MACH_PPC64, DATA_MODEL_LP64, 1, 1, 0, 1, 0,
	nullptr, nullptr, 0, 0,
	&target_ppc32, nullptr, nullptr,
	nullptr, nullptr, nullptr, predefine_ppc64, asm_constraint_ppc,
};
