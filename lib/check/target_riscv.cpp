// The riscv targets, riscv32 and riscv64. Their extensions come from
// -march= or, when it is not given, from the record's default set; the
// predefined macros describe them.
#include <cstring>
#include <iterator>

#include "check/check.h"

uint32_t riscv_flags;

namespace {

// "g": the general-purpose set, imafd.
constexpr uint32_t RV_GENERAL = RV_MUL | RV_DIV | RV_ATOMIC | RV_FLOAT | RV_DOUBLE | RV_FDIV_FSQRT;

struct riscv_set {
	const char *name;
	uint32_t flags;
};

// The base sets, which begin every -march= value; each name is five
// characters long.
constexpr riscv_set basic_sets[] = {
	{ "rv32i", RV_XLEN32 },
	{ "rv32e", RV_XLEN32 | RV_EMBEDDED },
	{ "rv32g", RV_XLEN32 | RV_GENERAL },
	{ "rv64i", RV_XLEN64 },
	{ "rv64g", RV_XLEN64 | RV_GENERAL },
};

// The extension letters, which may follow the base set only in this order.
constexpr riscv_set extensions[] = {
	{ "m", RV_MUL | RV_DIV },
	{ "a", RV_ATOMIC },
	{ "f", RV_FLOAT | RV_FDIV_FSQRT },
	{ "d", RV_DOUBLE | RV_FDIV_FSQRT },
	{ "g", RV_GENERAL },
	{ "q", 0 },
	{ "l", 0 },
	{ "c", RV_COMPRESSED },
	{ "b", 0 },
	{ "j", 0 },
	{ "t", 0 },
	{ "p", 0 },
	{ "v", 0 },
	{ "n", 0 },
	{ "h", 0 },
	{ "s", 0 },
};

// The code models that have a macro of their own, by cmodel_kind.
constexpr const char *cmodels[] = {
	nullptr, nullptr, nullptr, "medany", nullptr, "medlow", "pic", nullptr, nullptr,
};
static_assert(std::size(cmodels) == CMODEL_TINY + 1);

[[noreturn]] void invalid_march(const char *text)
{
	die("invalid argument to '-march': '%s'", text);
}

void init_riscv(const target_desc *target)
{
	if (arch_cmodel == CMODEL_NONE)
		arch_cmodel = CMODEL_MEDLOW;
	// Position-independent code wins over any code model given.
	if (fpic)
		arch_cmodel = CMODEL_PIC;
	if (riscv_flags == 0)
		riscv_flags = uint32_t(target->default_flags);
}

void init_riscv32(const target_desc *target)
{
	fast16_fast32_are_int();
	init_riscv(target);
}

void predefine_riscv(const target_desc *)
{
	predefine("__riscv", 1, "1");
	predefine("__riscv_xlen", 1, "%d", ptr_ctype.bit_size);

	if (riscv_flags & RV_ATOMIC)
		predefine("__riscv_atomic", 1, "1");
	if (riscv_flags & RV_COMPRESSED)
		predefine("__riscv_compressed", 1, "1");
	if (riscv_flags & RV_DIV)
		predefine("__riscv_div", 1, "1");
	if (riscv_flags & RV_EMBEDDED)
		predefine("__riscv_32e", 1, "1");
	if (riscv_flags & (RV_FLOAT | RV_DOUBLE | RV_FDIV_FSQRT))
		predefine("__riscv_flen", 1, "%d", riscv_flags & RV_DOUBLE ? 64 : 32);
	if (riscv_flags & RV_FDIV_FSQRT) {
		predefine("__riscv_fdiv", 1, "1");
		predefine("__riscv_fsqrt", 1, "1");
	}
	if (riscv_flags & RV_MUL)
		predefine("__riscv_mul", 1, "1");
	if ((riscv_flags & (RV_MUL | RV_DIV)) == (RV_MUL | RV_DIV))
		predefine("__riscv_muldiv", 1, "1");

	if (arch_cmodel >= 0 && arch_cmodel < int(std::size(cmodels)) && cmodels[arch_cmodel])
		predefine_strong("__riscv_cmodel_%s", cmodels[arch_cmodel]);
}

} // namespace

void parse_march_riscv(const char *arg)
{
	const riscv_set *base = nullptr;
	for (const riscv_set &set : basic_sets) {
		if (strncmp(arg, set.name, 5) == 0) {
			base = &set;
			break;
		}
	}
	if (!base)
		invalid_march(arg);
	riscv_flags |= base->flags;

	const char *rest = arg + 5;
	for (const riscv_set &ext : extensions) {
		if (*rest == ext.name[0]) {
			rest++;
			riscv_flags |= ext.flags;
		}
	}
	if (*rest)
		invalid_march(rest);
}

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

// Without -march= the extensions are rv32gc and rv64gc.
const target_desc target_riscv32 = {
	MACH_RISCV32, DATA_MODEL_32, 0, 1, 0, 0, RV_XLEN32 | RV_GENERAL | RV_COMPRESSED,
	nullptr, nullptr, 0, 0,
	nullptr, nullptr, &target_riscv64,
	nullptr, init_riscv32, parse_march_riscv, predefine_riscv, nullptr,
};

const target_desc target_riscv64 = {
	MACH_RISCV64, DATA_MODEL_LP64, 0, 1, 0, 1, RV_XLEN64 | RV_GENERAL | RV_COMPRESSED,
	nullptr, nullptr, 0, 0,
	&target_riscv32, nullptr, nullptr,
	nullptr, init_riscv, parse_march_riscv, predefine_riscv, nullptr,
};
