// What the IR unit tests' two function builders share: branches made with
// their edges, and blocks named by their index among the builder's blocks.
#pragma once

#include <vector>

#include "ir/ir.h"

// A branch from `from` to `to`, its edge added; the caller places it.
inline instruction *branch_to(basic_block *from, basic_block *to)
{
	instruction *insn = make_insn(OP_BR, nullptr);
	insn->bb_true = to;
	add_edge(from, to);
	return insn;
}

// A conditional branch from `from`, its two edges added; the caller places it.
inline instruction *branch_on(basic_block *from, pseudo_t cond, basic_block *if_true, basic_block *if_false)
{
	instruction *insn = make_insn(OP_CBR, nullptr);
	add_operand_use(insn, &insn->cond, cond);
	insn->bb_true = if_true;
	insn->bb_false = if_false;
	add_edge(from, if_true);
	add_edge(from, if_false);
	return insn;
}

// The index of bb among the blocks, or -1.
inline int block_index(const std::vector<basic_block *> &blocks, const basic_block *bb)
{
	for (size_t i = 0; i < blocks.size(); i++)
		if (blocks[i] == bb)
			return int(i);
	return -1;
}

// The indexes of the listed blocks that are among the blocks, in list order.
inline std::vector<int> block_indexes(const std::vector<basic_block *> &blocks, basic_block_list l)
{
	std::vector<int> v;
	for (basic_block *bb : l)
		if (int i = block_index(blocks, bb); i >= 0)
			v.push_back(i);
	return v;
}
