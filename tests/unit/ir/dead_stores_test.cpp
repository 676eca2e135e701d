// Removing dead stores with the layout of the blocks that lead to the
// exits kills exactly the stores that the plain walk back from the exits
// kills: checked on generated functions of chains, branches, joins, loops
// and several exits, place after place, while the calls and loads that stop
// the walk die with the stores that alone kept them.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "ir_simplify_support.h"

namespace {

constexpr int BLOCKS = 24;
constexpr int PLACES = 4;

struct generated_function {
	ir_function f;
	std::mt19937 rng;
	std::vector<pseudo_t> places;   // the variables' addresses
	std::vector<pseudo_t> early;    // values of the entry block, usable anywhere
	symbol *pure_type;

	explicit generated_function(unsigned seed) : f(BLOCKS), rng(seed)
	{
		pure_type = __alloc_symbol(0);
		pure_type->ctype.modifiers = MOD_PURE;
		for (int i = 0; i < PLACES; i++)
			places.push_back(f.global(("v" + std::to_string(i)).c_str()));
		for (int i = 0; i < 3; i++)
			early.push_back(pure_call());
		early.push_back(access(OP_LOAD, f.y)->target);
		for (int i = 0; i < BLOCKS; i++) {
			f.cur = i;
			std::vector<pseudo_t> here = early;
			for (unsigned n = pick(7); n > 0; n--)
				add_random(&here);
			close_block(i);
		}
	}
	unsigned pick(unsigned n) { return unsigned(rng() % n); }
	pseudo_t pure_call()
	{
		instruction *call = f.emit(OP_CALL, 32, f.z);
		add_ptr_list(&call->call_fn_types, pure_type);
		return call->target;
	}
	instruction *access(int opcode, pseudo_t address, pseudo_t value = nullptr)
	{
		instruction *insn = make_insn(opcode, bits_type(32));
		add_operand_use(insn, &insn->mem_address, address);
		if (opcode == OP_LOAD)
			insn->target = alloc_pseudo(insn);
		else
			add_operand_use(insn, &insn->target, value);
		f.put(insn);
		return insn;
	}
	// Loads and stores of the variables, stores of values that die with
	// them (loads of a variable, pure calls, loads through an argument),
	// calls, memory asms, volatile stores.
	void add_random(std::vector<pseudo_t> *here)
	{
		pseudo_t place = places[pick(PLACES)];
		switch (pick(12)) {
		case 0:
		case 1:
			here->push_back(access(OP_LOAD, place)->target);
			break;
		case 2:
		case 3:
		case 4:
			access(OP_STORE, place, (*here)[pick(unsigned(here->size()))]);
			break;
		case 5:
		case 6:
			access(OP_STORE, place, pure_call());
			break;
		case 7:
		case 8:
			access(OP_STORE, place, access(OP_LOAD, f.x)->target);
			break;
		case 9:
			f.emit(OP_CALL, 0, f.z);
			break;
		case 10: {
			instruction *insn = make_insn(OP_ASM, nullptr);
			insn->asm_flags = pick(2) ? uint32_t(ASM_CLOBBERS_MEMORY) : 0u;
			f.put(insn);
			break;
		}
		default:
			access(OP_STORE, place, f.x)->is_volatile = 1;
			break;
		}
	}
	// Mostly forward edges, so that chains of one child lead to the exits;
	// now and then a jump back.
	void close_block(int i)
	{
		auto later = [&] { return i + 1 + int(pick(unsigned(BLOCKS - i - 1))); };
		unsigned what = i >= BLOCKS - 2 ? 9 : pick(10);
		if (what < 5) {
			jump(i, later());
		} else if (what < 7) {
			int a = later(), b = later();
			if (a == b)
				jump(i, a);
			else
				branch(i, a, b);
		} else if (what == 7) {
			jump(i, int(pick(unsigned(i + 1))));
		} else if (what == 8) {
			branch(i, later(), int(pick(unsigned(i + 1))));
		} else {
			instruction *ret = make_insn(OP_RET, nullptr);
			add_operand_use(ret, &ret->return_value, void_pseudo);
			f.put(ret);
		}
	}
	void jump(int from, int to) { f.br(from, to); }
	void branch(int from, int a, int b) { f.cbr(from, f.x, a, b); }
	std::vector<bool> live_marks() const
	{
		std::vector<bool> v;
		for (basic_block *bb : f.b)
			for (instruction *insn : bb->insns)
				v.push_back(insn->bb != nullptr);
		return v;
	}
};

TEST(IrDeadStores, TheLayoutKillsWhatTheWalkKills)
{
	int killed = 0;
	for (unsigned seed = 1; seed <= 200; seed++) {
		SCOPED_TRACE("seed " + std::to_string(seed));
		// Which places are local: none, all, or some, so that a local
		// place's stores die past calls and bring down the calls and loads
		// that would have stopped the walk for a later place.
		for (unsigned locals : { 0u, (1u << PLACES) - 1, seed % (1u << PLACES) }) {
			// Two copies of one function: one walked, one laid out.
			generated_function walked(seed), laid_out(seed);
			std::vector<bool> before = walked.live_marks();
			begin_dead_store_removal(laid_out.f.ep);
			for (int i = 0; i < PLACES; i++) {
				int local = (locals >> i) & 1;
				remove_dead_stores(walked.f.ep, walked.places[size_t(i)], local);
				remove_dead_stores(laid_out.f.ep, laid_out.places[size_t(i)], local);
				ASSERT_EQ(laid_out.live_marks(), walked.live_marks()) << "place " << i << " locals " << locals;
			}
			end_dead_store_removal();
			std::vector<bool> after = walked.live_marks();
			for (size_t i = 0; i < after.size(); i++)
				killed += before[i] && !after[i];
		}
	}
	// The functions give the walk something to do.
	EXPECT_GT(killed, 1000);
}

} // namespace
