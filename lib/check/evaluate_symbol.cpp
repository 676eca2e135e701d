// The check of a file's top-level symbols, one after the other.
#include "check/check.h"

// Whether a symbol checked since the walk began had an error, kept while
// bit 0 of has_error is cleared for the symbols that follow.
bool kept_error;
// How many symbol-list walks are running.
int list_walks;

// Each symbol starts with bit 0 of has_error clear, so that warnings about
// it are not silenced by an error in an earlier one. The error is not
// forgotten: the file still counts as having one.
void clear_symbol_error_bit()
{
	if (has_error & 1)
		kept_error = true;
	has_error &= ~1;
}

void restore_symbol_error_bit()
{
	if (list_walks > 0 || !kept_error)
		return;
	has_error |= 1;
	kept_error = false;
}

void evaluate_symbol_list(symbol_list list)
{
	list_walks++;
	for (symbol *sym : list) {
		if (!sym)
			continue;
		clear_symbol_error_bit();
		typecheck_symbol(sym);
		check_redeclarations(sym);
	}
	list_walks--;
	restore_symbol_error_bit();
}
