// Liveness of register and argument pseudos per block, and the death notes
// of the "dead" debug flag.
// needs: edges, use lists; breaks: nothing (death notes are instructions).
#include <unordered_set>
#include <vector>

#include "ir/ir.h"
#include "key_set.h"

namespace {

bool liveness_changed;

// Membership of a pseudo in a block's uses or defines. The lists keep their
// order for the printers and for threading; the sets answer "already there?"
// without a linear search, which large functions would pay for in every
// pass of the fixed point. Block numbers are unique over the run, register
// numbers too, argument numbers within the function.
key_set in_uses, in_defines;

uint64_t membership_key(const basic_block *bb, const pseudo *p)
{
	uint64_t number = uint32_t(p->number);
	if (p->type == PSEUDO_ARG)
		number |= uint64_t(1) << 31;
	return (uint64_t(bb->number) << 32) | number;
}

// A block of the fixed point and the last of its uses that has been passed
// on to its parents (none yet: a null node).
struct sweep_block {
	basic_block *bb;
	ptr_list *node;
	int index;
};
std::vector<sweep_block> sweep_blocks;

bool trackable_pseudo(const pseudo *p)
{
	return p && (p->type == PSEUDO_REG || p->type == PSEUDO_ARG);
}

bool add_use(basic_block *bb, pseudo_t p)
{
	if (!in_uses.insert(membership_key(bb, p)))
		return false;
	add_ptr_list(&bb->uses, p);
	return true;
}

} // namespace

void insn_defines(basic_block *bb, pseudo_t p)
{
	corvel_assert(trackable_pseudo(p), "void insn_defines(struct basic_block *, pseudo_t)");
	if (in_defines.insert(membership_key(bb, p)))
		add_ptr_list(&bb->defines, p);
}

void note_pseudo_use(basic_block *bb, pseudo_t p)
{
	if (!trackable_pseudo(p))
		return;
	if (p->type == PSEUDO_REG && p->def && p->def->bb == bb && p->def->opcode != OP_PHI)
		return;
	if (add_use(bb, p))
		liveness_changed = true;
}

void visit_insn_operands(basic_block *bb, instruction *insn, liveness_callback def, liveness_callback use)
{
	unsigned op = insn->opcode;
	switch (op) {
	case OP_LABEL:
	case OP_SET:
	case OP_SETFVAL:
		def(bb, insn->target);
		return;
	case OP_RET:
	case OP_CBR:
	case OP_SWITCH:
	case OP_JMP_INDIRECT:
	case OP_PHISOURCE:
		use(bb, insn->src1);
		return;
	case OP_SELECT:
	case OP_FMADD:   // read and written like a select, so its values stay live
		use(bb, insn->src1);
		use(bb, insn->src2);
		use(bb, insn->src3);
		def(bb, insn->target);
		return;
	case OP_LOAD:
		use(bb, insn->src1);
		def(bb, insn->target);
		return;
	case OP_STORE:
		use(bb, insn->src1);
		use(bb, insn->target);
		return;
	case OP_PHI:
		for (pseudo_t p : insn->phi_list) {
			if (p == void_pseudo || !p->def || !p->def->bb)
				continue;
			def(p->def->bb, insn->target);
		}
		return;
	case OP_CALL:
		use(bb, insn->src1);
		if (insn->target != void_pseudo)
			def(bb, insn->target);
		for (pseudo_t p : insn->call_args)
			use(bb, p);
		return;
	case OP_ASM:
		if (!insn->asm_rules)
			return;
		for (asm_constraint *c : insn->asm_rules->inputs)
			use(bb, c->pseudo);
		for (asm_constraint *c : insn->asm_rules->outputs) {
			if (c->is_memory)
				use(bb, c->pseudo);
			else
				def(bb, c->pseudo);
		}
		return;
	case OP_RANGE_CHECK:
		use(bb, insn->src1);
		use(bb, insn->src2);
		use(bb, insn->src3);
		return;
	default:
		if (op >= OP_ADD && op <= OP_SETNE) {
			use(bb, insn->src1);
			use(bb, insn->src2);
			def(bb, insn->target);
		} else if (op >= OP_NOT && op <= OP_SLICE) {
			use(bb, insn->src1);
			def(bb, insn->target);
		}
		return;
	}
}

namespace {

// The number of uses of each block, by block number (plus one: a key is
// never 0), once the fixed point is reached.
key_index use_counts;

// The pseudos that some child of the block being trimmed uses, keyed as
// membership_key keys them for that block. The block of an indirect jump
// defines a value for each phi of each label whose address is taken and
// has each such label for a child, while each label uses few values:
// asking each child about each definition would cost their product.
key_set gathered_uses;

// Gathers the uses of bb's children when that costs less than asking each
// child about each definition; true when it did.
bool gather_child_uses(basic_block *bb)
{
	uint64_t defines = uint64_t(ptr_list_size(bb->defines)), children = 0, uses = 0;
	for (basic_block *child : bb->children) {
		children++;
		if (uint32_t *count = use_counts.lookup(uint64_t(child->number) + 1))
			uses += *count;
	}
	if (defines * children <= uses + defines)
		return false;
	gathered_uses.clear();
	for (basic_block *child : bb->children)
		for (pseudo_t p : child->uses)
			gathered_uses.insert(membership_key(bb, p));
	return true;
}

bool child_needs(basic_block *bb, pseudo_t p, bool gathered)
{
	if (gathered)
		return gathered_uses.contains(membership_key(bb, p));
	for (basic_block *child : bb->children)
		if (in_uses.contains(membership_key(child, p)))
			return true;
	return false;
}

// Definitions of a register that no successor needs are not passed on.
void trim_defines(basic_block *bb)
{
	bool gathered = gather_child_uses(bb);
	for (auto it = walk(bb->defines); it; ++it) {
		pseudo_t p = *it;
		if (!child_needs(bb, p, gathered)) {
			in_defines.erase(membership_key(bb, p));
			it.remove();
		}
	}
	compact(&bb->defines);
}

void count_uses(entrypoint *ep)
{
	use_counts.clear();
	for (basic_block *bb : ep->blocks)
		use_counts.insert(uint64_t(bb->number) + 1, uint32_t(ptr_list_size(bb->uses)));
}

} // namespace

