// Out of SSA form, for the SSA-out listing: every live phi is replaced by
// copies into a fresh pseudo, written where its phi sources were, so that
// the function reads as plain labelled code.
// needs: use lists, edges; breaks: SSA form, liveness lists.
//
// A phi source sets the value its phi takes when control next reaches the
// phi. Written into one pseudo that stands for the phi's value, it must
// not overwrite a value that is still to be read: the old value of the
// phi may be read after the copy (a loop body that reads the variable
// after computing its next value), or by the copy of another phi of the
// same block (two variables swapped through a loop). So the phi keeps its
// own register, as a copy from the fresh pseudo in the phi's place,
// whenever its value is still needed after one of its copies; and a
// value's definition writes the fresh pseudo directly only when it lies
// in the copy's block and nothing between the two reads or writes that
// pseudo.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ir/ir.h"
#include "key_set.h"

namespace {

// Whether some pseudo the instruction reads satisfies the test. Conservative
// where an opcode's slots are not pseudos of their own: only slots that can
// hold a pseudo are read.
template <class Test>
bool any_read(const instruction *insn, Test test)
{
	unsigned op = insn->opcode;
	switch (op) {
	case OP_ENTRY_POINT:
	case OP_BR:
	case OP_UNREACHABLE:
	case OP_PHI:   // reads only the pseudos of its phi sources
	case OP_LABEL:
	case OP_SET:
	case OP_SETFVAL:
	case OP_NOP:
	case OP_DEAD:
	case OP_CONTEXT:
		return false;
	case OP_RET:
	case OP_CBR:
	case OP_SWITCH:
	case OP_JMP_INDIRECT:
	case OP_LOAD:
	case OP_PHISOURCE:
	case OP_COPY:
		return test(insn->src1);
	case OP_STORE:
		return test(insn->src1) || test(insn->target);
	case OP_SELECT:
	case OP_FMADD:
	case OP_RANGE_CHECK:
		return test(insn->src1) || test(insn->src2) || test(insn->src3);
	case OP_CALL:
	case OP_CALL_INLINED:
		if (test(insn->callee))
			return true;
		for (pseudo_t q : insn->call_args)
			if (test(q))
				return true;
		return false;
	case OP_ASM:
		if (!insn->asm_rules)
			return false;
		for (asm_constraint *c : insn->asm_rules->inputs)
			if (test(c->pseudo))
				return true;
		for (asm_constraint *c : insn->asm_rules->outputs)
			if (c->is_memory && test(c->pseudo))
				return true;
		return false;
	default:
		if ((op >= OP_ADD && op <= OP_SETNE) || op == OP_BAD_OP)
			return test(insn->src1) || test(insn->src2);
		if (op >= OP_NOT && op <= OP_SLICE)
			return test(insn->src1);
		return false;
	}
}

// Whether the instruction reads p.
bool insn_reads(const instruction *insn, const pseudo *p)
{
	return any_read(insn, [p](const pseudo *q) { return q == p; });
}

// The reads of the phis' values, by value, block and place, found once for
// the whole function: a phi's value is asked about after each of its
// sources, and a block that ends in an indirect jump holds a source for
// each phi of each label whose address is taken, so walking the source's
// block for each would cost the square of the jumps. The blocks are
// walked until the walks have cost as much as the function is long; then
// the reads are found. Replacing phis only takes reads away (a slot that
// held a phi's value is rewritten only to that phi's fresh pseudo, and
// instructions only die), so a row is looked at again when it is asked
// about. No instruction moves meanwhile.
struct value_read {
	uint64_t value;   // value_key of the pseudo read
	uint32_t block;   // the number of the block whose list holds the reader
	uint32_t place;   // the reader's place in that list
	instruction *insn;
};

struct read_index {
	entrypoint *ep;   // the function whose phis are replaced, if any
	int64_t budget;   // what the walks may still cost before the reads are found
	bool built;
	std::vector<value_read> reads;
	key_set phi_values;   // value_key of each live phi's value
	// The place of each live phi source that a read of a phi's value
	// follows in the list of its block, by the instruction's address; only
	// looked up, never walked. A phi source without one has no such read
	// after it: most stand at the ends of their blocks, after the reads.
	key_index places;
};
read_index phi_reads;

uint64_t value_key(const pseudo *p)
{
	return (uint64_t(uint32_t(p->type)) << 32) | uint32_t(p->number);
}

uint64_t insn_key(const instruction *insn)
{
	return uint64_t(uintptr_t(insn));
}

bool read_before(const value_read &a, const value_read &b)
{
	if (a.value != b.value)
		return a.value < b.value;
	if (a.block != b.block)
		return a.block < b.block;
	return a.place < b.place;
}

void index_reads(entrypoint *ep)
{
	read_index &x = phi_reads;
	x.reads.clear();
	x.phi_values.clear();
	x.places.clear();
	for (basic_block *bb : ep->blocks)
		for (instruction *insn : bb->insns)
			if (insn->bb && insn->opcode == OP_PHI && insn->target)
				x.phi_values.insert(value_key(insn->target));
	for (basic_block *bb : ep->blocks) {
		uint32_t place = 0, last_read = 0;
		for (instruction *insn : bb->insns) {
			// A dead instruction never comes back to life here.
			if (insn->bb) {
				any_read(insn, [&](const pseudo *q) {
					if (q && x.phi_values.contains(value_key(q))) {
						x.reads.push_back({ value_key(q), bb->number, place, insn });
						last_read = place;
					}
					return false;
				});
			}
			place++;
		}
		place = 0;
		for (auto it = walk(bb->insns); it && place < last_read; ++it, ++place)
			// One listed in another block than its own is never met by
			// the walk of its own block's list.
			if ((*it)->bb == bb && (*it)->opcode == OP_PHISOURCE)
				x.places.insert(insn_key(*it), place);
	}
	std::sort(x.reads.begin(), x.reads.end(), read_before);
	x.built = true;
}

void begin_read_index(entrypoint *ep)
{
	read_index &x = phi_reads;
	x.ep = ep;
	x.built = false;
	x.budget = 0;
	for (basic_block *bb : ep->blocks)
		x.budget += ptr_list_size(bb->insns);
}

void drop_read_index()
{
	read_index &x = phi_reads;
	x.ep = nullptr;
	x.built = false;
	x.reads.clear();
	x.phi_values.clear();
	x.places.clear();
}

// Whether a live instruction after `at` in the list of at's block reads
// the phi's value.
bool read_later_in_block(const instruction *phi, const instruction *at)
{
	basic_block *bb = at->bb;
	read_index &x = phi_reads;
	if (!x.built && x.ep && x.budget < 0)
		index_reads(x.ep);
	// The definition of a phi's entry is a phi source, unless the function
	// is broken (which replace_phi_node reports).
	if (!x.built || at->opcode != OP_PHISOURCE) {
		bool after = false;
		for (instruction *insn : bb->insns) {
			x.budget--;
			if (insn == at) {
				after = true;
				continue;
			}
			if (after && insn->bb && insn_reads(insn, phi->target))
				return true;
		}
		return false;
	}
	const uint32_t *place = x.places.lookup(insn_key(at));
	if (!place)
		return false;
	uint64_t value = value_key(phi->target);
	value_read key = { value, bb->number, *place + 1, nullptr };
	auto it = std::lower_bound(x.reads.begin(), x.reads.end(), key, read_before);
	for (; it != x.reads.end() && it->value == value && it->block == bb->number; ++it)
		if (it->insn->bb && insn_reads(it->insn, phi->target))
			return true;
	return false;
}

// The entries of the phi being replaced, as a set: each of its copies may
// pass phi sources on the way back to its definition, and a phi of
// thousands of sources is not walked again for each of them. Filled when
// first asked, emptied when the next phi is taken up; the list does not
// change in between.
const instruction *entries_phi;
key_set entries;

bool phi_entries_hold(const instruction *phi, const pseudo *p)
{
	if (entries_phi != phi) {
		entries.clear();
		for (pseudo_t q : phi->phi_list)
			entries.insert(uint64_t(uintptr_t(q)));
		entries_phi = phi;
	}
	return entries.contains(uint64_t(uintptr_t(p)));
}

// Whether the instruction writes the fresh pseudo of the phi, or will once
// it is converted: a copy into it, or a phi source of the phi.
bool insn_writes(const instruction *insn, const instruction *phi, const pseudo *fresh)
{
	if (insn->opcode == OP_PHISOURCE)
		return insn->phi_node == phi || phi_entries_hold(phi, insn->target);
	return has_target(insn) && insn->target == fresh;
}

std::vector<basic_block *> live_stack;
// The blocks with a child that mark_live_in_blocks marked, by number: the
// block of an indirect jump has every label whose address is taken for a
// child, and holds a source of each of their phis.
key_set feeds_live;

// Marks with a fresh stamp every block on entry to which the phi's value
// can still be read: the blocks of its reads other than the phi's own
// block, and every block from which one of them is reached without
// passing through the phi's block, where the value is set anew. Their
// parents make up feeds_live.
void mark_live_in_blocks(const instruction *phi)
{
	uint64_t stamp = ++visit_stamp;
	basic_block *home = phi->bb;
	pseudo_t value = phi->target;
	live_stack.clear();
	feeds_live.clear();
	for (pseudo_user *pu : value->users) {
		basic_block *bb = pu->insn->bb;
		if (!bb || *pu->userp != value || bb == home || bb->stamp == stamp)
			continue;
		bb->stamp = stamp;
		live_stack.push_back(bb);
	}
	while (!live_stack.empty()) {
		basic_block *bb = live_stack.back();
		live_stack.pop_back();
		for (basic_block *parent : bb->parents) {
			feeds_live.insert(parent->number);
			if (parent == home || parent->stamp == stamp)
				continue;
			parent->stamp = stamp;
			live_stack.push_back(parent);
		}
	}
}

// Whether the phi's value can be read after the instruction, before
// control comes back to the phi's block.
bool read_after(const instruction *phi, const instruction *at)
{
	// A child is marked exactly when the block is among the parents of a
	// marked block: the edges are in both lists.
	return read_later_in_block(phi, at) || feeds_live.contains(at->bb->number);
}

// The phi keeps its own register, set from the fresh pseudo in the phi's
// place, when one of its sources is written in the phi's block, or when
// its value can be read after one of its sources is written.
bool phi_must_stay(const instruction *phi)
{
	for (pseudo_t src : phi->phi_list) {
		if (src == void_pseudo)
			continue;
		const instruction *def = src->def;
		if (def && def->bb == phi->bb)
			return true;
	}
	bool marked = false;
	for (pseudo_t src : phi->phi_list) {
		if (src == void_pseudo)
			continue;
		const instruction *def = src->def;
		if (!def || !def->bb)
			continue;
		if (!marked) {
			mark_live_in_blocks(phi);
			marked = true;
		}
		if (read_after(phi, def))
			return true;
	}
	return false;
}

// Whether the definition of a copied value can write the fresh pseudo in
// place of the copy: it comes before the copy in the copy's block, and no
// instruction between them reads the fresh pseudo or writes it.
bool can_write_directly(const instruction *def, const instruction *copy, const instruction *phi, const pseudo *fresh)
{
	if (!def->bb || def->bb != copy->bb || !has_target(def) || def->opcode == OP_PHI)
		return false;
	bool between = false;
	for (instruction *insn : copy->bb->insns) {
		if (insn == copy)
			return between;
		if (insn == def) {
			between = true;
			continue;
		}
		if (!between || !insn->bb)
			continue;
		// The phi itself reads the fresh pseudo once it becomes a copy.
		if (insn == phi || insn_reads(insn, fresh) || insn_writes(insn, phi, fresh))
			return false;
	}
	return false;
}

// The copy of a register value goes away when the value's definition can
// write the fresh pseudo itself.
void fold_copy_into_definition(instruction *copy, const instruction *phi, pseudo_t fresh)
{
	pseudo_t value = copy->src;
	if (!insn_is_live(copy) || value->type != PSEUDO_REG)
		return;
	// The copy's own slot is a recorded use, so the list cannot be empty.
	corvel_assert(!ptr_list_is_empty(value->users), "void replace_phi_node(struct instruction *)");
	if (ptr_list_has_several(value->users) || first_entry(value->users)->userp != &copy->src)
		return;
	instruction *def = value->def;
	if (!def || def->target != value || !can_write_directly(def, copy, phi, fresh))
		return;
	def->target = fresh;
	kill_insn(copy, 0);
	copy->bb = nullptr;
}

} // namespace

