// The optimizer's pass driver and its shared state: the passes run over one
// freshly linearized function in a fixed order, and the simplification loop
// repeats until nothing changes.
#include "ir/ir.h"

uint32_t rerun_flags;
uint64_t visit_stamp;

void release_symbol_pseudos(entrypoint *ep)
{
	for (pseudo_t p : ep->symbol_pseudos)
		if (p->symbol && p->symbol->pseudo == p)
			p->symbol->pseudo = nullptr;
}

namespace {

// Real code settles within a handful of rounds; a function that has not
// settled after this many is a fault of the optimizer, which is reported
// rather than looping for ever.
constexpr int MAX_OPTIMIZER_ROUNDS = 10000;

void clean_up_insns(entrypoint *ep)
{
	for (basic_block *bb : ep->blocks) {
		for (instruction *insn : bb->insns) {
			if (!insn->bb)
				continue;
			rerun_flags |= uint32_t(simplify_one_insn(insn));
			if (!insn->bb)
				continue;
			corvel_assert(insn->bb == bb, "void clean_up_insns(struct entrypoint *)");
			cse_hash_insn(insn);
		}
	}
}

// One simplification iteration after another until one changes nothing.
// False when the guard ran out.
bool simplify_until_settled(entrypoint *ep, int *rounds)
{
	do {
		if (++*rounds > MAX_OPTIMIZER_ROUNDS)
			return false;
		rerun_flags = 0;
		clean_up_insns(ep);
		if (rerun_flags & RERUN_CFG)
			drop_unreachable_bbs(ep);
		cse_merge_equal_insns();
		optimize_memory_ops(ep);
	} while (rerun_flags);
	return true;
}

bool optimization_loop(entrypoint *ep)
{
	int rounds = 0;
	for (;;) {
		optimize_memory_ops(ep);
		if (!simplify_until_settled(ep, &rounds))
			return false;
		merge_trivial_bbs(ep);
		if (rerun_flags & RERUN_CFG) {
			drop_unreachable_bbs(ep);
			domtree_build(ep);
		}
		if (rerun_flags)
			continue;
		vrfy_flow(ep);
		release_symbol_pseudos(ep);
		track_pseudo_liveness(ep);
		if (!thread_phi_branches(ep))
			return true;
		free_liveness_lists(ep);
		if (rerun_flags & RERUN_CFG) {
			drop_unreachable_bbs(ep);
			domtree_build(ep);
		}
		if (++rounds > MAX_OPTIMIZER_ROUNDS)
			return false;
	}
}

} // namespace

// needs: a complete entry point (blocks with their edges, instructions with
// their uses, the symbol pseudos).
void run_ir_optimizer(entrypoint *ep)
{
	if (fdump_ir & PASS_LINEARIZE)
		print_entrypoint_listing(ep);
	drop_unreachable_bbs(ep);
	validate_ir(ep);
	compute_reverse_postorder(ep);
	if (early_cfg_cleanup(ep))
		drop_unreachable_bbs(ep);
	validate_ir(ep);
	domtree_build(ep);
	if (fpass_mask & PASS_MEM2REG)
		promote_locals_to_ssa(ep);
	validate_ir(ep);
	if (fdump_ir & PASS_MEM2REG)
		print_entrypoint_listing(ep);

	if (fpass_mask & PASS_OPTIM) {
		if (!optimization_loop(ep)) {
			corvel_error(ep->name->pos, "internal error: the optimizer did not settle on '%s'",
			             show_ident(ep->name->ident));
			free_liveness_lists(ep);
		} else if (debug_dead) {
			insert_death_notes(ep);
		}
	}
	// Every way out, with or without the optimization loop, ends here: a
	// global symbol used by the next function must get a pseudo of that
	// function, not one of this.
	release_symbol_pseudos(ep);
}
