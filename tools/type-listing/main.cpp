// type-listing: prints the type of every top-level symbol of each source
// file, one "type name;" line per symbol. The exit status is has_error.
#include <cstdio>

#include "driver/driver.h"

static int list_types(int argc, char **argv)
{
	string_list files{};
	// The symbols of -include files are not listed.
	corvel_initialize(argc, argv, &files);
	// The listing is about types, not about missing declarations.
	Wdecl = 0;
	for (char *name : files) {
		symbol_list symbols = corvel(name);
		for (symbol *sym : symbols)
			printf("%s;\n", show_typename(sym));
	}
	return has_error;
}

// Trees of long chains are walked recursively: the work runs on a large stack.
int main(int argc, char **argv)
{
	return run_with_large_stack([&] { return list_types(argc, argv); });
}
