// Option variables of the core library, each named after its option, the
// tables that handle_switch walks, the matchers that walk them, and the
// handlers of the rows that need more than a stored value.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "basic/basic.h"

int do_output = 1;
int gcc_major = 4, gcc_minor = 2, gcc_patchlevel = 1;
const char *diag_prefix = "";
const char *gcc_base_dir = "/system/lib64/";
const char *multiarch_dir = "";
int standard = STANDARD_GNU89;
int arch_float_abi = FLOAT_ABI_SOFT;
int arch_m64 = DATA_MODEL_LP64;
int arch_os = OS_LINUX;
int arch_cmodel = CMODEL_NONE;
int arch_big_endian;
int arch_msize_long;
int fhosted = 1;
uint32_t fmax_errors = 100;
int32_t fmax_warnings = 100;
uint64_t fmemcpy_max_count = 100000;
uint64_t fpass_mask = ~uint64_t(0);
uint64_t fdump_ir;   // the start-up makes it 16 when no option set it
int tabstop = 8;
int preprocess_only;
int dump_macro_defs, dump_macros_only;
int optimize_level, optimize_size;
int verbose;
const char *outfile;
const char *cmdline_include[MAX_CMDLINE_INCLUDE];
int cmdline_include_nr;
int fpic, fpie;
int fshort_wchar;
int funsigned_bitfields;
int funsigned_char;
int fmem_report;
const char *const version_string = "0.6.4";

#define DEFINE_WARNING_SWITCH(name, variable, initial) int variable = initial;
WARNING_SWITCHES(DEFINE_WARNING_SWITCH)
#undef DEFINE_WARNING_SWITCH
#define DEFINE_DEBUG_SWITCH(name, variable) int variable;
DEBUG_SWITCHES(DEFINE_DEBUG_SWITCH)
#undef DEFINE_DEBUG_SWITCH

static bool starts_with(const char *text, const char *prefix)
{
	return strncmp(text, prefix, strlen(prefix)) == 0;
}

// ---------------------------------------------------------------------------
// Table matchers
// ---------------------------------------------------------------------------

int match_flag_table(const char *argument, const char *word, const option_flag *table)
{
	int negated = 0;
	if (starts_with(word, "no-")) {
		word += 3;
		negated = 1;
	}
	for (const option_flag *row = table; row->name; row++) {
		size_t length = strlen(row->name);
		if (strncmp(word, row->name, length) != 0)
			continue;
		const char *rest = word + length;
		if (row->handler && row->handler(argument, rest, row, negated))
			return 1;
		if (*rest || !row->flag)
			continue;
		int value = !negated;
		// A handler row's mask is its handler's parameter, not flag bits.
		uint32_t mask = row->handler ? 0 : row->mask;
		if (mask & FLAG_FIXED_VALUE)
			value = row->value;
		if (mask & FLAG_INVERT)
			value = !value;
		*row->flag = value;
		return 1;
	}
	return 0;
}

int match_value_table(const char *argument, const char *text, const option_value *table,
                      int *variable)
{
	if (*text != '=')
		die("missing argument for option '%s'", argument);
	const char *value = text + 1;
	for (const option_value *row = table; row->name; row++) {
		if (strcmp(row->name, "?") == 0)
			die("invalid argument '%s' in option '%s'", value, argument);
		if (strcmp(row->name, value) == 0 || strcmp(row->name, "*") == 0) {
			*variable = row->value;
			return 1;
		}
	}
	return 0;
}

// ---------------------------------------------------------------------------
// Value tables
// ---------------------------------------------------------------------------

// An unknown code model leaves -mcmodel= unhandled, so it is ignored.
static constexpr option_value cmodel_table[] = {
	{"kernel", CMODEL_KERNEL},
	{"large", CMODEL_LARGE},
	{"medany", CMODEL_MEDANY},
	{"medium", CMODEL_MEDIUM},
	{"medlow", CMODEL_MEDLOW},
	{"small", CMODEL_SMALL},
	{"tiny", CMODEL_TINY},
	{nullptr, 0},
};

// An unknown floating-point ABI is fatal.
static constexpr option_value float_abi_table[] = {
	{"hard", FLOAT_ABI_HARD},
	{"soft", FLOAT_ABI_SOFT},
	{"softfp", FLOAT_ABI_SOFTFP},
	{"?", 0},
};

// The dump bits of -fdump-ir; the empty name is the bare -fdump-ir (and
// the item "no-").
static constexpr option_value dump_ir_pass_table[] = {
	{"linearize", 2},
	{"mem2reg", 4},
	{"final", 16},
	{"", 2},
	{nullptr, 0},
};

