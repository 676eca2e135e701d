// Phi-branch threading: a conditional branch on a phi of its own block whose
// value is known on an incoming edge lets that predecessor jump straight to
// the chosen target; a successor that tests the same condition again can be
// skipped.
// needs: liveness lists; breaks: edges (RERUN_CFG), liveness.
#include <vector>

#include "ir/ir.h"

namespace {

bool has_side_effect(const instruction *insn)
{
	if (!insn->bb)
		return false;
	switch (insn->opcode) {
	case OP_STORE:
	case OP_CALL:
	case OP_ASM:
	case OP_CONTEXT:
		return true;
	case OP_LOAD:
		return !insn->type || (insn->is_volatile & 1);
	default:
		return false;
	}
}

bool block_has_side_effects(const basic_block *bb)
{
	for (instruction *insn : bb->insns)
		if (has_side_effect(insn))
			return true;
	return false;
}

// The address of a symbol, which is never null: computed by a symaddr, or,
// once the simplifier has replaced that by its operand, the symbol itself.
bool is_symbol_address(const pseudo *p)
{
	if (p->type == PSEUDO_SYM)
		return true;
	return p->type == PSEUDO_REG && p->def && p->def->opcode == OP_SYMADDR && p->def->target == p;
}

bool phi_uses_leave_target(const basic_block *target, const basic_block *bb)
{
	for (instruction *insn : bb->insns)
		if (insn->bb && insn->opcode == OP_PHI && ptr_list_contains(target->uses, insn->target))
			return true;
	return false;
}

bool defines_needed_by(const basic_block *target, const basic_block *bb)
{
	for (pseudo_t p : bb->defines)
		if (ptr_list_contains(target->uses, p))
			return true;
	return false;
}

// Whether the target reads, on entry, a value that only exists along the
// edge into bb: something bb defines, or the result of one of its phis.
bool needs_values_of(const basic_block *target, const basic_block *bb)
{
	return defines_needed_by(target, bb) || phi_uses_leave_target(target, bb);
}

// Moves the edge of one terminator slot of an owned block from old_bb to
// new_bb, with the same bookkeeping as a rewritten parent branch.
bool redirect_edge(basic_block *from, basic_block **slot, basic_block *old_bb, basic_block *new_bb)
{
	if (!from->owner)
		return false;
	rerun_flags |= RERUN_SIMPLIFY | RERUN_CFG;
	*slot = new_bb;
	replace_ptr_list_entry(&from->children, old_bb, new_bb, 1);
	delete_ptr_list_entry(&old_bb->parents, from, 1);
	add_ptr_list(&new_bb->parents, from);
	return true;
}

bool sources_match_parents(const instruction *phi, const basic_block *bb)
{
	auto parent = begin(bb->parents);
	for (pseudo_t p : phi->phi_list) {
		if (p == void_pseudo || !p->def)
			continue;
		if (!parent || *parent != p->def->bb)
			return false;
		++parent;
	}
	return !parent;
}

// Threads the edges of B's predecessors through the phi its branch tests;
// true when at least one edge moved.
bool thread_through_phi(basic_block *bb, instruction *branch, instruction *phi)
{
	bool match = sources_match_parents(phi, bb);
	bool redirected_any = false;
	for (auto it = walk(phi->phi_list); it; ++it) {
		pseudo_t p = *it;
		instruction *phisrc = p->def;
		if (p == void_pseudo || !phisrc)
			continue;
		basic_block *pred = phisrc->bb;
		pseudo_t value = phisrc->phi_src;
		if (!pred || !value)
			continue;
		instruction *jump = last_instruction(pred->insns);
		if (!jump || (jump->opcode != OP_BR && jump->opcode != OP_CBR))
			continue;
		bool known_true;
		if (value->type == PSEUDO_VAL)
			known_true = value->value != 0;
		else if (is_symbol_address(value))
			known_true = true;
		else
			continue;
		basic_block *target = known_true ? branch->bb_true : branch->bb_false;
		if (needs_values_of(target, bb))
			continue;
		bool redirected = false;
		if (target != bb) {
			if (jump->bb_true == bb)
				redirected |= redirect_edge(pred, &jump->bb_true, bb, target);
			if (jump->opcode == OP_CBR && jump->bb_false == bb)
				redirected |= redirect_edge(pred, &jump->bb_false, bb, target);
		}
		if (redirected && match)
			release_use_and_kill(it.slot());
		redirected_any |= redirected;
	}
	return redirected_any;
}

} // namespace

