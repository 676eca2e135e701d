// The selected target's data model applied to the type sizes and type
// aliases once the command line has been read.
#include "ast/ast.h"

namespace {

// 32-bit long and pointer, 64-bit types made of long long.
void apply_32bit_long_and_pointer()
{
	bits_in_long = 32;
	bits_in_pointer = 32;
	pointer_alignment = 4;
	int64_ctype = intmax_ctype = fast64_ctype = &llong_ctype;
	uint64_ctype = uintmax_ctype = ufast64_ctype = &ullong_ctype;
	size_t_ctype = &uint_ctype;
	ssize_t_ctype = &int_ctype;
}

// Applies the data model in arch_m64 and returns the description that
// serves it: the record's sibling for that model, when it has one.
const target_desc *apply_data_model(const target_desc *target)
{
	const target_desc *sibling = nullptr;
	switch (arch_m64) {
	case DATA_MODEL_32:
		max_int_alignment = 4;
		apply_32bit_long_and_pointer();
		sibling = target->sibling_32;
		break;
	case DATA_MODEL_X32:
		apply_32bit_long_and_pointer();
		sibling = target->sibling_x32;
		break;
	case DATA_MODEL_LLP64:
		bits_in_long = 32;
		size_t_ctype = &ullong_ctype;
		ssize_t_ctype = &llong_ctype;
		int64_ctype = intmax_ctype = fast64_ctype = &llong_ctype;
		uint64_ctype = uintmax_ctype = ufast64_ctype = &ullong_ctype;
		sibling = target->sibling_64;
		break;
	case DATA_MODEL_LP64:
		sibling = target->sibling_64;
		break;
	}
	return sibling ? sibling : target;
}

} // namespace

// needs: the command line has been read; init_ctype follows.
void target_init()
{
	const target_desc *target = apply_data_model(arch_target);
	arch_target = target;

	// A PIE level implies the same PIC level.
	if (fpie > fpic)
		fpic = fpie;

	if (target->wchar)
		wchar_ctype = target->wchar;
	if (target->wint)
		wint_ctype = target->wint;
	if (target->long_double_bits)
		bits_in_longdouble = target->long_double_bits;
	if (target->max_fp_align)
		max_fp_alignment = target->max_fp_align;

	if (target->init)
		target->init(target);

	if (arch_msize_long || target->size_t_long) {
		size_t_ctype = &ulong_ctype;
		ssize_t_ctype = &long_ctype;
	}
	if (fshort_wchar)
		wchar_ctype = &ushort_ctype;
}
