// The check of loads against the size of the object whose address they
// read through.
#include "ir/ir.h"

void warn_bad_access(instruction *load)
{
	if (!load->bb || load->flagged)
		return;
	pseudo_t address = load->mem_address;
	if (!address || address->type != PSEUDO_SYM)
		return;
	symbol *sym = address->symbol;
	if (!sym || sym->bit_size < 1)
		return;
	// The whole 64-bit offset counts, so that no offset wraps back inside
	// the object.
	int64_t offset = load->offset;
	bool below = offset < 0;
	__int128 end = __int128(offset) * bits_in_char + load->size;
	if (!below && end <= sym->bit_size)
		return;
	int64_t bytes = (int64_t(sym->bit_size) + bits_in_char - 1) / bits_in_char;
	warning(load->pos, "invalid access %s '%s' (%lld %lld)", below ? "below" : "past the end of",
	        show_ident(sym->ident), (long long)offset, (long long)bytes);
	load->flagged = 1;
}
