// The hooks by which the lower stages reach the higher ones: start-up
// (install_stage_hooks) must fill every row of the hook tables with the
// function it stands for, and the table of targets with the built-in
// descriptions, starting from empty tables.
#include <cstring>
#include <iterator>

#include "test_support.h"

namespace {

// Checks that start-up fills each stage's hook table and the target table with the functions and
// descriptions they stand for. Each hook_row pairs a printable name with a lambda that reads one
// field at check time and the address that field must hold. The static_asserts tie each table's
// size to its number of rows, so a table grown by a field stops building until a row is added.
// clear_hook_tables zeroes everything before install_stage_hooks runs, so a field the start-up
// skipped shows as null instead of keeping an earlier value.
template <class F> void *address_of(F *function)
{
	return reinterpret_cast<void *>(function);
}

struct hook_row {
	const char *name;
	void *(*installed)();   // reads the row as start-up left it
	void *expected;
};

// Stringizes table and field into the row's name, e.g. "ast_hooks.typecheck_expression"; the
// lambda captures nothing, so it converts to the plain function pointer that installed expects.
#define HOOK_ROW(table, field, function) \
	{ #table "." #field, [] { return address_of(table.field); }, address_of(function) }

const hook_row hook_rows[] = {
	HOOK_ROW(ast_hooks, typecheck_expression, typecheck_expression),
	HOOK_ROW(ast_hooks, expression_value, get_expression_value),
	HOOK_ROW(ast_hooks, expression_value_silent, get_expression_value_silent),
	HOOK_ROW(ast_hooks, register_keywords, register_parser_keywords),
	HOOK_ROW(preprocess_hooks, conditional_expression, conditional_expression),
	HOOK_ROW(parse_hooks, integer_constant_value, get_integer_constant_value),
	HOOK_ROW(parse_hooks, round_to_rank, round_to_rank),
	HOOK_ROW(parse_hooks, fold_constant_cast, fold_constant_cast),
	HOOK_ROW(check_hooks, install_linearized_builtins, install_linearized_builtins),
};

#undef HOOK_ROW

// Every hook table has a row above for each of its fields.
static_assert(sizeof(ast_hook_table) == 4 * sizeof(void *));
static_assert(sizeof(preprocess_hook_table) == 1 * sizeof(void *));
static_assert(sizeof(parse_hook_table) == 3 * sizeof(void *));
static_assert(sizeof(check_hook_table) == 1 * sizeof(void *));

struct target_row {
	int machine;
	const target_desc *record;
};

const target_row target_rows[] = {
	{ MACH_ARM, &target_arm },           { MACH_ARM64, &target_arm64 },
	{ MACH_I386, &target_i386 },         { MACH_X86_64, &target_x86_64 },
	{ MACH_MIPS32, &target_mips32 },     { MACH_MIPS64, &target_mips64 },
	{ MACH_PPC32, &target_ppc32 },       { MACH_PPC64, &target_ppc64 },
	{ MACH_RISCV32, &target_riscv32 },   { MACH_RISCV64, &target_riscv64 },
	{ MACH_SPARC32, &target_sparc32 },   { MACH_SPARC64, &target_sparc64 },
	{ MACH_S390, &target_s390 },         { MACH_S390X, &target_s390x },
	{ MACH_ALPHA, &target_alpha },       { MACH_BFIN, &target_bfin },
	{ MACH_H8300, &target_h8300 },       { MACH_M68K, &target_m68k },
	{ MACH_MICROBLAZE, &target_microblaze }, { MACH_NDS32, &target_nds32 },
	{ MACH_NIOS2, &target_nios2 },       { MACH_OPENRISC, &target_openrisc },
	{ MACH_SH, &target_sh },             { MACH_XTENSA, &target_xtensa },
};
// One row per machine, so a machine added to the program without a row here stops the build.
static_assert(std::size(target_rows) == MACHINE_COUNT);

void clear_hook_tables()
{
	memset(&ast_hooks, 0, sizeof ast_hooks);
	memset(&preprocess_hooks, 0, sizeof preprocess_hooks);
	memset(&parse_hooks, 0, sizeof parse_hooks);
	memset(&check_hooks, 0, sizeof check_hooks);
	// Taken by reference so each slot itself is cleared; a by-value loop would clear only copies.
	for (const target_desc *&slot : targets)
		slot = nullptr;
}

void expect_installed()
{
	for (const hook_row &row : hook_rows) {
		// Checked against null as well as for equality, so a row that start-up left empty is
		// reported as not installed, not only as a mismatch.
		EXPECT_NE(row.installed(), nullptr) << row.name;
		EXPECT_EQ(row.installed(), row.expected) << row.name;
	}
	int registered = 0;
	for (const target_row &row : target_rows) {
		EXPECT_EQ(targets[row.machine], row.record) << row.machine;
		registered++;
	}
	// Counts every non-null slot; registered is one per listed machine, so a slot filled for a
	// machine missing from target_rows makes the two counts differ.
	int filled = 0;
	for (const target_desc *slot : targets)
		filled += slot != nullptr;
	EXPECT_EQ(filled, registered);
}

} // namespace

TEST(InstallStageHooks, FillsEveryRowFromEmptyTables)
{
	clear_hook_tables();
	install_stage_hooks();
	expect_installed();
}