void replace_phi_node(instruction *phi)
{
	pseudo_t old = phi->target;
	pseudo_t fresh = alloc_pseudo(nullptr);
	fresh->type = old->type;
	fresh->ident = old->ident;
	entries_phi = nullptr;

	bool stays = phi_must_stay(phi);
	if (!stays) {
		for (pseudo_user *pu : old->users)
			if (*pu->userp == old)
				add_operand_use(pu->insn, pu->userp, fresh);
		phi->bb = nullptr;
	}

	for (pseudo_t src : phi->phi_list) {
		if (src == void_pseudo)
			continue;
		instruction *def = src->def;
		corvel_assert(def->opcode == OP_PHISOURCE, "void replace_phi_node(struct instruction *)");
		def->opcode = OP_COPY;
		def->target = fresh;
		fold_copy_into_definition(def, phi, fresh);
	}

	if (stays) {
		phi->opcode = OP_COPY;
		add_operand_use(phi, &phi->src, fresh);
	}
}

int unssa(entrypoint *ep)
{
	begin_read_index(ep);
	for (basic_block *bb : ep->blocks)
		for (instruction *insn : bb->insns)
			if (insn->bb && insn->opcode == OP_PHI)
				replace_phi_node(insn);
	drop_read_index();
	return 0;
}
