// token-listing: prints the preprocessed tokens of each source file in the
// -E format, the pre-buffer's first, then the statistics of the identifier
// table on standard error.
#include "driver/driver.h"

static int list_tokens(int argc, char **argv)
{
	// Before start-up, so that the pre-buffer is printed too, not parsed.
	preprocess_only = 1;
	string_list files{};
	corvel_initialize(argc, argv, &files);
	for (char *name : files)
		corvel(name);
	report_identifier_stats();
	return 0;
}

// Trees of long chains are walked recursively: the work runs on a large stack.
int main(int argc, char **argv)
{
	return run_with_large_stack([&] { return list_tokens(argc, argv); });
}