constexpr option_value standard_table[] = {
	{"c89", STANDARD_C89},
	{"iso9899:1990", STANDARD_C89},
	{"gnu89", STANDARD_GNU89},
	{"iso9899:199409", STANDARD_C94},
	{"c99", STANDARD_C99},
	{"c9x", STANDARD_C99},
	{"iso9899:1999", STANDARD_C99},
	{"iso9899:199x", STANDARD_C99},
	{"gnu99", STANDARD_GNU99},
	{"gnu9x", STANDARD_GNU99},
	{"c11", STANDARD_C11},
	{"c1x", STANDARD_C11},
	{"iso9899:2011", STANDARD_C11},
	{"gnu11", STANDARD_GNU11},
	{"c17", STANDARD_C17},
	{"c18", STANDARD_C17},
	{"iso9899:2017", STANDARD_C17},
	{"iso9899:2018", STANDARD_C17},
	{"gnu17", STANDARD_GNU17},
	{"gnu18", STANDARD_GNU17},
	{nullptr, 0},
};

// ---------------------------------------------------------------------------
// Row handlers: (whole argument, rest after the row's name, row, negated)
// ---------------------------------------------------------------------------

// The value of -fmax-errors= and its kin: a whole C number (decimal, 0x
// hexadecimal, 0 octal) no larger than `limit`. A sign or blank in front is
// refused, so that "-1" is not read as a huge count.
static bool parse_count(const char *text, uint64_t limit, uint64_t *value)
{
	if (!isdigit((unsigned char)text[0]))
		return false;
	char *end;
	errno = 0;
	unsigned long long number = strtoull(text, &end, 0);
	if (*end || errno == ERANGE || number > limit)
		return false;
	*value = number;
	return true;
}

// -fdiagnostic-prefix[=text]; the "no-" form acts like the plain one.
static int handle_fdiagnostic_prefix(const char *, const char *rest, const option_flag *, int)
{
	if (!*rest)
		diag_prefix = "corvel: ";
	else if (*rest == '=')
		diag_prefix = alloc_printf("%s: ", rest + 1);
	else
		return 0;
	return 1;
}

// One item of -fdump-ir=: a pass name, or "no-" and a pass name to drop it.
static void apply_dump_ir_item(const char *argument, const char *item, size_t length)
{
	bool drop = length >= 3 && strncmp(item, "no-", 3) == 0;
	const char *name = drop ? item + 3 : item;
	size_t name_length = drop ? length - 3 : length;
	for (const option_value *row = dump_ir_pass_table; row->name; row++) {
		if (strlen(row->name) != name_length || strncmp(row->name, name, name_length) != 0)
			continue;
		// Bits are or-ed, never added: naming a pass twice keeps one bit.
		if (drop)
			fdump_ir &= ~uint64_t(row->value);
		else
			fdump_ir |= uint64_t(row->value);
		return;
	}
	die("error: wrong option '%.*s' for '%s'", int(length), item, argument);
}

// -fdump-ir or -fdump-ir=item[,+]item...; the outer "no-" is not looked at.
static int handle_fdump_ir(const char *argument, const char *rest, const option_flag *, int)
{
	if (!*rest) {
		apply_dump_ir_item(argument, "", 0);
		return 1;
	}
	if (*rest != '=')
		return 0;
	for (const char *item = rest + 1; *item;) {
		size_t length = strcspn(item, ",+");
		if (length)
			apply_dump_ir_item(argument, item, length);
		item += length;
		if (*item)
			item++;
	}
	return 1;
}

// -flinearize, -fmem2reg, -foptim: the row's bit of fpass_mask. "=last"
// keeps the passes up to this one and drops the later ones.
static int handle_fpass(const char *, const char *rest, const option_flag *row, int negated)
{
	uint64_t bit = row->mask;
	if (!*rest) {
		if (negated)
			fpass_mask &= ~bit;
		else
			fpass_mask |= bit;
		return 1;
	}
	if (negated)
		return 0;
	if (strcmp(rest, "-enable") == 0)
		fpass_mask |= bit;
	else if (strcmp(rest, "-disable") == 0)
		fpass_mask &= ~bit;
	else if (strcmp(rest, "=last") == 0)
		fpass_mask &= (bit << 1) - 1;
	else
		return 0;
	return 1;
}

