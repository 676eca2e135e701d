// A developer's check of one function's representation (-vir): branches lead
// to live blocks, operands are defined, a function with a result returns
// one, and every phi has one source per parent, from that parent. Any fault
// is reported and the run then aborts.
#include <cstdlib>
#include <string>
#include <unordered_set>

#include "ir/ir.h"

namespace {

// The numbers of the function's listed blocks (unique over the run), so
// that a function of many blocks and branches is not searched per branch.
std::unordered_set<uint32_t> listed_blocks;

// A block counts as dead when it is null, has no owner, or its number was not gathered from the
// function's block list; validate_ir must fill listed_blocks before any call, or the answer
// reflects the previous function.
bool is_dead_block(const basic_block *bb)
{
	return !bb || !bb->owner || !listed_blocks.count(bb->number);
}

int check_branch(const instruction *insn, const basic_block *target)
{
	if (!is_dead_block(target))
		return 0;
	corvel_error(insn->pos, "branch to dead BB: %s", bb_label_text(target));
	return 1;
}

int check_phi_node(const instruction *phi)
{
	const basic_block *bb = phi->bb;
	int sources = 0;
	// Void entries are skipped here and in the pairing loop below, so the nth real source pairs
	// with the nth parent: sources {a, void, b} with parents {P, Q} pair a with P and b with Q.
	for (pseudo_t p : phi->phi_list)
		if (p != void_pseudo)
			sources++;
	int parents = ptr_list_size(bb->parents);
	// A count mismatch returns at once, because the pairing loop would otherwise step the parent
	// iterator past the end of the list.
	if (sources != parents) {
		corvel_error(phi->pos, "bad number of phi operands in:\n\t%s", insn_text(phi));
		info(phi->pos, "parents: %d", parents);
		info(phi->pos, "phisrcs: %d", sources);
		return 1;
	}
	int faults = 0;
	auto parent = begin(bb->parents);
	for (pseudo_t p : phi->phi_list) {
		if (p == void_pseudo)
			continue;
		const basic_block *expected = untag(*parent);
		++parent;
		corvel_assert(p->type == PSEUDO_PHI, "int check_phi_node(struct instruction *)");
		const instruction *phisrc = p->def;
		if (phisrc->bb == expected)
			continue;
		std::string text = insn_text(phisrc);
		corvel_error(phisrc->pos, "wrong BB for %s:", text.c_str());
		info(phisrc->pos, "expected: %s", bb_label_text(expected));
		info(phisrc->pos, "     got: %s", bb_label_text(phisrc->bb));
		faults++;
	}
	return faults;
}

} // namespace

int validate_operand(const instruction *insn, const pseudo *p)
{
	if (!p) {
		print_entrypoint_listing(insn->bb->owner);
		corvel_error(insn->pos, "null pseudo in %s", insn_text(insn));
		return 1;
	}
	// Only register and phi pseudos are checked for a definition that still sits in a block; other
	// kinds pass.
	if ((p->type == PSEUDO_REG || p->type == PSEUDO_PHI) && (!p->def || !p->def->bb)) {
		print_entrypoint_listing(insn->bb->owner);
		std::string name = pseudo_text(p);
		corvel_error(insn->pos, "wrong usage for %s in %s", name.c_str(), insn_text(insn));
		return 1;
	}
	return 0;
}

void validate_ir(entrypoint *ep)
{
	// Runs only under debug_ir and is skipped once an error has already been reported.
	if (!debug_ir || has_error)
		return;
	// The set is global and reused for each function, so it is emptied before being refilled.
	listed_blocks.clear();
	for (basic_block *bb : ep->blocks)
		listed_blocks.insert(bb->number);
	int faults = 0;
	for (basic_block *bb : ep->blocks) {
		for (instruction *insn : bb->insns) {
			if (!insn->bb)
				continue;
			unsigned op = insn->opcode;
			switch (op) {
			case OP_RET:
				// A return whose type has at least one bit must carry a source value.
				if (insn->type && insn->type->bit_size >= 1 && insn->src1 == void_pseudo) {
					corvel_error(insn->pos, "return without value");
					faults++;
				}
				break;
			case OP_BR:
				faults += check_branch(insn, insn->bb_true);
				break;
			case OP_CBR:
				faults += check_branch(insn, insn->bb_true);
				faults += check_branch(insn, insn->bb_false);
				faults += validate_operand(insn, insn->src1);
				break;
			case OP_SWITCH:
				for (multijmp *jmp : insn->jump_list) {
					// The loop stops at the first dead target, so a switch adds at most one fault.
					if (check_branch(insn, jmp->target_block)) {
						faults++;
						break;
					}
				}
				break;
			case OP_SELECT:
			case OP_RANGE_CHECK:
				faults += validate_operand(insn, insn->src3);
				faults += validate_operand(insn, insn->src2);
				faults += validate_operand(insn, insn->src1);
				break;
			case OP_JMP_INDIRECT:
			case OP_LOAD:
			case OP_PHISOURCE:
				faults += validate_operand(insn, insn->src1);
				break;
			case OP_STORE:
				faults += validate_operand(insn, insn->target);
				faults += validate_operand(insn, insn->src1);
				break;
			case OP_PHI:
				// A phi whose target has no users is not checked.
				if (insn->target->users.head)
					faults += check_phi_node(insn);
				break;
			default:
				// These ranges depend on opcode order: OP_ADD through OP_SETNE take two sources
				// and OP_NOT through OP_SLICE take one. Any other opcode is not checked.
				if (op >= OP_ADD && op <= OP_SETNE) {
					faults += validate_operand(insn, insn->src2);
					faults += validate_operand(insn, insn->src1);
				} else if (op >= OP_NOT && op <= OP_SLICE) {
					faults += validate_operand(insn, insn->src1);
				}
				break;
			}
		}
	}
	// Aborting only after every block is scanned lets all faults be reported first.
	if (faults)
		abort();
}
