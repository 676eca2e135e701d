// ir-listing: prints the intermediate representation of every function of
// its source files, after the optimizer; -fdump-ir also prints it at the
// stages it names, and -fmem-report ends with the allocation statistics.
#include "driver/driver.h"

static void list_functions(symbol_list list)
{
	for (symbol *sym : list) {
		expand_symbol_definition(sym);
		entrypoint *ep = linearize_function(sym);
		if (ep && (fdump_ir & PASS_FINAL))
			print_entrypoint_listing(ep);
		release_function_ir(ep);
	}
}

static int list_ir(int argc, char **argv)
{
	string_list files{};
	symbol_list included = corvel_initialize(argc, argv, &files);
	// The report counts every record the run made, so it keeps them all.
	release_ir_after_use = !fmem_report;
	list_functions(included);
	for (char *name : files)
		list_functions(corvel(name));
	report_allocation_stats();
	return 0;
}

// Trees of long chains are walked recursively: the work runs on a large stack.
int main(int argc, char **argv)
{
	return run_with_large_stack([&] { return list_ir(argc, argv); });
}
