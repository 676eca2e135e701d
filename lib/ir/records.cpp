// The allocators of the representation's records, and the one void pseudo.
#include "ir/ir.h"

// Defines an allocator for each record kind, holds one zero-initialized pseudo record, and finds a
// block's last instruction to tell whether that instruction ends the block.
DEFINE_ALLOCATOR(entrypoint, "entrypoint", 8);
DEFINE_ALLOCATOR(basic_block, "basic_block", 8);
DEFINE_ALLOCATOR(instruction, "instruction", 16);
DEFINE_ALLOCATOR(multijmp, "multijmp", 8);
DEFINE_ALLOCATOR(pseudo, "pseudo", 8);
DEFINE_ALLOCATOR(pseudo_user, "pseudo_user", 8);
DEFINE_ALLOCATOR(asm_rules, "asm rules", 8);
DEFINE_ALLOCATOR(asm_constraints, "asm constraints", 8);

pseudo void_pseudo_record = {};

instruction *last_instruction(instruction_list insns)
{
	return last_entry(insns);
}

bool block_is_closed(const basic_block *bb)
{
	instruction *last = last_instruction(bb->insns);
	// A block whose list gives no last instruction counts as not closed, as does one ending in a
	// non-terminator.
	return last && is_terminator_opcode(last->opcode);
}
