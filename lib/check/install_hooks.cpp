// What the checker lends the stages below it: the types and constant values
// of expressions that type layout, the type printer, the #if lines and the
// parser ask for, and the target descriptions built into the library.
#include <iterator>

#include "check/check.h"

namespace {

// Every description that `targets` holds; x32 is reached only as the x32
// sibling of x86-64.
const target_desc *const target_records[] = {
	&target_arm,     &target_arm64,     &target_i386,   &target_x86_64,  &target_mips32,
	&target_mips64,  &target_ppc32,     &target_ppc64,  &target_riscv32, &target_riscv64,
	&target_sparc32, &target_sparc64,   &target_s390,   &target_s390x,   &target_alpha,
	&target_bfin,    &target_h8300,     &target_m68k,   &target_microblaze, &target_nds32,
	&target_nios2,   &target_openrisc,  &target_sh,     &target_xtensa,
};
static_assert(std::size(target_records) == MACHINE_COUNT);

} // namespace

void install_check_hooks()
{
	ast_hooks.typecheck_expression = typecheck_expression;
	ast_hooks.expression_value = get_expression_value;
	ast_hooks.expression_value_silent = get_expression_value_silent;
	parse_hooks.integer_constant_value = get_integer_constant_value;
	parse_hooks.round_to_rank = round_to_rank;
	parse_hooks.fold_constant_cast = fold_constant_cast;
	for (const target_desc *target : target_records)
		targets[target->machine] = target;
}
