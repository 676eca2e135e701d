// The search back from a load for the accesses that give its value finds
// and counts, with the failures it remembers, what the plain walk over the
// paths into the load's block finds: checked on generated functions of
// long chains of conditional accesses, with joins and loops, searched load
// after load in the order of the memory-operation pass, while loads and
// pure calls die and loaded pointers move between the searches.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "ir_simplify_support.h"

namespace {

constexpr int BLOCKS = 120;

// 32-bit types the pass tells apart: integer-like and floating.
symbol *value_type(bool floating)
{
	static symbol *types[2];
	symbol *&type = types[floating];
	if (!type) {
		type = __alloc_symbol(0);
		type->bit_size = 32;
		type->ctype.base_type = floating ? &fp_type : &int_type;
	}
	return type;
}

struct generated_function {
	ir_function f;
	std::mt19937 rng;
	// Two globals, a local (its address never escapes) and loaded pointers.
	std::vector<pseudo_t> addresses;
	std::vector<instruction *> pointer_loads;
	symbol *pure_type;

	explicit generated_function(unsigned seed) : f(BLOCKS), rng(seed)
	{
		pure_type = __alloc_symbol(0);
		pure_type->ctype.modifiers = MOD_PURE;
		for (const char *name : { "g", "arr" }) {
			pseudo_t p = f.global(name);
			p->symbol->ctype.modifiers = MOD_TOPLEVEL;
			addresses.push_back(p);
		}
		addresses.push_back(f.global("local"));
		for (int i = 0; i < 2; i++) {
			instruction *load = access(OP_LOAD, addresses[0], 8, false);
			pointer_loads.push_back(load);
			addresses.push_back(load->target);
		}
		// Runs of ifs: a test block (even) branches to its body (odd) or
		// past it; a body holds most of the accesses.
		for (int i = 0; i < BLOCKS; i++) {
			f.cur = i;
			for (unsigned n = i % 2 ? 1 + pick(2) : pick(4) == 0; n > 0; n--)
				add_random();
			close_block(i);
		}
	}
	unsigned pick(unsigned n) { return unsigned(rng() % n); }
	instruction *access(int opcode, pseudo_t address, int64_t offset, bool floating)
	{
		instruction *insn = make_insn(opcode, value_type(floating));
		add_operand_use(insn, &insn->mem_address, address);
		insn->offset = offset;
		if (opcode == OP_LOAD)
			insn->target = alloc_pseudo(insn);
		else
			add_operand_use(insn, &insn->target, f.x);
		f.put(insn);
		return insn;
	}
	// Mostly loads and stores of the first place of a global, so that
	// later loads search the paths that earlier ones searched, and meet
	// the entry, which may change a global; some of other places of the
	// array, overlapping or apart, some of floating values, some through
	// the local or a loaded pointer; now and then a call, a pure call or a
	// memory asm.
	void add_random()
	{
		static const int64_t offsets[] = { 0, 0, 0, 0, 0, 0, 4, 8, 12, 2 };
		static const int weights[] = { 8, 6, 3, 1, 1 };   // of each address
		unsigned at = pick(19), a = 0;
		while (at >= unsigned(weights[a]))
			at -= unsigned(weights[a++]);
		pseudo_t address = addresses[a];
		int64_t offset = a == 1 || a >= 3 ? offsets[pick(10)] : offsets[pick(6) == 0 ? 6 + pick(4) : 0];
		bool floating = pick(16) == 0;
		unsigned what = pick(48);
		if (what < 16) {
			access(OP_LOAD, address, offset, floating);
		} else if (what < 32) {
			access(OP_STORE, address, offset, floating);
		} else if (what == 32) {
			f.emit(OP_CALL, 0, f.z);
		} else if (what == 33) {
			instruction *call = f.emit(OP_CALL, 32, f.z);
			add_ptr_list(&call->call_fn_types, pure_type);
		} else if (what == 34) {
			instruction *insn = make_insn(OP_ASM, nullptr);
			insn->asm_flags = ASM_CLOBBERS_MEMORY;
			f.put(insn);
		}
	}
	// A test branches to its body and to the next test; a body goes on
	// to the next test, or now and then loops back to an earlier one.
	void close_block(int i)
	{
		if (i == BLOCKS - 1) {
			instruction *ret = make_insn(OP_RET, nullptr);
			add_operand_use(ret, &ret->return_value, void_pseudo);
			f.put(ret);
		} else if (i % 2 == 0) {
			branch(i, i + 1, std::min(i + 2, BLOCKS - 1));
		} else if (pick(10) == 0) {
			branch(i, i + 1, 2 * int(pick(unsigned(i / 2 + 1))));
		} else {
			jump(i, i + 1);
		}
	}
	void jump(int from, int to) { f.br(from, to); }
	void branch(int from, int a, int b) { f.cbr(from, f.x, a, b); }
	std::vector<instruction *> live(int opcode) const
	{
		std::vector<instruction *> v;
		for (basic_block *bb : f.b)
			for (instruction *insn : bb->insns)
				if (insn->bb && insn->opcode == opcode)
					v.push_back(insn);
		return v;
	}
};

// What a block decides about the load's place, walked from its end (in the
// load's own block, down to the load).
enum decision { NONE, GIVES, MAY };

decision decide(instruction *load, basic_block *bb, int local, instruction **def)
{
	for (instruction *insn : reverse(bb->insns)) {
		if (insn == load)
			return NONE;
		if (!insn->bb)
			continue;
		int overlap = memop_overlap(load, insn, local);
		if (overlap == 0 || (overlap < 0 && insn->opcode == OP_LOAD))
			continue;
		if (overlap < 0 || memop_types_conflict(load->type, insn->type))
			return MAY;
		*def = insn;
		return GIVES;
	}
	return NONE;
}

struct walked {
	bool resolved;
	std::vector<found_value> found;   // up to the failure
};

// The plain walk: depth first over the parents, every block entered once.
walked plain_search(instruction *load, int local)
{
	walked w = { true, {} };
	std::set<basic_block *> entered = { load->bb };
	std::vector<std::pair<basic_block *, list_cursor<basic_block>>> stack = { { load->bb, walk(load->bb->parents) } };
	while (!stack.empty()) {
		auto &cursor = stack.back().second;
		if (!cursor) {
			stack.pop_back();
			continue;
		}
		basic_block *parent = *cursor;
		++cursor;
		instruction *def = nullptr;
		switch (decide(load, parent, local, &def)) {
		case MAY:
			w.resolved = false;
			return w;
		case GIVES:
			w.found.push_back({ parent, def });
			break;
		case NONE:
			if (entered.insert(parent).second)
				stack.push_back({ parent, walk(parent->parents) });
			break;
		}
	}
	return w;
}

std::string text_of(const found_value &v)
{
	return "L" + std::to_string(v.bb->number) + ":" + insn_text(v.def);
}

TEST(IrLoadSearch, RememberedFailuresFindAndCountWhatTheWalkDoes)
{
	int searches = 0, failed = 0, counted_beyond = 0;
	for (unsigned seed = 1; seed <= 100; seed++) {
		SCOPED_TRACE("seed " + std::to_string(seed));
		generated_function g(seed);
		begin_memop_index();
		begin_load_searches(g.f.ep);
		// The loads of each block from the last block to the first, the
		// last load first, as the pass takes them.
		std::vector<instruction *> loads;
		for (basic_block *bb : reverse(g.f.ep->blocks))
			for (instruction *insn : reverse(bb->insns))
				if (insn->bb && insn->opcode == OP_LOAD)
					loads.push_back(insn);
		for (size_t n = 0; n < loads.size(); n++) {
			instruction *load = loads[n];
			if (!load->bb || load->opcode != OP_LOAD)
				continue;
			int local = is_local_address(load->mem_address);
			walked expected = plain_search(load, local);
			load->bb->stamp = ++visit_stamp;
			load_search got = find_dominating_memops(load, load->bb, local);
			searches++;
			ASSERT_EQ(got.resolved != 0, expected.resolved) << insn_text(load);
			ASSERT_EQ(got.sources, expected.found.size()) << insn_text(load);
			ASSERT_LE(got.count, expected.found.size());
			if (got.resolved) {
				ASSERT_EQ(got.count, got.sources);
			}
			for (size_t i = 0; i < got.count; i++)
				ASSERT_EQ(text_of(got.values[i]), text_of(expected.found[i])) << insn_text(load) << " value " << i;
			failed += !got.resolved;
			counted_beyond += got.sources > got.count;
			// Between two searches the function changes now and then: a
			// load or a pure call dies; a third and two thirds of the way
			// through, the accesses through a loaded pointer become
			// accesses of a global, some at places that other searches
			// of that global took failures for.
			if (n == loads.size() / 3 || n == 2 * loads.size() / 3) {
				instruction *pointer = g.pointer_loads[n == loads.size() / 3];
				if (pointer->bb)
					retarget_and_kill(pointer, g.addresses[n == loads.size() / 3]);
				continue;
			}
			if (g.pick(12) == 0) {
				std::vector<instruction *> all = g.live(OP_LOAD);
				kill_insn(all[g.pick(unsigned(all.size()))], 1);
			} else if (g.pick(12) == 0) {
				for (instruction *call : g.live(OP_CALL))
					if (call->call_fn_types.head) {
						kill_insn(call, 1);
						break;
					}
			}
		}
		end_load_searches();
		end_memop_index();
	}
	// The functions give the searches something to remember: many fail,
	// and many of those count sources beyond the ones they walked to.
	EXPECT_GT(searches, 3000);
	EXPECT_GT(failed, searches / 2);
	EXPECT_GT(counted_beyond, 150);
}

// Loads through a loaded pointer in the bodies of a run of ifs, the first
// way into each test; four loads of a global's places after them. When the
// pointer becomes the global's address, its loads become loads of one of
// those places: a failure of another place taken after the change must
// not overlook them. The searches are made in that order, and each must
// find and count what the walk does.
TEST(IrLoadSearch, AccessesMovedIntoAnAddressCountForItsPlaces)
{
	constexpr int PAIRS = 40;   // a test and a body each
	ir_function f(2 * PAIRS + 1);
	pseudo_t arr = f.global("arr"), pointers = f.global("pointers");
	arr->symbol->ctype.modifiers = MOD_TOPLEVEL;
	pointers->symbol->ctype.modifiers = MOD_TOPLEVEL;
	auto access = [&](int block, pseudo_t address, int64_t offset) {
		f.cur = block;
		instruction *load = make_insn(OP_LOAD, value_type(false));
		add_operand_use(load, &load->mem_address, address);
		load->offset = offset;
		load->target = alloc_pseudo(load);
		f.put(load);
		return load;
	};
	instruction *pointer = access(0, pointers, 0);
	for (int k = 0; k < PAIRS; k++) {
		int test = 2 * k, body = test + 1, next = test + 2;
		access(body, pointer->target, 4);
		f.br(body, next);
		f.cbr(test, f.x, body, next);
	}
	int last = 2 * PAIRS;
	std::vector<instruction *> loads;
	for (int64_t offset : { 8, 12, 0, 4 })
		loads.push_back(access(last, arr, offset));
	begin_memop_index();
	begin_load_searches(f.ep);
	for (size_t n = 0; n < loads.size(); n++) {
		if (n == 2)
			retarget_and_kill(pointer, arr);
		instruction *load = loads[n];
		walked expected = plain_search(load, 0);
		load->bb->stamp = ++visit_stamp;
		load_search got = find_dominating_memops(load, load->bb, 0);
		EXPECT_EQ(got.resolved != 0, expected.resolved) << insn_text(load);
		EXPECT_EQ(got.sources, expected.found.size()) << insn_text(load);
	}
	end_load_searches();
	end_memop_index();
	// The last load finds the loads that moved in.
	EXPECT_EQ(plain_search(loads[3], 0).found.size(), size_t(PAIRS));
}

} // namespace
