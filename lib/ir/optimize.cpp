// The optimizer's pass driver and its shared state.
#include "ir.h"

uint32_t rerun_flags;
uint64_t visit_stamp;

void release_symbol_pseudos(entrypoint *ep)
{
	for (pseudo_t p : ep->symbol_pseudos)
		p->symbol->pseudo = nullptr;
}

// The simplification iteration: every live instruction of every block, in
// list order, until an iteration changes nothing. Common-subexpression
// elimination and memory-operation simplification take their places in it
// when they exist.
static void simplify_until_settled(entrypoint *ep)
{
	do {
		rerun_flags = 0;
		for (basic_block *bb : ep->blocks) {
			for (instruction *insn : bb->insns) {
				if (!insn->bb)
					continue;
				rerun_flags |= uint32_t(simplify_one_insn(insn));
				if (insn->bb)
					corvel_assert(insn->bb == bb, "void clean_up_insns(struct entrypoint *)");
			}
		}
		if (rerun_flags & RERUN_CFG)
			drop_unreachable_bbs(ep);
	} while (rerun_flags);
}

// needs: a complete entry point (blocks with their edges, instructions with
// their uses, the symbol pseudos). The passes run in their fixed order
// between the listing points below.
void run_ir_optimizer(entrypoint *ep)
{
	if (fdump_ir & PASS_LINEARIZE)
		print_entrypoint_listing(ep);

	drop_unreachable_bbs(ep);
	// The blocks in reverse postorder, and the dominator tree that the
	// simplifier asks where a value is available.
	domtree_build(ep);

	if (fdump_ir & PASS_MEM2REG)
		print_entrypoint_listing(ep);

	if (fpass_mask & PASS_OPTIM)
		simplify_until_settled(ep);

	// Every way out of the driver, with or without the optimization loop,
	// ends here: a global symbol used by the next function must get a
	// pseudo of that function, not one of this.
	release_symbol_pseudos(ep);
}