void track_pseudo_liveness(entrypoint *ep)
{
	in_uses.clear();
	in_defines.clear();
	for (basic_block *bb : ep->blocks) {
		for (instruction *insn : bb->insns) {
			if (!insn->bb)
				continue;
			corvel_assert(insn->bb == bb, "void track_pseudo_liveness(struct entrypoint *)");
			visit_insn_operands(bb, insn, insn_defines, note_pseudo_use);
		}
	}
	// A use passed on to every parent once has nothing more to give them:
	// their sets only grow, and the definitions stay as they are until the
	// fixed point. So each sweep takes up each block's uses where the sweep
	// before stopped; uses appended meanwhile, by the block itself among
	// them, come after that point. The lists only grow here.
	sweep_blocks.clear();
	for (basic_block *bb : reverse(ep->blocks))
		sweep_blocks.push_back(sweep_block{ bb, nullptr, 0 });
	do {
		liveness_changed = false;
		for (sweep_block &sweep : sweep_blocks) {
			basic_block *bb = sweep.bb;
			list_cursor<pseudo> it = walk(bb->uses);
			if (sweep.node) {
				it.node = sweep.node;
				it.index = sweep.index;
				++it;
			}
			for (; it; ++it) {
				pseudo_t p = *it;
				for (basic_block *parent : bb->parents) {
					if (in_defines.contains(membership_key(parent, p)))
						continue;
					if (add_use(parent, p))
						liveness_changed = true;
				}
				sweep.node = it.node;
				sweep.index = it.index;
			}
		}
	} while (liveness_changed);
	count_uses(ep);
	for (basic_block *bb : ep->blocks)
		trim_defines(bb);
}

void free_liveness_lists(entrypoint *ep)
{
	for (basic_block *bb : ep->blocks) {
		free_all(&bb->uses);
		free_all(&bb->defines);
	}
	in_uses.clear();
	in_defines.clear();
}

namespace {

// The pseudos an instruction reads, for the death notes.
void read_operands(const instruction *insn, std::vector<pseudo_t> *out)
{
	unsigned op = insn->opcode;
	auto read = [out](pseudo_t p) { out->push_back(p); };
	switch (op) {
	case OP_RANGE_CHECK:
		// The high bound is read as much as the other two: liveness counts
		// it, and its last read is noted like theirs.
		read(insn->src1);
		read(insn->src2);
		read(insn->src3);
		return;
	case OP_RET:
	case OP_CBR:
	case OP_SWITCH:
	case OP_JMP_INDIRECT:
	case OP_LOAD:
	case OP_PHISOURCE:
		read(insn->src1);
		return;
	case OP_SELECT:
	case OP_FMADD:
		read(insn->src1);
		read(insn->src2);
		read(insn->src3);
		return;
	case OP_STORE:
		read(insn->src1);
		read(insn->target);
		return;
	case OP_CALL:
		read(insn->src1);
		for (pseudo_t p : insn->call_args)
			read(p);
		return;
	case OP_ASM:
		if (!insn->asm_rules)
			return;
		for (asm_constraint *c : insn->asm_rules->inputs)
			read(c->pseudo);
		for (asm_constraint *c : insn->asm_rules->outputs)
			if (c->is_memory)
				read(c->pseudo);
		return;
	default:
		if (op >= OP_ADD && op <= OP_SETNE) {
			read(insn->src1);
			read(insn->src2);
		} else if (op >= OP_NOT && op <= OP_SLICE) {
			read(insn->src1);
		}
		return;
	}
}

} // namespace

void insert_death_notes(entrypoint *ep)
{
	for (basic_block *bb : ep->blocks) {
		for (instruction *insn : bb->insns) {
			if (!insn->bb || insn->opcode != OP_PHI)
				continue;
			for (pseudo_t p : insn->phi_list) {
				if (p == void_pseudo || !p->def)
					continue;
				instruction *def = p->def;
				corvel_assert(def->opcode == OP_PHISOURCE, "void insert_death_notes(struct entrypoint *)");
			}
		}
	}

	std::unordered_set<const pseudo *> live;
	std::vector<pseudo_t> reads, dying;
	for (basic_block *bb : ep->blocks) {
		live.clear();
		for (basic_block *child : bb->children)
			for (pseudo_t p : child->uses)
				live.insert(p);
		for (auto it = reverse_walk(bb->insns); it; ++it) {
			instruction *insn = *it;
			if (!insn->bb || insn->opcode == OP_DEAD)
				continue;
			reads.clear();
			dying.clear();
			read_operands(insn, &reads);
			for (pseudo_t p : reads)
				if (trackable_pseudo(p) && live.insert(p).second)
					dying.push_back(p);
			// Inserted last to first right before the instruction, so the
			// notes end up in reverse collection order.
			for (size_t i = dying.size(); i-- > 0;) {
				instruction *note = __alloc_instruction(0);
				note->opcode = OP_DEAD;
				note->bb = bb;
				note->target = dying[i];
				it.insert_before(note);
			}
		}
	}
}