static int handle_fmax_errors(const char *argument, const char *rest, const option_flag *, int)
{
	uint64_t value;
	if (parse_count(rest, UINT32_MAX, &value))
		fmax_errors = uint32_t(value);
	else if (strcmp(rest, "unlimited") == 0)
		fmax_errors = UINT32_MAX;
	else
		die("error: wrong argument to '%s'", argument);
	return 1;
}

static int handle_fmax_warnings(const char *argument, const char *rest, const option_flag *, int)
{
	uint64_t value;
	if (parse_count(rest, INT32_MAX, &value))
		fmax_warnings = int32_t(value);
	else if (strcmp(rest, "unlimited") == 0)
		fmax_warnings = -1;
	else
		die("error: wrong argument to '%s'", argument);
	return 1;
}

// 0 means no limit, like "unlimited".
static int handle_fmemcpy_max_count(const char *argument, const char *rest, const option_flag *,
                                    int)
{
	uint64_t value;
	if (parse_count(rest, UINT64_MAX, &value))
		fmemcpy_max_count = value ? value : UINT64_MAX;
	else if (strcmp(rest, "unlimited") == 0)
		fmemcpy_max_count = UINT64_MAX;
	else
		die("error: wrong argument to '%s'", argument);
	return 1;
}

// A tab stop from 1 to 100; any other value is accepted and ignored.
static int handle_ftabstop(const char *argument, const char *rest, const option_flag *, int)
{
	if (!*rest)
		die("error: missing argument to \"%s\"", argument);
	if (strspn(rest, "0123456789") != strlen(rest))
		return 1;
	errno = 0;
	unsigned long value = strtoul(rest, nullptr, 10);
	if (errno != ERANGE && value >= 1 && value <= 100)
		tabstop = int(value);
	return 1;
}

// -fpic, -fPIC, -fpie, -fPIE store the row's level; their "no-" forms
// turn the level off.
static int handle_fpic(const char *, const char *, const option_flag *row, int negated)
{
	*row->flag = negated ? 0 : int(row->mask);
	return 1;
}

// -march= belongs to the selected target; without a parser it does nothing.
static int handle_march(const char *, const char *rest, const option_flag *, int)
{
	if (arch_target->parse_march)
		arch_target->parse_march(rest);
	return 1;
}

static int handle_mcmodel(const char *argument, const char *rest, const option_flag *row, int)
{
	return match_value_table(argument, rest, cmodel_table, row->flag);
}

static int handle_mfloat_abi(const char *argument, const char *rest, const option_flag *row, int)
{
	return match_value_table(argument, rest, float_abi_table, row->flag);
}

// ---------------------------------------------------------------------------
// Flag tables
// ---------------------------------------------------------------------------

// Rows are tried in order and match by prefix; a row without handler
// applies only when nothing follows its name.
// name                    variable               handler                    mask  value
constexpr option_flag f_option_table[] = {
	{"diagnostic-prefix",  nullptr,               handle_fdiagnostic_prefix, 0,    0},
	{"dump-ir",            nullptr,               handle_fdump_ir,           0,    0},
	{"freestanding",       &fhosted,              nullptr,                   FLAG_INVERT, 0},
	{"hosted",             &fhosted,              nullptr,                   0,    0},
	{"linearize",          nullptr,               handle_fpass,              2,    0},
	{"max-errors=",        nullptr,               handle_fmax_errors,        0,    0},
	{"max-warnings=",      nullptr,               handle_fmax_warnings,      0,    0},
	{"mem-report",         &fmem_report,          nullptr,                   0,    0},
	{"memcpy-max-count=",  nullptr,               handle_fmemcpy_max_count,  0,    0},
	{"tabstop=",           nullptr,               handle_ftabstop,           0,    0},
	{"mem2reg",            nullptr,               handle_fpass,              4,    0},
	{"optim",              nullptr,               handle_fpass,              8,    0},
	{"pic",                &fpic,                 handle_fpic,               1,    0},
	{"PIC",                &fpic,                 handle_fpic,               2,    0},
	{"pie",                &fpie,                 handle_fpic,               1,    0},
	{"PIE",                &fpie,                 handle_fpic,               2,    0},
	{"signed-bitfields",   &funsigned_bitfields,  nullptr,                   FLAG_INVERT, 0},
	{"unsigned-bitfields", &funsigned_bitfields,  nullptr,                   0,    0},
	{"signed-char",        &funsigned_char,       nullptr,                   FLAG_INVERT, 0},
	{"short-wchar",        &fshort_wchar,         nullptr,                   0,    0},
	{"unsigned-char",      &funsigned_char,       nullptr,                   0,    0},
	{nullptr,              nullptr,               nullptr,                   0,    0},
};
static_assert(std::size(f_option_table) == 21 + 1);

