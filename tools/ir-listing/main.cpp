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
	}
}

int main(int argc, char **argv)
{
	string_list files{};
	list_functions(corvel_initialize(argc, argv, &files));
	for (char *name : files)
		list_functions(corvel(name));
	report_allocation_stats();
	return 0;
}
