// The check of a file's top-level symbols, one after the other.
#include "frontend.h"

// Each symbol starts with bit 0 of has_error clear, so that warnings about
// it are not silenced by an error in an earlier one. The check of the
// symbol itself and of its redeclarations joins this walk with the checker.
void evaluate_symbol_list(symbol_list list)
{
	for (symbol *sym : list) {
		(void)sym;
		has_error &= ~1;
	}
}
