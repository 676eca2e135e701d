// A hand-built function for the IR's unit tests: n blocks (listed in the
// order given, block 0 first by default, with the entry instruction), and
// terminators, values and arguments appended to a chosen block. Edges come
// from the terminators.
#pragma once

#include <vector>

#include "ir/ir.h"
#include "ir_blocks.h"
#include "test_support.h"

inline symbol *int32_type()
{
	static symbol type = [] {
		symbol s = {};
		s.bit_size = 32;
		return s;
	}();
	return &type;
}

struct ir_graph {
	entrypoint *ep;
	std::vector<basic_block *> b;

	explicit ir_graph(int n, std::vector<int> order = {})
	{
		static symbol name;
		name.ident = built_in_ident("f");
		ep = __alloc_entrypoint(0);
		ep->name = &name;
		for (int i = 0; i < n; i++)
			b.push_back(new_block(ep, position{}));
		if (order.empty())
			for (int i = 0; i < n; i++)
				order.push_back(i);
		for (int i : order)
			add_ptr_list(&ep->blocks, b[size_t(i)]);
		instruction *entry = make_insn(OP_ENTRY_POINT, nullptr);
		put(0, entry);
		ep->entry_insn = entry;
	}
	void put(int i, instruction *insn)
	{
		insn->bb = b[size_t(i)];
		add_ptr_list(&b[size_t(i)]->insns, insn);
	}
	instruction *br(int from, int to)
	{
		instruction *insn = branch_to(b[size_t(from)], b[size_t(to)]);
		put(from, insn);
		return insn;
	}
	instruction *cbr(int from, pseudo_t cond, int if_true, int if_false)
	{
		instruction *insn = branch_on(b[size_t(from)], cond, b[size_t(if_true)], b[size_t(if_false)]);
		put(from, insn);
		return insn;
	}
	// An indirect jump from `from` through argument 9 to each of the blocks,
	// in order.
	instruction *jump(int from, std::vector<int> targets)
	{
		instruction *insn = make_insn(OP_JMP_INDIRECT, nullptr);
		add_operand_use(insn, &insn->cond, arg(9));
		for (int to : targets) {
			multijmp *jmp = __alloc_multijmp(0);
			jmp->begin = 1;
			jmp->end = 0;
			jmp->target_block = b[size_t(to)];
			add_ptr_list(&insn->jump_list, jmp);
			add_edge(b[size_t(from)], b[size_t(to)]);
		}
		put(from, insn);
		return insn;
	}
	instruction *ret(int from, pseudo_t value = nullptr)
	{
		instruction *insn = make_insn(OP_RET, int32_type());
		add_operand_use(insn, &insn->return_value, value ? value : void_pseudo);
		put(from, insn);
		return insn;
	}
	// A store of value to address: a side effect, and a use nothing removes.
	instruction *store(int in, pseudo_t address, pseudo_t value)
	{
		instruction *insn = make_insn(OP_STORE, int32_type());
		add_operand_use(insn, &insn->mem_address, address);
		add_operand_use(insn, &insn->target, value);
		put(in, insn);
		return insn;
	}
	instruction *value(int in, int opcode, pseudo_t a, pseudo_t c)
	{
		instruction *insn = make_insn(opcode, int32_type());
		add_operand_use(insn, &insn->src1, a);
		add_operand_use(insn, &insn->src2, c);
		insn->target = alloc_pseudo(insn);
		put(in, insn);
		return insn;
	}
	pseudo_t arg(int n)
	{
		pseudo_t p = __alloc_pseudo(0);
		p->type = PSEUDO_ARG;
		p->number = n;
		p->def = ep->entry_insn;
		return p;
	}
};
