// The optimizer's pass driver and its shared state.
#include "ir.h"

uint32_t rerun_flags;
uint64_t visit_stamp;

void release_symbol_pseudos(entrypoint *ep)
{
	for (pseudo_t p : ep->symbol_pseudos)
		p->symbol->pseudo = nullptr;
}

// needs: a complete entry point (blocks with their edges, instructions with
// their uses, the symbol pseudos). The passes run in their fixed order
// between the listing points below.
void run_ir_optimizer(entrypoint *ep)
{
	if (fdump_ir & PASS_LINEARIZE)
		print_entrypoint_listing(ep);

	if (fdump_ir & PASS_MEM2REG)
		print_entrypoint_listing(ep);

	// Every way out of the driver, with or without the optimization loop,
	// ends here: a global symbol used by the next function must get a
	// pseudo of that function, not one of this.
	release_symbol_pseudos(ep);
}
