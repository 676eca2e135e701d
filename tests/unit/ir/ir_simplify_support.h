// A small function builder for the simplifier's tests: arguments of the
// usual widths, instructions appended to a chosen block, a store that keeps
// a value in use, a sweep loop that runs the simplifier to a fixed point as
// the optimizer's driver does, and a printer of the expression that computes
// a value, independent of register numbers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "ir/ir.h"
#include "ir_blocks.h"
#include "test_support.h"

inline symbol *bits_type(int bits)
{
	static std::map<int, symbol *> types;
	symbol *&type = types[bits];
	if (!type) {
		type = __alloc_symbol(0);
		type->bit_size = bits;
	}
	return type;
}

struct ir_function {
	entrypoint *ep;
	std::vector<basic_block *> b;
	std::map<const pseudo *, std::string> names;
	int cur = 0;   // the block that receives new instructions
	int next_arg = 1;
	pseudo_t out;
	// Arguments, numbered in this order: x, y, z (32 bits), a8, b8 (8 bits),
	// h16, w64, bit (1 bit).
	pseudo_t x, y, z, a8, b8, h16, w64, bit;

	explicit ir_function(int blocks = 1)
	{
		static symbol name;
		name.ident = built_in_ident("f");
		ep = __alloc_entrypoint(0);
		ep->name = &name;
		for (int i = 0; i < blocks; i++) {
			basic_block *bb = new_block(ep, position{});
			add_ptr_list(&ep->blocks, bb);
			b.push_back(bb);
		}
		instruction *entry = make_insn(OP_ENTRY_POINT, nullptr);
		put(entry);
		ep->entry_insn = entry;
		x = arg("x");
		y = arg("y");
		z = arg("z");
		a8 = arg("a8", 8);
		b8 = arg("b8", 8);
		h16 = arg("h16", 16);
		w64 = arg("w64", 64);
		bit = arg("bit", 1);
		out = global("out");
	}

	void put(instruction *insn)
	{
		insn->bb = b[size_t(cur)];
		add_ptr_list(&b[size_t(cur)]->insns, insn);
	}
	// The terminators of block `from`, with their edges; later instructions
	// go to that block too.
	instruction *br(int from, int to)
	{
		cur = from;
		instruction *insn = branch_to(b[size_t(from)], b[size_t(to)]);
		put(insn);
		return insn;
	}
	instruction *cbr(int from, pseudo_t cond, int if_true, int if_false)
	{
		cur = from;
		instruction *insn = branch_on(b[size_t(from)], cond, b[size_t(if_true)], b[size_t(if_false)]);
		put(insn);
		return insn;
	}
	pseudo_t arg(const char *name, int bits = 32)
	{
		(void)bits;
		pseudo_t p = __alloc_pseudo(0);
		p->type = PSEUDO_ARG;
		p->number = next_arg++;
		p->def = ep->entry_insn;
		names[p] = name;
		return p;
	}
	pseudo_t global(const char *name)
	{
		symbol *sym = __alloc_symbol(0);
		sym->ident = built_in_ident(name);
		return symbol_pseudo(ep, sym);
	}
	static pseudo_t k(int64_t value) { return intern_constant_pseudo(value); }

	instruction *emit(int opcode, int bits, pseudo_t a = nullptr, pseudo_t b2 = nullptr, pseudo_t c = nullptr)
	{
		instruction *insn = make_insn(opcode, bits ? bits_type(bits) : nullptr);
		if (a)
			add_operand_use(insn, &insn->src1, a);
		if (b2)
			add_operand_use(insn, &insn->src2, b2);
		if (c)
			add_operand_use(insn, &insn->src3, c);
		if (has_target(insn))
			insn->target = alloc_pseudo(insn);
		put(insn);
		return insn;
	}
	pseudo_t op(int opcode, int bits, pseudo_t a, pseudo_t b2 = nullptr) { return emit(opcode, bits, a, b2)->target; }
	pseudo_t op(int opcode, pseudo_t a, pseudo_t b2 = nullptr) { return op(opcode, 32, a, b2); }
	pseudo_t cmp(int opcode, int operand_bits, pseudo_t a, pseudo_t b2, int bits = 32)
	{
		instruction *insn = emit(opcode, bits, a, b2);
		insn->operand_type = bits_type(operand_bits);
		return insn->target;
	}
	pseudo_t conv(int opcode, int bits, int from, pseudo_t a)
	{
		instruction *insn = emit(opcode, bits, a);
		insn->source_type = bits_type(from);
		return insn->target;
	}
	pseudo_t select(pseudo_t c, pseudo_t t, pseudo_t f, int bits = 32) { return emit(OP_SELECT, bits, c, t, f)->target; }
	// A store of the value: a use that nothing removes.
	instruction *keep(pseudo_t v, int bits = 32)
	{
		instruction *store = make_insn(OP_STORE, bits_type(bits));
		add_operand_use(store, &store->mem_address, out);
		add_operand_use(store, &store->target, v);
		put(store);
		return store;
	}

	// Sweeps every live instruction of every block in order, as the
	// optimizer's driver does, until a sweep changes nothing; returns the
	// number of sweeps.
	int run(int limit = 200)
	{
		domtree_build(ep);
		for (int sweep = 1; sweep <= limit; sweep++) {
			rerun_flags = 0;
			for (basic_block *bb : ep->blocks) {
				for (instruction *insn : bb->insns) {
					if (!insn->bb)
						continue;
					rerun_flags |= uint32_t(simplify_one_insn(insn));
					if (insn->bb) {
						EXPECT_EQ(insn->bb, bb) << insn_text(insn);
					}
				}
			}
			if (rerun_flags & RERUN_CFG)
				drop_unreachable_bbs(ep);
			if (!rerun_flags)
				return sweep;
		}
		ADD_FAILURE() << "no fixed point after " << limit << " sweeps";
		return limit;
	}

	// The expression that computes p: opcode.size, [compared or source
	// width], operands.
	std::string tree(const pseudo *p, int depth = 0) const
	{
		if (!p)
			return "null";
		if (p == void_pseudo)
			return "VOID";
		auto named = names.find(p);
		if (named != names.end())
			return named->second;
		if (p->type != PSEUDO_REG)
			return pseudo_text(p);
		const instruction *d = p->def;
		if (!d || !d->bb)
			return "dead";
		if (depth > 40)
			return "...";
		std::string s = std::string(opcode_names[d->opcode]) + "." + std::to_string(d->size);
		if (is_comparison_opcode(d->opcode))
			s += "[" + std::to_string(compared_width(d)) + "]";
		else if (d->opcode >= OP_CONVERT_FIRST && d->opcode <= OP_CONVERT_LAST)
			s += "[" + std::to_string(source_width(d)) + "]";
		s += "(";
		const pseudo *ops[3] = { d->src1, d->src2, d->src3 };
		for (int i = 0; i < opcode_properties[d->opcode].operand_count; i++)
			s += (i ? ", " : "") + tree(ops[i], depth + 1);
		return s + ")";
	}
	// What the last keep stored.
	std::string kept(const instruction *store) const { return tree(store->target); }
};
