// The index of a large block's accesses answers the walks of memory-
// operation simplification exactly as walking the block does: checked on
// generated blocks against a plain walk by memop_overlap, while accesses
// die and change address in between.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ir_simplify_support.h"

namespace {

// A block of many loads and stores through symbols, arguments and loaded
// pointers, at places that coincide, overlap or are apart, among calls,
// memory asms and plain computations.
struct generated_block {
	ir_function f;
	std::mt19937 rng;
	std::vector<pseudo_t> addresses;
	std::vector<instruction *> pointer_loads;   // their results are addresses too
	std::vector<pseudo_t> loaded;               // values that stores may store

	explicit generated_block(unsigned seed) : rng(seed)
	{
		for (const char *name : { "s", "t", "u" })
			addresses.push_back(f.global(name));
		addresses.push_back(f.x);
		addresses.push_back(f.y);
		for (int i = 0; i < 3; i++) {
			instruction *load = access(OP_LOAD, f.z, 0, 64);
			pointer_loads.push_back(load);
			addresses.push_back(load->target);
		}
		for (int i = 0; i < 150; i++)
			add_random();
	}
	unsigned pick(unsigned n) { return unsigned(rng() % n); }
	instruction *access(int opcode, pseudo_t address, int64_t offset, int bits)
	{
		instruction *insn = make_insn(opcode, bits_type(bits));
		add_operand_use(insn, &insn->mem_address, address);
		insn->offset = offset;
		if (opcode == OP_LOAD) {
			insn->target = alloc_pseudo(insn);
			loaded.push_back(insn->target);
		} else {
			// A store of a loaded value may be what keeps that load alive.
			pseudo_t value = loaded.empty() || pick(2) ? f.x : loaded[pick(unsigned(loaded.size()))];
			add_operand_use(insn, &insn->target, value);
		}
		f.put(insn);
		return insn;
	}
	void add_random()
	{
		static const int64_t offsets[] = { 0, 0, 4, 8, 2, 6 };
		static const int sizes[] = { 32, 32, 16, 64 };
		unsigned what = pick(20);
		if (what < 8) {
			access(OP_LOAD, addresses[pick(unsigned(addresses.size()))], offsets[pick(6)], sizes[pick(4)]);
		} else if (what < 16) {
			access(OP_STORE, addresses[pick(unsigned(addresses.size()))], offsets[pick(6)], sizes[pick(4)]);
		} else if (what == 16) {
			f.put(make_insn(OP_CALL, nullptr));
		} else if (what == 17) {
			instruction *insn = make_insn(OP_ASM, nullptr);
			insn->asm_flags = pick(2) ? uint32_t(ASM_CLOBBERS_MEMORY) : 0u;
			f.put(insn);
		} else {
			f.op(OP_ADD, f.x, f.y);
		}
	}
	std::vector<instruction *> accesses() const
	{
		std::vector<instruction *> v;
		for (instruction *insn : f.b[0]->insns)
			if (insn->bb && (insn->opcode == OP_LOAD || insn->opcode == OP_STORE))
				v.push_back(insn);
		return v;
	}
};

// The walk the index stands for, over the block's list.
instruction *walked_decision(basic_block *bb, const instruction *access, const instruction *after,
                             const instruction *before, int local, bool passes_loads, int *overlap)
{
	bool started = !before;
	for (instruction *insn : reverse(bb->insns)) {
		if (!started) {
			started = insn == before;
			continue;
		}
		if (insn == after)
			break;
		if (!insn->bb)
			continue;
		int verdict = memop_overlap(access, insn, local);
		if (verdict == 0 || (verdict < 0 && passes_loads && insn->opcode == OP_LOAD))
			continue;
		*overlap = verdict;
		return insn;
	}
	*overlap = 0;
	return nullptr;
}

void expect_same_decisions(generated_block &g, memop_index *x)
{
	std::vector<instruction *> accesses = g.accesses();
	for (instruction *access : accesses) {
		int32_t at = memop_ordinal(x, access);
		ASSERT_GE(at, 0);
		for (int local : { 0, 1 }) {
			for (bool passes_loads : { false, true }) {
				// Before the access, and after it to the block's end (the
				// walk of a block that loops to itself).
				int walked_overlap, indexed_overlap;
				instruction *walked = walked_decision(g.f.b[0], access, nullptr, access, local, passes_loads,
				                                      &walked_overlap);
				instruction *indexed = last_deciding_op(x, access, -1, at, local, passes_loads, &indexed_overlap);
				EXPECT_EQ(indexed, walked) << insn_text(access) << " local " << local << " passes " << passes_loads;
				EXPECT_EQ(indexed_overlap, walked_overlap);
				walked = walked_decision(g.f.b[0], access, access, nullptr, local, passes_loads, &walked_overlap);
				indexed = last_deciding_op(x, access, at, int32_t(indexed_op_count(x)), local, passes_loads,
				                           &indexed_overlap);
				EXPECT_EQ(indexed, walked) << insn_text(access) << " local " << local << " passes " << passes_loads;
				EXPECT_EQ(indexed_overlap, walked_overlap);
			}
		}
	}
}

TEST(IrMemopIndex, DecidesAsTheWalkWhileAccessesDieAndMove)
{
	for (unsigned seed = 1; seed <= 12; seed++) {
		SCOPED_TRACE("seed " + std::to_string(seed));
		generated_block g(seed);
		begin_memop_index();
		memop_index *x = block_memop_index(g.f.b[0]);
		ASSERT_NE(x, nullptr);
		expect_same_decisions(g, x);
		// Some accesses die; the accesses through a loaded pointer move to
		// another address (a symbol, an argument, another loaded pointer).
		for (instruction *insn : g.accesses())
			if (g.pick(5) == 0)
				kill_insn(insn, 1);
		for (size_t i = 0; i < g.pointer_loads.size(); i++) {
			instruction *load = g.pointer_loads[i];
			pseudo_t to = i == 0 ? g.addresses[0] : i == 1 ? g.f.y : g.pointer_loads[0]->target;
			if (load->bb && to != load->target)
				retarget_and_kill(load, to);
		}
		expect_same_decisions(g, x);
		end_memop_index();
	}
}

// Whether each instruction of the block is still live.
std::vector<bool> live_marks(const generated_block &g)
{
	std::vector<bool> v;
	for (instruction *insn : g.f.b[0]->insns)
		v.push_back(insn->bb != nullptr);
	return v;
}

TEST(IrMemopIndex, RemovesTheDeadStoresTheWalkRemoves)
{
	for (unsigned seed = 20; seed <= 31; seed++) {
		SCOPED_TRACE("seed " + std::to_string(seed));
		for (int local : { 0, 1 }) {
			for (size_t a = 0; a < 3; a++) {
				// Two copies of one block: one walked, one indexed.
				generated_block walked(seed), indexed(seed);
				remove_dead_stores_in_bb(walked.addresses[a], ++visit_stamp, walked.f.b[0], local);
				begin_memop_index();
				ASSERT_NE(block_memop_index(indexed.f.b[0]), nullptr);
				remove_dead_stores_in_bb(indexed.addresses[a], ++visit_stamp, indexed.f.b[0], local);
				end_memop_index();
				EXPECT_EQ(live_marks(indexed), live_marks(walked)) << "address " << a << " local " << local;
			}
		}
	}
}

} // namespace
