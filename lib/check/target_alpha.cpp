// The Alpha target: 64-bit, little-endian, with a 64-bit long double and
// builtins for its byte-manipulation instructions.
#include "check/check.h"

namespace {

// name, return type, variadic, argument types
const builtin_fn builtins_alpha[] = {
	{ "__builtin_alpha_cmpbge", &long_ctype, 0, { &long_ctype, &long_ctype }, nullptr },
	{ "__builtin_alpha_extbl",  &long_ctype, 0, { &long_ctype, &long_ctype }, nullptr },
	{ "__builtin_alpha_extwl",  &long_ctype, 0, { &long_ctype, &long_ctype }, nullptr },
	{ "__builtin_alpha_insbl",  &long_ctype, 0, { &long_ctype, &long_ctype }, nullptr },
	{ "__builtin_alpha_inslh",  &long_ctype, 0, { &long_ctype, &long_ctype }, nullptr },
	{ "__builtin_alpha_insql",  &long_ctype, 0, { &long_ctype, &long_ctype }, nullptr },
	{ "__builtin_alpha_inswl",  &long_ctype, 0, { &long_ctype, &long_ctype }, nullptr },
	{ nullptr,                  nullptr,     0, {},                           nullptr },
};

void predefine_alpha(const target_desc *)
{
	predefine("__alpha__", 1, "1");
	predefine("__alpha", 1, "1");
}

} // namespace

// Columns, four lines a record:
//   machine, data model, big_endian, unsigned_char, size_t_long, has_int128, default_flags
//   wchar, wint, long_double_bits, max_fp_align
//   sibling_32, sibling_x32, sibling_64
//   builtins, init, parse_march, predefine_arch, asm_constraint_arch

const target_desc target_alpha = {
	MACH_ALPHA, DATA_MODEL_LP64, 0, 0, 0, 1, 0,
	nullptr, nullptr, 64, 0,
	nullptr, nullptr, nullptr,
	builtins_alpha, nullptr, nullptr, predefine_alpha, nullptr,
};
