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
#include <cstdint>
#include <vector>

#include "ir/ir.h"
#include "key_set.h"

namespace {

bool slot_holds(pseudo_t slot, const pseudo *p) { return slot == p; }

bool list_holds(pseudo_list l, const pseudo *p)
{
	for (pseudo_t q : l)
		if (q == p)
			return true;
	return false;
}

// Whether the instruction reads p. Conservative where an opcode's slots
// are not pseudos of their own: only slots that can hold a pseudo are read.
bool insn_reads(const instruction *insn, const pseudo *p)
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
		return slot_holds(insn->src1, p);
	case OP_STORE:
		return slot_holds(insn->src1, p) || slot_holds(insn->target, p);
	case OP_SELECT:
	case OP_FMADD:
	case OP_RANGE_CHECK:
		return slot_holds(insn->src1, p) || slot_holds(insn->src2, p) || slot_holds(insn->src3, p);
	case OP_CALL:
	case OP_CALL_INLINED:
		return slot_holds(insn->callee, p) || list_holds(insn->call_args, p);
	case OP_ASM:
		if (!insn->asm_rules)
			return false;
		for (asm_constraint *c : insn->asm_rules->inputs)
			if (c->pseudo == p)
				return true;
		for (asm_constraint *c : insn->asm_rules->outputs)
			if (c->is_memory && c->pseudo == p)
				return true;
		return false;
	default:
		if ((op >= OP_ADD && op <= OP_SETNE) || op == OP_BAD_OP)
			return slot_holds(insn->src1, p) || slot_holds(insn->src2, p);
		if (op >= OP_NOT && op <= OP_SLICE)
			return slot_holds(insn->src1, p);
		return false;
	}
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

// Marks with a fresh stamp every block on entry to which the phi's value
// can still be read: the blocks of its reads other than the phi's own
// block, and every block from which one of them is reached without
// passing through the phi's block, where the value is set anew.
uint64_t mark_live_in_blocks(const instruction *phi)
{
	uint64_t stamp = ++visit_stamp;
	basic_block *home = phi->bb;
	pseudo_t value = phi->target;
	live_stack.clear();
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
			if (parent == home || parent->stamp == stamp)
				continue;
			parent->stamp = stamp;
			live_stack.push_back(parent);
		}
	}
	return stamp;
}

// Whether the phi's value can be read after the instruction, before
// control comes back to the phi's block.
bool read_after(const instruction *phi, const instruction *at, uint64_t live_stamp)
{
	basic_block *bb = at->bb;
	bool after = false;
	for (instruction *insn : bb->insns) {
		if (insn == at) {
			after = true;
			continue;
		}
		if (after && insn->bb && insn_reads(insn, phi->target))
			return true;
	}
	for (basic_block *child : bb->children)
		if (child->stamp == live_stamp)
			return true;
	return false;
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
	uint64_t live_stamp = 0;
	for (pseudo_t src : phi->phi_list) {
		if (src == void_pseudo)
			continue;
		const instruction *def = src->def;
		if (!def || !def->bb)
			continue;
		if (!live_stamp)
			live_stamp = mark_live_in_blocks(phi);
		if (read_after(phi, def, live_stamp))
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
	for (basic_block *bb : ep->blocks)
		for (instruction *insn : bb->insns)
			if (insn->bb && insn->opcode == OP_PHI)
				replace_phi_node(insn);
	return 0;
}
