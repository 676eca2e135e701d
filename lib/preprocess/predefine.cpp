// The predefined macros: what a C compiler of the selected target, data
// model, operating system and standard defines before the first line.
// Almost all are weak, so that a -D, #define or #undef of the same name
// replaces them silently as long as nothing has used them yet. They are
// written as directive lines into the pre-buffer, which the command line's
// -D, -U and -I fill too.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "preprocess/preprocess.h"

// The pre-buffer: start-up text, tokenized as stream 0 piece by piece, that
// runs before the first source file.
token *pre_buffer_begin;
token **pre_buffer_next = &pre_buffer_begin;

enum : int { PRE_BUFFER_SIZE = 4096 };

// Each piece is tokenized at once as stream 0 and linked after the last.
// A piece that does not fit is refused rather than cut: a cut directive
// line would define something other than what was asked for.
void add_pre_buffer(const char *format, ...)
{
	char buffer[PRE_BUFFER_SIZE];
	va_list args;
	va_start(args, format);
	int length = vsnprintf(buffer, sizeof buffer, format, args);
	va_end(args);
	if (length >= PRE_BUFFER_SIZE)
		die("error: pre-buffer text too long (%d characters, at most %d): %.40s...", length,
		    PRE_BUFFER_SIZE - 1, buffer);
	token *end;
	token *begin = tokenize_buffer(buffer, size_t(length), &end);
	*pre_buffer_next = begin;
	pre_buffer_next = &end->next;
}