// The data-model and float rows store their fixed value with or without
// "no-": -mno-32 means the same as -m32.
// name                    variable               handler                    mask              value
constexpr option_flag m_option_table[] = {
	{"64",                 &arch_m64,             nullptr,                   FLAG_FIXED_VALUE, DATA_MODEL_LP64},
	{"32",                 &arch_m64,             nullptr,                   FLAG_FIXED_VALUE, DATA_MODEL_32},
	{"31",                 &arch_m64,             nullptr,                   FLAG_FIXED_VALUE, DATA_MODEL_32},
	{"16",                 &arch_m64,             nullptr,                   FLAG_FIXED_VALUE, DATA_MODEL_32},
	{"x32",                &arch_m64,             nullptr,                   FLAG_FIXED_VALUE, DATA_MODEL_X32},
	{"size-llp64",         &arch_m64,             nullptr,                   FLAG_FIXED_VALUE, DATA_MODEL_LLP64},
	{"size-long",          &arch_msize_long,      nullptr,                   0,                0},
	{"arch=",              nullptr,               handle_march,              0,                0},
	{"big-endian",         &arch_big_endian,      nullptr,                   0,                0},
	{"little-endian",      &arch_big_endian,      nullptr,                   FLAG_INVERT,      0},
	{"cmodel",             &arch_cmodel,          handle_mcmodel,            0,                0},
	{"float-abi",          &arch_float_abi,       handle_mfloat_abi,         0,                0},
	{"hard-float",         &arch_float_abi,       nullptr,                   FLAG_FIXED_VALUE, FLOAT_ABI_HARD},
	{"soft-float",         &arch_float_abi,       nullptr,                   FLAG_FIXED_VALUE, FLOAT_ABI_SOFT},
	{nullptr,              nullptr,               nullptr,                   0,                0},
};
static_assert(std::size(m_option_table) == 14 + 1);

// Searched with the whole word, its 'p' included.
constexpr option_flag p_option_table[] = {
	{"pedantic",           &Wpedantic,            nullptr,                   FLAG_FIXED_VALUE, 1},
	{nullptr,              nullptr,               nullptr,                   0,                0},
};

// The switch tables are searched by exact name.
#define WARNING_ROW(name, variable, initial) {name, &variable, nullptr, 0, 0},
constexpr option_flag warning_option_table[] = {
	WARNING_SWITCHES(WARNING_ROW)
	{nullptr, nullptr, nullptr, 0, 0},
};
#undef WARNING_ROW
static_assert(std::size(warning_option_table) == WARNING_SWITCH_COUNT + 1);

#define DEBUG_ROW(name, variable) {name, &variable, nullptr, 0, 0},
constexpr option_flag debug_option_table[] = {
	DEBUG_SWITCHES(DEBUG_ROW)
	{nullptr, nullptr, nullptr, 0, 0},
};
#undef DEBUG_ROW
static_assert(std::size(debug_option_table) == DEBUG_SWITCH_COUNT + 1);

// ---------------------------------------------------------------------------
// Long options: (text after the name, slot) -> last slot used
// ---------------------------------------------------------------------------

// --arch=name selects the target and, with it, its data model, byte order
// and char signedness; a -m or -f option placed before it is overridden, so
// the target must come first on the command line. An unknown name leaves
// the target as it was.
static char **handle_arch(const char *text, char **slot)
{
	if (*text != '=')
		die("missing argument for --arch option");
	int machine = parse_arch_name(text + 1);
	if (machine != MACH_UNKNOWN)
		target_config(machine);
	return slot;
}

static char **handle_os(const char *text, char **slot)
{
	if (*text != '=')
		die("missing argument for --os option");
	parse_os_name(text + 1);
	return slot;
}

// --param=x, --param x and "--param x" in one argument are accepted and
// their value is ignored.
static char **handle_param(const char *text, char **slot)
{
	if (!*text) {
		if (!slot[1])
			die("missing argument for --param option");
		return slot + 1;
	}
	if (*text == '=' || isspace((unsigned char)*text))
		return slot;
	die("missing argument for --param option");
}

[[noreturn]] static char **handle_version(const char *, char **)
{
	printf("%s\n", version_string);
	exit(0);
}

// name        takes an argument  handler
constexpr long_option long_option_table[] = {
	{"arch",    true,             handle_arch},
	{"os",      true,             handle_os},
	{"param",   true,             handle_param},
	{"version", false,            handle_version},
	{nullptr,   false,            nullptr},
};
