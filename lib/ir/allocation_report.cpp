// The -fmem-report table: records, bytes requested, bytes mapped, usage and
// average record size of each block allocator, then their total.
#include <cstdio>
#include <iterator>

#include "ir/ir.h"

namespace {

// The allocators in the order of the report.
void (*const report_rows[])(allocator_stats *) = {
	get_token_stats, get_ident_stats, get_symbol_stats, get_expression_stats,
	get_statement_stats, get_scope_stats, get_basic_block_stats, get_instruction_stats,
	get_pseudo_stats, get_pseudo_user_stats, get_ptr_list_stats, get_multijmp_stats,
	get_asm_rules_stats, get_asm_constraints_stats, get_context_stats, get_string_stats,
	get_bytes_stats,
};
// The count pins the table to seventeen getters, so adding or dropping a row without updating it
// stops the build.
static_assert(std::size(report_rows) == 17);

double ratio(double a, double b)
{
	// A zero divisor is replaced by 1, so an allocator with no records or no mapped bytes prints 0
	// instead of NaN or infinity: ratio(0, 0) is 0 and ratio(500, 0) is 500.
	return a / (b ? b : 1);
}

void print_row(const char *name, int allocations, uint64_t useful, uint64_t total)
{
	fprintf(stderr, "%16s: %8d, %10ld, %10ld, %6.2f%%, %8.2f\n", name, allocations, (long)useful, (long)total,
	        ratio(double(useful) * 100, double(total)), ratio(double(useful), double(allocations)));
}

} // namespace

void show_allocation_table()
{
	fprintf(stderr, "%16s: %8s, %10s, %10s, %7s, %8s\n", "allocator", "allocs", "bytes", "total", "%usage",
	        "average");
	int allocations = 0;
	uint64_t useful = 0, total = 0;
	// Each getter fills a zeroed record. The sums of all rows make the last row, so its usage is
	// total useful bytes over total mapped bytes, not an average of the row percentages.
	for (auto get_stats : report_rows) {
		allocator_stats stats = {};
		get_stats(&stats);
		print_row(stats.name, stats.allocations, stats.useful_bytes, stats.total_bytes);
		allocations += stats.allocations;
		useful += stats.useful_bytes;
		total += stats.total_bytes;
	}
	print_row("total", allocations, useful, total);
}

void report_allocation_stats()
{
	if (fmem_report)
		show_allocation_table();
}