int bypass_redundant_branch(basic_block *bb, instruction *branch, basic_block **slot, int side)
{
	basic_block *next = *slot;
	if (next == bb || !next->insns.head)
		return 0;
	instruction *test = last_instruction(next->insns);
	if (!test || test->opcode != OP_CBR || test->cond != branch->cond)
		return 0;
	basic_block *known = side ? test->bb_true : test->bb_false;
	if (block_has_side_effects(next) || defines_needed_by(known, next)) {
		if (has_one_entry(next->parents)) {
			make_unconditional_branch(test, known);
			return 1;
		}
		return 0;
	}
	if (phi_uses_leave_target(known, next))
		return 0;
	if (known == next || *slot != next || !bb->owner)
		return 0;
	redirect_edge(bb, slot, next, known);
	return 1;
}

namespace {

// The blocks one bypass skipped, in order.
std::vector<basic_block *> skipped_blocks;

// The phi of bb that its branch tests, if it tests one.
instruction *tested_own_phi(const basic_block *bb, const instruction *branch)
{
	pseudo_t cond = branch->cond;
	instruction *phi = cond && cond->type == PSEUDO_REG ? cond->def : nullptr;
	return phi && phi->opcode == OP_PHI && phi->bb == bb ? phi : nullptr;
}

// Skips every block on the way that tests the same condition, not only the
// first. With one hop per pass, the false edges of a run of `if (a) ...;`
// crossed the run over a pass per doubling of the hop, and in between the
// loads of the run became phis of ways that cannot be taken, a source from
// each earlier block: a square of the run's length. Each hop is one that a
// later pass would take; the stamp ends a ring of such tests.
//
// Each skipped block's own edge on that side would, when its turn came,
// take the same hops to the same end, so it goes there at once: the blocks
// of a run are crossed once in all, not once from each of them. A block
// whose test reads its own phi is left to the threading through that phi,
// and a walk that came round to bb or ran into a ring moves nothing but bb.
int bypass_redundant_branches(basic_block *bb, instruction *branch, basic_block **slot, int side)
{
	// Most tests have no such block to skip: they pay for no walk.
	basic_block *next = *slot;
	if (!bypass_redundant_branch(bb, branch, slot, side))
		return 0;
	uint64_t stamp = ++visit_stamp;
	skipped_blocks.clear();
	for (;;) {
		// next was just skipped, or had its own test decided.
		next->stamp = stamp;
		if (*slot != next)
			skipped_blocks.push_back(next);
		next = *slot;
		if (next->stamp == stamp)
			return 1;
		if (!bypass_redundant_branch(bb, branch, slot, side))
			break;
	}
	if (next == bb)
		return 1;
	for (size_t i = 0; i + 1 < skipped_blocks.size(); i++) {
		basic_block *from = skipped_blocks[i], *to = skipped_blocks[i + 1];
		instruction *test = last_instruction(from->insns);
		basic_block **from_slot = side ? &test->bb_true : &test->bb_false;
		if (*from_slot == to && !tested_own_phi(from, test))
			redirect_edge(from, from_slot, to, next);
	}
	return 1;
}

} // namespace

int thread_phi_branches(entrypoint *ep)
{
	int changed = 0;
	for (basic_block *bb : ep->blocks) {
		instruction *branch = last_instruction(bb->insns);
		if (!branch || !branch->bb || branch->opcode != OP_CBR)
			continue;
		instruction *phi = tested_own_phi(bb, branch);
		if (phi && !block_has_side_effects(bb)) {
			if (thread_through_phi(bb, branch, phi)) {
				changed = 1;
				continue;
			}
		}
		changed |= bypass_redundant_branches(bb, branch, &branch->bb_true, 1);
		changed |= bypass_redundant_branches(bb, branch, &branch->bb_false, 0);
	}
	return changed;
}
