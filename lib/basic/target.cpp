// Target selection: the names given to --arch= and --os= and choosing a
// machine's description. Applying its data model to the type sizes and type
// aliases belongs to the C types (data_model.cpp).
#include <cstring>
#include <iterator>

#include "basic/basic.h"

// Until target_config runs, nothing but the LP64 defaults is known.
const target_desc target_default = {
	MACH_UNKNOWN, DATA_MODEL_LP64, 0, 0, 0, 0, 0,
	nullptr, nullptr, 0, 0,
	nullptr, nullptr, nullptr,
	nullptr, nullptr, nullptr, nullptr, nullptr,
};

const target_desc *arch_target = &target_default;

// Descriptions indexed by machine, entered at start-up by the stage that
// defines them (install_check_hooks); until then every slot is null and
// target_config refuses it.
const target_desc *targets[MACHINE_COUNT];

namespace {

// Names of the machines, by machine number, for messages.
constexpr const char *machine_names[] = {
	"arm",     "arm64",   "i386",  "x86_64", "mips32",     "mips64", "ppc32",
	"ppc64",   "riscv32", "riscv64", "sparc32", "sparc64", "s390",   "s390x",
	"alpha",   "bfin",    "h8300", "m68k",   "microblaze", "nds32",  "nios2",
	"openrisc", "sh",     "xtensa",
};
static_assert(std::size(machine_names) == MACHINE_COUNT);

struct arch_name_row {
	const char *name;
	machine_kind machine;
	int width;   // 0: "32" or "64" may follow the name
};

// Tried in order: a name that is a prefix of another comes after it.
// name          machine           width
constexpr arch_name_row arch_names[] = {
	{ "alpha",      MACH_ALPHA,      64 },
	{ "aarch64",    MACH_ARM64,      64 },
	{ "arm64",      MACH_ARM64,      64 },
	{ "arm",        MACH_ARM,        32 },
	{ "bfin",       MACH_BFIN,       32 },
	{ "h8300",      MACH_H8300,      32 },
	{ "i386",       MACH_I386,       32 },
	{ "m68k",       MACH_M68K,       32 },
	{ "microblaze", MACH_MICROBLAZE, 32 },
	{ "mips",       MACH_MIPS32,     0 },
	{ "nds32",      MACH_NDS32,      32 },
	{ "nios2",      MACH_NIOS2,      32 },
	{ "openrisc",   MACH_OPENRISC,   32 },
	{ "powerpc",    MACH_PPC32,      0 },
	{ "ppc",        MACH_PPC32,      0 },
	{ "riscv",      MACH_RISCV32,    0 },
	{ "s390x",      MACH_S390X,      64 },
	{ "s390",       MACH_S390,       32 },
	{ "sparc",      MACH_SPARC32,    0 },
	{ "x86_64",     MACH_X86_64,     64 },
	{ "x86-64",     MACH_X86_64,     64 },
	// The x86 family, as the Linux build names it; -m32 then selects
	// i386 through the x86-64 record's 32-bit sibling.
	{ "x86",        MACH_X86_64,     64 },
	{ "sh",         MACH_SH,         32 },
	{ "xtensa",     MACH_XTENSA,     32 },
};
static_assert(std::size(arch_names) == 24);

struct os_name_row {
	const char *name;
	os_kind os;
};

constexpr os_name_row os_names[] = {
	{ "cygwin",  OS_CYGWIN },
	{ "darwin",  OS_DARWIN },
	{ "freebsd", OS_FREEBSD },
	{ "linux",   OS_LINUX },
	{ "native",  OS_LINUX },
	{ "netbsd",  OS_NETBSD },
	{ "none",    OS_NONE },
	{ "openbsd", OS_OPENBSD },
	{ "sunos",   OS_SUNOS },
	{ "unix",    OS_UNIX },
};
static_assert(std::size(os_names) == 10);

} // namespace

int parse_arch_name(const char *name)
{
	for (const arch_name_row &row : arch_names) {
		size_t length = strlen(row.name);
		if (strncmp(name, row.name, length) != 0)
			continue;
		const char *suffix = name + length;
		if (!*suffix)
			return row.machine;
		if (row.width == 0 && !strcmp(suffix, "32"))
			return row.machine;
		if (row.width == 0 && !strcmp(suffix, "64"))
			return row.machine + 1;
		die("invalid architecture: %s", name);
	}
	return MACH_UNKNOWN;
}

void parse_os_name(const char *name)
{
	for (const os_name_row &row : os_names) {
		if (!strcmp(name, row.name)) {
			arch_os = row.os;
			return;
		}
	}
	die("invalid os: %s", name);
}

void target_config(int machine)
{
	corvel_assert(machine >= 0 && machine < MACHINE_COUNT, "void target_config(int)");
	const target_desc *target = targets[machine];
	if (!target)
		die("unsupported architecture: %s", machine_names[machine]);
	arch_target = target;
	arch_m64 = target->data_model;
	arch_big_endian = target->big_endian;
	funsigned_char = target->unsigned_char;
}