namespace {

// Which macros of a type family predefined_ctype makes.
enum : unsigned {
	FAMILY_SIZEOF = 0x01,
	FAMILY_T = 0x02,   // the size macro is spelled __SIZEOF_<prefix>_T__
	FAMILY_MAX = 0x04,
	FAMILY_MIN = 0x08,
	FAMILY_WIDTH = 0x10,
	FAMILY_TYPE = 0x20,
};

constexpr unsigned FAMILY_SIZED = FAMILY_SIZEOF | FAMILY_T;
constexpr unsigned FAMILY_LIMITS = FAMILY_MAX | FAMILY_WIDTH;
constexpr unsigned FAMILY_MAX_TYPE_WIDTH = FAMILY_MAX | FAMILY_TYPE | FAMILY_WIDTH;
constexpr unsigned FAMILY_MAX_TYPE = FAMILY_MAX | FAMILY_TYPE;

enum : size_t { MACRO_NAME_SIZE = 32 };

bool is_unsigned_type(const symbol *type)
{
	if (type->type == SYM_NODE)
		type = type->ctype.base_type;
	return type->type == SYM_POINTER || (type->ctype.modifiers & MOD_UNSIGNED);
}

// The minimum of a signed type and every type name are pre-buffer lines, so
// that they run after the -D and -U lines of the command line.
void predefined_ctype(const char *prefix, const symbol *type, unsigned flags)
{
	char name[MACRO_NAME_SIZE];
	int bits = type->bit_size;
	bool is_unsigned = is_unsigned_type(type);
	const char *suffix = builtin_type_suffix(type);

	if (flags & FAMILY_SIZEOF) {
		snprintf(name, sizeof name, "__SIZEOF_%s%s__", prefix, flags & FAMILY_T ? "_T" : "");
		predefine(name, 1, "%d", bits / 8);
	}
	if (flags & FAMILY_MAX) {
		unsigned long long max = ~0ULL >> (64 - bits + !is_unsigned);
		snprintf(name, sizeof name, "__%s_MAX__", prefix);
		predefine(name, 1, "%#llx%s", max, suffix);
	}
	if (flags & FAMILY_MIN) {
		snprintf(name, sizeof name, "__%s_MIN__", prefix);
		if (is_unsigned)
			predefine(name, 1, "0%s", suffix);
		else
			add_pre_buffer("#weak_define %s (-__%s_MAX__ - 1)\n", name, prefix);
	}
	if (flags & FAMILY_TYPE)
		add_pre_buffer("#weak_define __%s_TYPE__ %s\n", prefix, builtin_typename(type));
	if (flags & FAMILY_WIDTH) {
		snprintf(name, sizeof name, "__%s_WIDTH__", prefix);
		predefine(name, 1, "%d", bits);
	}
}

struct family_row {
	const char *prefix;
	symbol *const *type;   // the type, or the alias that names it
	unsigned flags;
};

// The exact-width, least-width and fast families share their names; each
// row's alias is read when the macros are made, after target_init.
symbol *const short_type = &short_ctype, *const schar_type = &schar_ctype,
	      *const uchar_type = &uchar_ctype, *const ushort_type = &ushort_ctype;

// prefix, type, macros
const family_row sized_integer_families[] = {
	{ "INT8",          &schar_type,    FAMILY_MAX_TYPE },
	{ "UINT8",         &uchar_type,    FAMILY_MAX_TYPE },
	{ "INT16",         &short_type,    FAMILY_MAX_TYPE },
	{ "UINT16",        &ushort_type,   FAMILY_MAX_TYPE },
	{ "INT32",         &int32_ctype,   FAMILY_MAX_TYPE },
	{ "UINT32",        &uint32_ctype,  FAMILY_MAX_TYPE },
	{ "INT64",         &int64_ctype,   FAMILY_MAX_TYPE },
	{ "UINT64",        &uint64_ctype,  FAMILY_MAX_TYPE },
	{ "INT_LEAST8",    &schar_type,    FAMILY_MAX_TYPE_WIDTH },
	{ "UINT_LEAST8",   &uchar_type,    FAMILY_MAX_TYPE },
	{ "INT_LEAST16",   &short_type,    FAMILY_MAX_TYPE_WIDTH },
	{ "UINT_LEAST16",  &ushort_type,   FAMILY_MAX_TYPE },
	{ "INT_LEAST32",   &int32_ctype,   FAMILY_MAX_TYPE_WIDTH },
	{ "UINT_LEAST32",  &uint32_ctype,  FAMILY_MAX_TYPE },
	{ "INT_LEAST64",   &int64_ctype,   FAMILY_MAX_TYPE_WIDTH },
	{ "UINT_LEAST64",  &uint64_ctype,  FAMILY_MAX_TYPE },
	{ "INT_FAST8",     &fast8_ctype,   FAMILY_MAX_TYPE_WIDTH },
	{ "UINT_FAST8",    &ufast8_ctype,  FAMILY_MAX_TYPE },
	{ "INT_FAST16",    &fast16_ctype,  FAMILY_MAX_TYPE_WIDTH },
	{ "UINT_FAST16",   &ufast16_ctype, FAMILY_MAX_TYPE },
	{ "INT_FAST32",    &fast32_ctype,  FAMILY_MAX_TYPE_WIDTH },
	{ "UINT_FAST32",   &ufast32_ctype, FAMILY_MAX_TYPE },
	{ "INT_FAST64",    &fast64_ctype,  FAMILY_MAX_TYPE_WIDTH },
	{ "UINT_FAST64",   &ufast64_ctype, FAMILY_MAX_TYPE },
	{ "INTMAX",        &intmax_ctype,  FAMILY_MAX_TYPE_WIDTH },
	{ "UINTMAX",       &uintmax_ctype, FAMILY_MAX_TYPE },
	{ "INTPTR",        &intptr_ctype,  FAMILY_MAX_TYPE_WIDTH },
	{ "UINTPTR",       &uintptr_ctype, FAMILY_MAX_TYPE },
	{ "PTRDIFF",       &ptrdiff_ctype, FAMILY_SIZED | FAMILY_MAX_TYPE_WIDTH },
	{ "SIZE",          &size_t_ctype,  FAMILY_SIZED | FAMILY_MAX_TYPE_WIDTH },
};

void predefine_type_families()
{
	predefined_ctype("SHRT", &short_ctype, FAMILY_LIMITS);
	predefined_ctype("SCHAR", &schar_ctype, FAMILY_LIMITS);
	predefined_ctype("WCHAR", wchar_ctype, FAMILY_SIZED | FAMILY_MAX | FAMILY_MIN | FAMILY_TYPE | FAMILY_WIDTH);
	predefined_ctype("WINT", wint_ctype, FAMILY_SIZED | FAMILY_MAX | FAMILY_MIN | FAMILY_TYPE | FAMILY_WIDTH);
	add_pre_buffer("#weak_define __CHAR16_TYPE__ %s\n", builtin_typename(&ushort_ctype));
	add_pre_buffer("#weak_define __CHAR32_TYPE__ %s\n", builtin_typename(uint32_ctype));
	predefined_ctype("INT", &int_ctype, FAMILY_SIZEOF | FAMILY_LIMITS);
	predefined_ctype("LONG", &long_ctype, FAMILY_SIZEOF | FAMILY_LIMITS);
	predefined_ctype("LONG_LONG", &llong_ctype, FAMILY_SIZEOF | FAMILY_LIMITS);
	for (const family_row &row : sized_integer_families)
		predefined_ctype(row.prefix, *row.type, row.flags);
}

const char *stdc_version()
{
	switch (standard) {
	case STANDARD_C94:
		return "199409L";
	case STANDARD_C99:
	case STANDARD_GNU99:
		return "199901L";
	case STANDARD_C11:
	case STANDARD_GNU11:
		return "201112L";
	case STANDARD_C17:
	case STANDARD_GNU17:
		return "201710L";
	}
	return nullptr;
}

void predefine_standard()
{
	predefine("__STDC__", 1, "1");
	predefine("__STDC_HOSTED__", 0, fhosted ? "1" : "0");
	if (const char *version = stdc_version())
		predefine("__STDC_VERSION__", 1, "%s", version);
	if (standard && !(standard & 1))
		predefine("__STRICT_ANSI__", 1, "1");
	if (standard >= STANDARD_C11) {
		predefine("__STDC_NO_ATOMICS__", 1, "1");
		predefine("__STDC_NO_COMPLEX__", 1, "1");
		predefine("__STDC_NO_THREADS__", 1, "1");
	}
}

// ---------------------------------------------------------------------------
// Floating characteristics, as <float.h> spells its limits
// ---------------------------------------------------------------------------

// A binary floating format: its precision in bits (the leading one
// included) and the exponents of its normal numbers, written as 0.1xxx
// (binary) times 2 to the exponent.
struct float_format {
	int mant_dig;
	int min_exp;
	int max_exp;
	// Two doubles in one (IBM's long double): the precision of the first.
	// Its largest value has the first double rounded to nearest, and its
	// epsilon is the smallest denormal.
	int pair_head_bits;
};

// mant_dig, min_exp, max_exp, pair_head_bits
constexpr float_format ieee_single = { 24, -125, 128, 0 };
constexpr float_format ieee_double = { 53, -1021, 1024, 0 };
constexpr float_format ieee_quad = { 113, -16381, 16384, 0 };
constexpr float_format x87_extended = { 64, -16381, 16384, 0 };
// The 68881's extended format also keeps its integer bit at the least
// exponent, which reaches one lower.
constexpr float_format m68k_extended = { 64, -16382, 16384, 0 };
constexpr float_format ibm_double_double = { 106, -968, 1024, 53 };

bool is_x86(const target_desc *target)
{
	return target->machine == MACH_I386 || target->machine == MACH_X86_64;
}

// long double has the target's size: 64 bits is a double; otherwise the
// machine's extended format (x86 stores the 80-bit x87 format in 96 or 128
// bits, m68k in 96) or its 128-bit format.
const float_format &long_double_format()
{
	if (bits_in_longdouble <= bits_in_double)
		return ieee_double;
	if (is_x86(arch_target))
		return x87_extended;
	if (arch_target->machine == MACH_M68K)
		return m68k_extended;
	if (arch_target->machine == MACH_PPC32 || arch_target->machine == MACH_PPC64)
		return ibm_double_double;
	return ieee_quad;
}

const double log10_2 = 0.30102999566398119521;

// Decimal digits that tell every value of the format apart.
int decimal_digits(const float_format &f)
{
	return int(std::ceil(1 + f.mant_dig * log10_2));
}

long_double power_of_two(int exponent)
{
	char text[32];
	snprintf(text, sizeof text, "0x1p%d", exponent);
	return parse_long_double(text, nullptr);
}

// Exact in binary128 for every format above.
long_double largest_value(const float_format &f)
{
	// (1 - 2^-p) * 2^max_exp, halved on the way: 2^16384 has no binary128.
	long_double half = power_of_two(f.max_exp - 1) - power_of_two(f.max_exp - 1 - f.mant_dig);
	if (f.pair_head_bits)
		half -= power_of_two(f.max_exp - 2 - f.pair_head_bits);
	return half * 2;
}

// The value to `digits` significant digits, as "d.ddde+x": no padding of
// the exponent.
void format_limit(char *buffer, size_t size, long_double value, int digits)
{
	char format[16];
	snprintf(format, sizeof format, "%%.%dQe", digits - 1);
	format_long_double(buffer, size, format, value);
	char *exponent = strchr(buffer, 'e');
	if (!exponent || !exponent[1])
		return;
	char *digit = exponent + 2;
	char *first = digit;
	while (*first == '0' && first[1])
		first++;
	memmove(digit, first, strlen(first) + 1);
}

// A type's family: how its constants are spelled.
struct float_family {
	const char *prefix;
	const char *value_format;   // %s: the decimal text
};

// A weak definition of a value of more than one token runs from the
// pre-buffer, as the signed minimums do.
void predefine_int_limit(const char *prefix, const char *what, int value)
{
	char name[MACRO_NAME_SIZE];
	snprintf(name, sizeof name, "__%s_%s__", prefix, what);
	if (value < 0)
		add_pre_buffer("#weak_define %s (%d)\n", name, value);
	else
		predefine(name, 1, "%d", value);
}

void predefine_float_limit(const float_family &family, const char *what, long_double value, int digits)
{
	char name[MACRO_NAME_SIZE];
	char number[64], text[96];
	snprintf(name, sizeof name, "__%s_%s__", family.prefix, what);
	format_limit(number, sizeof number, value, digits);
	snprintf(text, sizeof text, family.value_format, number);
	if (strchr(text, '('))
		add_pre_buffer("#weak_define %s %s\n", name, text);
	else
		predefine(name, 1, "%s", text);
}

// `digits`: every limit is written with as many digits as the widest
// floating type needs, so that each one reads back as itself in any type.
void predefine_float_family(const float_family &family, const float_format &f, int digits)
{
	long_double smallest = power_of_two(f.min_exp - 1);
	long_double denormal = power_of_two(f.min_exp - f.mant_dig);
	long_double epsilon = f.pair_head_bits ? denormal : power_of_two(1 - f.mant_dig);
	predefine_int_limit(family.prefix, "MANT_DIG", f.mant_dig);
	predefine_int_limit(family.prefix, "DIG", int(std::floor((f.mant_dig - 1) * log10_2)));
	predefine_int_limit(family.prefix, "MIN_EXP", f.min_exp);
	predefine_int_limit(family.prefix, "MIN_10_EXP", int(std::ceil((f.min_exp - 1) * log10_2)));
	predefine_int_limit(family.prefix, "MAX_EXP", f.max_exp);
	predefine_int_limit(family.prefix, "MAX_10_EXP", int(std::floor(f.max_exp * log10_2)));
	predefine_int_limit(family.prefix, "DECIMAL_DIG", decimal_digits(f));
	predefine_float_limit(family, "MAX", largest_value(f), digits);
	predefine_float_limit(family, "MIN", smallest, digits);
	predefine_float_limit(family, "EPSILON", epsilon, digits);
	predefine_float_limit(family, "DENORM_MIN", denormal, digits);
	predefine_int_limit(family.prefix, "HAS_DENORM", 1);
	predefine_int_limit(family.prefix, "HAS_INFINITY", 1);
	predefine_int_limit(family.prefix, "HAS_QUIET_NAN", 1);
}

void predefine_float_limits()
{
	const float_format &ldbl = long_double_format();
	// x86 also has __float128, the widest type there.
	int digits = decimal_digits(is_x86(arch_target) ? ieee_quad : ldbl);
	// The x87 and the 68881 compute float and double in their own format.
	bool extended_evaluation = arch_target->machine == MACH_I386 || arch_target->machine == MACH_M68K;
	predefine("__FLT_EVAL_METHOD__", 1, "%d", extended_evaluation ? 2 : 0);
	predefine("__FLT_RADIX__", 1, "2");
	predefine_float_family({ "FLT", "%sF" }, ieee_single, digits);
	predefine_float_family({ "DBL", "((double)%sL)" }, ieee_double, digits);
	predefine_float_family({ "LDBL", "%sL" }, ldbl, digits);
	predefine("__DECIMAL_DIG__", 1, "%d", decimal_digits(ldbl));
}

void predefine_sizes()
{
	predefine("__CHAR_BIT__", 1, "%d", bits_in_char);
	if (funsigned_char)
		predefine("__CHAR_UNSIGNED__", 1, "1");
	predefine("__SIZEOF_SHORT__", 1, "%d", short_ctype.bit_size / 8);
	predefine_type_families();
	predefine("__SIZEOF_POINTER__", 1, "%d", ptr_ctype.bit_size / 8);
	predefined_ctype("SIG_ATOMIC", sig_atomic_ctype, FAMILY_MAX | FAMILY_MIN | FAMILY_TYPE | FAMILY_WIDTH);
	predefine("__SIZEOF_FLOAT__", 1, "%d", bits_in_float / 8);
	predefine("__SIZEOF_DOUBLE__", 1, "%d", bits_in_double / 8);
	predefine("__SIZEOF_LONG_DOUBLE__", 1, "%d", bits_in_longdouble / 8);
	if (arch_target->has_int128)
		predefine("__SIZEOF_INT128__", 1, "16");
	predefine_float_limits();
}

void predefine_memory_model()
{
	// The orders of the __atomic builtins; the values are not consecutive.
	predefine("__ATOMIC_RELAXED", 0, "0");
	predefine("__ATOMIC_CONSUME", 0, "1");
	predefine("__ATOMIC_ACQUIRE", 0, "3");
	predefine("__ATOMIC_RELEASE", 0, "4");
	predefine("__ATOMIC_ACQ_REL", 0, "7");
	predefine("__ATOMIC_SEQ_CST", 0, "8");

	predefine("__ORDER_LITTLE_ENDIAN__", 1, "1234");
	predefine("__ORDER_BIG_ENDIAN__", 1, "4321");
	predefine("__ORDER_PDP_ENDIAN__", 1, "3412");
	if (arch_big_endian) {
		predefine("__BIG_ENDIAN__", 1, "1");
		predefine("__BYTE_ORDER__", 1, "__ORDER_BIG_ENDIAN__");
	} else {
		predefine("__LITTLE_ENDIAN__", 1, "1");
		predefine("__BYTE_ORDER__", 1, "__ORDER_LITTLE_ENDIAN__");
	}
}

void predefine_code_generation()
{
	if (optimize_level)
		predefine("__OPTIMIZE__", 0, "1");
	if (optimize_size)
		predefine("__OPTIMIZE_SIZE__", 0, "1");
	predefine("__PRAGMA_REDEFINE_EXTNAME", 1, "1");
	predefine("__extension__", 0, nullptr);
	// #pragma leaves this name in the token stream; it expands to nothing.
	predefine("__pragma__", 0, nullptr);

	switch (arch_m64) {
	case DATA_MODEL_X32:
		predefine("__ILP32__", 1, "1");
		predefine("_ILP32", 1, "1");
		break;
	case DATA_MODEL_LLP64:
		predefine("__LLP64__", 1, "1");
		break;
	case DATA_MODEL_LP64:
		predefine("__LP64__", 1, "1");
		predefine("_LP64", 1, "1");
		break;
	}
	if (fpic) {
		predefine("__pic__", 0, "%d", fpic);
		predefine("__PIC__", 0, "%d", fpic);
	}
	if (fpie) {
		predefine("__pie__", 0, "%d", fpie);
		predefine("__PIE__", 0, "%d", fpie);
	}
}

// Cygwin's calling-convention keywords, as attributes.
const char *const cygwin_lines[] = {
	"#define __cdecl __attribute__((__cdecl__))\n",
	"#define __declspec(x) __attribute__((x))\n",
	"#define __fastcall __attribute__((__fastcall__))\n",
	"#define __stdcall __attribute__((__stdcall__))\n",
	"#define __thiscall __attribute__((__thiscall__))\n",
	"#define _cdecl __attribute__((__cdecl__))\n",
	"#define _fastcall __attribute__((__fastcall__))\n",
	"#define _stdcall __attribute__((__stdcall__))\n",
	"#define _thiscall __attribute__((__thiscall__))\n",
};

void predefine_os()
{
	if (arch_os >= OS_UNIX && arch_os != OS_DARWIN) {
		predefine("__unix__", 1, "1");
		predefine("__unix", 1, "1");
		predefine_nostd("unix");
	}
	switch (arch_os) {
	case OS_CYGWIN:
		predefine("__CYGWIN__", 1, "1");
		if (arch_m64 == DATA_MODEL_32)
			predefine("__CYGWIN32__", 1, "1");
		for (const char *line : cygwin_lines)
			add_pre_buffer("%s", line);
		break;
	case OS_DARWIN:
		predefine("__APPLE__", 1, "1");
		predefine("__APPLE_CC__", 1, "1");
		predefine("__MACH__", 1, "1");
		break;
	case OS_FREEBSD:
		predefine("__FreeBSD__", 1, "1");
		break;
	case OS_LINUX:
		predefine("__linux__", 1, "1");
		predefine("__linux", 1, "1");
		break;
	case OS_NETBSD:
		predefine("__NetBSD__", 1, "1");
		break;
	case OS_OPENBSD:
		predefine("__OpenBSD__", 1, "1");
		break;
	case OS_SUNOS:
		predefine("__sun__", 1, "1");
		predefine("__sun", 1, "1");
		predefine_nostd("sun");
		predefine("__svr4__", 1, "1");
		break;
	}
}

} // namespace

void predefined_macros()
{
	predefine("__CHECKER__", 0, "1");
	predefine("__GNUC__", 1, "%d", gcc_major);
	predefine("__GNUC_MINOR__", 1, "%d", gcc_minor);
	predefine("__GNUC_PATCHLEVEL__", 1, "%d", gcc_patchlevel);
	predefine_standard();
	predefine_sizes();
	predefine_memory_model();
	predefine_code_generation();
	if (arch_target->predefine_arch)
		arch_target->predefine_arch(arch_target);
	predefine_os();
}
