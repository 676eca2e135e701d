// Dominators and flow-graph editing on small hand-built graphs.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "ir_graph.h"

namespace {

// The shared builder, with phis placed before the feeding blocks'
// terminators and the order the blocks are listed in.
struct graph : ir_graph {
	using ir_graph::ir_graph;

	// A phi in block `at` fed by the given (block, value) pairs; the phi
	// sources go before the feeding blocks' terminators.
	instruction *phi(int at, std::vector<std::pair<int, pseudo_t>> sources)
	{
		instruction *node = make_phi_node(b[at], int32_type(), nullptr);
		place_phi_node(b[at], node);
		for (auto [from, v] : sources) {
			instruction *src = make_phi_source(v, int32_type());
			src->bb = b[from];
			src->phi_node = node;
			instruction *term = pop_last(&b[from]->insns);
			add_ptr_list(&b[from]->insns, src);
			if (term)
				add_ptr_list(&b[from]->insns, term);
			add_operand_use(node, add_ptr_list(&node->phi_list, src->target), src->target);
		}
		return node;
	}
	std::vector<basic_block *> order() const
	{
		std::vector<basic_block *> v;
		for (basic_block *bb : ep->blocks)
			v.push_back(bb);
		return v;
	}
};

TEST(IrDominators, OneBlock)
{
	graph g(1);
	g.ret(0);
	domtree_build(g.ep);
	EXPECT_EQ(g.order(), std::vector<basic_block *>{ g.b[0] });
	EXPECT_EQ(g.b[0]->postorder_nr, 0u);
	EXPECT_EQ(g.b[0]->dom_level, 0);
	EXPECT_EQ(g.ep->dom_levels, 1);
	EXPECT_EQ(g.b[0]->idom, nullptr);
}

TEST(IrDominators, DiamondAndUnreachableBlock)
{
	// 0 -> 1, 2 -> 3 ; block 4 is unreachable and jumps to 3
	graph g(5);
	g.cbr(0, g.arg(1), 1, 2);
	g.br(1, 3);
	g.br(2, 3);
	g.br(4, 3);
	g.ret(3);
	domtree_build(g.ep);
	EXPECT_EQ(g.order(), (std::vector<basic_block *>{ g.b[0], g.b[1], g.b[2], g.b[3] }));
	EXPECT_EQ(g.b[3]->idom, g.b[0]);
	EXPECT_EQ(g.b[1]->idom, g.b[0]);
	EXPECT_EQ(g.ep->dom_levels, 2);

	struct row {
		int a, b, dominates;
	} rows[] = {
		{ 0, 0, 1 }, { 0, 3, 1 }, { 1, 2, 0 }, { 2, 1, 0 }, { 1, 3, 0 }, { 3, 0, 0 }, { 3, 3, 1 },
	};
	for (const row &r : rows)
		EXPECT_EQ(bb_dominates(g.b[r.a], g.b[r.b]), r.dominates) << r.a << " dom " << r.b;
}

TEST(IrDominators, LoopHeaderDominatesItsBody)
{
	// 0 -> 1 (header) -> 2 (body) -> 3 (latch) -> 1 ; 1 -> 4 (exit)
	graph g(5);
	g.br(0, 1);
	g.cbr(1, g.arg(1), 2, 4);
	g.br(2, 3);
	g.br(3, 1);
	g.ret(4);
	domtree_build(g.ep);
	for (int body : { 2, 3, 4 })
		EXPECT_TRUE(bb_dominates(g.b[1], g.b[body]));
	EXPECT_GT(g.b[3]->dom_level, g.b[1]->dom_level);
	EXPECT_EQ(g.b[4]->idom, g.b[1]);
	EXPECT_FALSE(bb_dominates(g.b[3], g.b[1]));
}

TEST(IrDominators, LongChainsNeedNoDeepRecursion)
{
	const int n = 100000;
	graph g(n);
	for (int i = 0; i + 1 < n; i++)
		g.br(i, i + 1);
	g.ret(n - 1);
	domtree_build(g.ep);
	EXPECT_EQ(first_entry(g.ep->blocks), g.b[0]);
	EXPECT_EQ(last_entry(g.ep->blocks), g.b[n - 1]);
	EXPECT_EQ(g.b[n - 1]->dom_level, n - 1);
	g.br(n - 1, 0);   // not a terminator position, but an edge is all the walk needs
	drop_unreachable_bbs(g.ep);
	EXPECT_EQ(ptr_list_size(g.ep->blocks), n);
}

TEST(IrFlow, DropUnreachableUnlinksAndKills)
{
	graph g(3);
	g.br(0, 2);
	instruction *dead_value = g.value(1, OP_ADD, g.arg(1), intern_constant_pseudo(1));
	g.br(1, 2);
	g.ret(2);
	drop_unreachable_bbs(g.ep);
	EXPECT_EQ(g.order(), (std::vector<basic_block *>{ g.b[0], g.b[2] }));
	EXPECT_EQ(g.b[1]->owner, nullptr);
	EXPECT_EQ(dead_value->bb, nullptr);
	EXPECT_EQ(ptr_list_size(g.b[2]->parents), 1);
	vrfy_flow(g.ep);
}

TEST(IrFlow, UnconditionalBranchDropsTheOtherArmsPhiSources)
{
	// 0 -cbr-> 1, 2 ; 1 -> 2 ; phi in 2 fed by 0 and 1
	graph g(3);
	instruction *cbr = g.cbr(0, g.arg(1), 1, 2);
	g.br(1, 2);
	instruction *phi = g.phi(2, { { 0, intern_constant_pseudo(1) }, { 1, intern_constant_pseudo(2) } });
	g.ret(2, phi->target);
	rerun_flags = 0;
	EXPECT_EQ(make_unconditional_branch(cbr, g.b[1]), int(RERUN_SIMPLIFY | RERUN_CFG));
	EXPECT_EQ(cbr->opcode, OP_BR);
	EXPECT_EQ(cbr->bb_true, g.b[1]);
	EXPECT_EQ(first_entry(phi->phi_list), void_pseudo);
	EXPECT_EQ(ptr_list_size(g.b[0]->children), 1);
	EXPECT_EQ(ptr_list_size(g.b[2]->parents), 1);
	EXPECT_EQ(rerun_flags, uint32_t(RERUN_SIMPLIFY | RERUN_CFG));
	vrfy_flow(g.ep);
}

TEST(IrFlow, BranchWithTwoEqualArmsKeepsItsPhiSources)
{
	graph g(2);
	instruction *cbr = g.cbr(0, g.arg(1), 1, 1);
	instruction *phi = g.phi(1, { { 0, intern_constant_pseudo(7) } });
	g.ret(1, phi->target);
	make_unconditional_branch(cbr, g.b[1]);
	pseudo_t source = first_entry(phi->phi_list);
	ASSERT_NE(source, void_pseudo);
	EXPECT_NE(source->def->bb, nullptr);
	EXPECT_EQ(ptr_list_size(g.b[1]->parents), 1);
	vrfy_flow(g.ep);
}

TEST(IrFlow, BranchWithTwoEqualArmsKeepsOneSourcePerEdge)
{
	// 0 -cbr-> 1, 1 ; 2 -> 1 (block 2 is reached from nowhere, which does
	// not matter here). Block 0 fed the phi once per arm.
	for (bool same : { true, false }) {
		graph g(3);
		instruction *cbr = g.cbr(0, g.arg(1), 1, 1);
		g.br(2, 1);
		pseudo_t second = same ? intern_constant_pseudo(7) : intern_constant_pseudo(8);
		instruction *phi = g.phi(1, { { 0, intern_constant_pseudo(7) }, { 0, second }, { 2, intern_constant_pseudo(9) } });
		g.ret(1, phi->target);
		make_unconditional_branch(cbr, g.b[1]);
		int from_top = 0, live = 0;
		for (pseudo_t p : phi->phi_list) {
			if (p == void_pseudo)
				continue;
			live++;
			from_top += p->def->bb == g.b[0];
		}
		// Two sources of one value are one source; two of different
		// values (which no pass makes) are both kept.
		EXPECT_EQ(from_top, same ? 1 : 2);
		EXPECT_EQ(live, same ? 2 : 3);
		EXPECT_EQ(ptr_list_size(g.b[1]->parents), 2);
		vrfy_flow(g.ep);
	}
}

TEST(IrFlow, MergeResolvesPhisOfTheLowerBlock)
{
	graph g(2);
	g.br(0, 1);
	instruction *phi = g.phi(1, { { 0, g.arg(1) } });
	instruction *use = g.value(1, OP_ADD, phi->target, intern_constant_pseudo(1));
	g.ret(1, use->target);
	EXPECT_EQ(merge_bb(g.b[0], g.b[1]), int(RERUN_CFG));
	EXPECT_EQ(use->src1->type, PSEUDO_ARG);
	EXPECT_EQ(use->bb, g.b[0]);
	EXPECT_EQ(phi->bb, nullptr);
	EXPECT_EQ(g.b[1]->owner, nullptr);
	instruction *last = last_instruction(g.b[0]->insns);
	EXPECT_EQ(last->opcode, OP_RET);
}

TEST(IrFlow, MergeGivesUndefToAPhiWithoutSourceFromAbove)
{
	graph g(2);
	g.br(0, 1);
	instruction *phi = make_phi_node(g.b[1], int32_type(), nullptr);
	place_phi_node(g.b[1], phi);
	add_operand_use(phi, add_ptr_list(&phi->phi_list, void_pseudo), void_pseudo);
	instruction *use = g.value(1, OP_ADD, phi->target, intern_constant_pseudo(1));
	g.ret(1, use->target);
	merge_bb(g.b[0], g.b[1]);
	EXPECT_EQ(phi->bb, nullptr);
	EXPECT_EQ(use->src1->type, PSEUDO_UNDEF);
}

TEST(IrFlow, BranchOnlyBlockIsBypassed)
{
	// 0 -cbr-> 1, 3 ; 1 holds only "br 2" ; 2 computes and goes to 3
	graph g(4);
	instruction *cbr = g.cbr(0, g.arg(1), 1, 3);
	g.br(1, 2);
	g.value(2, OP_ADD, g.arg(2), intern_constant_pseudo(1));
	g.br(2, 3);
	g.ret(3);
	EXPECT_NE(early_cfg_cleanup(g.ep), 0);
	EXPECT_EQ(cbr->bb_true, g.b[2]);
	EXPECT_TRUE(ptr_list_contains(g.b[2]->parents, g.b[0]));
	EXPECT_EQ(g.b[1]->parents.head, nullptr);
	drop_unreachable_bbs(g.ep);
	vrfy_flow(g.ep);
}

TEST(IrFlow, ComputedGotoKeepsABranchOnlyBlock)
{
	graph g(3);
	instruction *jmp = make_insn(OP_JMP_INDIRECT, nullptr);
	add_operand_use(jmp, &jmp->cond, g.arg(1));
	multijmp *entry = __alloc_multijmp(0);
	entry->target_block = g.b[1];
	entry->begin = 1;
	add_ptr_list(&jmp->jump_list, entry);
	add_edge(g.b[0], g.b[1]);
	g.put(0, jmp);
	g.br(1, 2);
	g.ret(2);
	EXPECT_EQ(rewrite_parent_branch(g.b[0], g.b[1], g.b[2]), 0);
	early_cfg_cleanup(g.ep);
	EXPECT_EQ(entry->target_block, g.b[1]);
	EXPECT_NE(g.b[1]->parents.head, nullptr);
	vrfy_flow(g.ep);
}

TEST(IrFlow, TrivialBlocksMerge)
{
	// 0 -> 1 -> 2 with constant-condition branch in 1
	graph g(4);
	g.br(0, 1);
	g.cbr(1, intern_constant_pseudo(0), 3, 2);
	g.ret(2);
	g.ret(3);
	rerun_flags = 0;
	merge_trivial_bbs(g.ep);
	drop_unreachable_bbs(g.ep);
	vrfy_flow(g.ep);
	EXPECT_NE(rerun_flags & RERUN_CFG, 0u);
	// Block 1 was bypassed straight to its false arm, which then merged up.
	EXPECT_EQ(last_instruction(g.b[0]->insns)->opcode, OP_RET);
}

// A chain of blocks, each with a phi of the value its parent computed, that
// one pass merges into its first block, taking the chain up from its bottom
// or down from its top. Whatever the order, the first block ends up with the
// computations in order, each reading the one before it, every live
// instruction knows its block, and no phi is left in the list.
TEST(IrFlow, ChainsOfBlocksMergeIntoTheFirst)
{
	struct chain_case {
		const char *name;
		bool trivial_pass;   // merge_trivial_bbs, else early_cfg_cleanup
		bool listed_backwards;
	};
	const chain_case cases[] = {
		{ "early cleanup, up from the bottom", false, false },
		{ "trivial merges, down from the top", true, false },
		{ "trivial merges, blocks listed last first", true, true },
	};
	const int n = 40;
	for (const chain_case &c : cases) {
		SCOPED_TRACE(c.name);
		std::vector<int> order;
		for (int i = 0; i < n; i++)
			order.push_back(c.listed_backwards ? n - 1 - i : i);
		graph g(n, order);
		std::vector<instruction *> values;
		values.push_back(g.value(0, OP_ADD, g.arg(1), intern_constant_pseudo(1)));
		for (int i = 1; i < n; i++) {
			g.br(i - 1, i);
			instruction *phi = g.phi(i, { { i - 1, values.back()->target } });
			values.push_back(g.value(i, OP_ADD, phi->target, intern_constant_pseudo(1)));
		}
		g.ret(n - 1, values.back()->target);
		if (c.trivial_pass)
			merge_trivial_bbs(g.ep);
		else
			early_cfg_cleanup(g.ep);
		drop_unreachable_bbs(g.ep);
		vrfy_flow(g.ep);
		std::vector<instruction *> live;
		int phis = 0;
		for (instruction *insn : g.b[0]->insns) {
			phis += insn->opcode == OP_PHI;
			if (insn->bb) {
				EXPECT_EQ(insn->bb, g.b[0]);
				live.push_back(insn);
			}
		}
		EXPECT_EQ(phis, 0);
		ASSERT_EQ(live.size(), size_t(n + 2));
		EXPECT_EQ(live.front()->opcode, OP_ENTRY_POINT);
		EXPECT_EQ(live.back()->opcode, OP_RET);
		EXPECT_EQ(live.back()->return_value, values.back()->target);
		for (int i = 0; i < n; i++) {
			EXPECT_EQ(live[size_t(i) + 1], values[size_t(i)]);
			if (i > 0) {
				EXPECT_EQ(values[size_t(i)]->src1, values[size_t(i) - 1]->target);
			}
		}
		EXPECT_EQ(g.order(), std::vector<basic_block *>{ g.b[0] });
	}
}

std::vector<basic_block *> frontier_of(graph &g, std::vector<int> blocks)
{
	basic_block_list input = {}, result = {};
	for (int i : blocks)
		add_ptr_list(&input, g.b[i]);
	iterated_dom_frontier(g.ep, &result, input);
	std::vector<basic_block *> v;
	for (basic_block *bb : result)
		v.push_back(bb);
	return v;
}

TEST(IrFrontier, DiamondAndLoop)
{
	// 0 -> 1, 2 -> 3 -> 4 (loop header) -> 5 (body) -> 4 ; 4 -> 6
	graph g(7);
	g.cbr(0, g.arg(1), 1, 2);
	g.br(1, 3);
	g.br(2, 3);
	g.br(3, 4);
	g.cbr(4, g.arg(2), 5, 6);
	g.br(5, 4);
	g.ret(6);
	domtree_build(g.ep);
	using v = std::vector<basic_block *>;
	EXPECT_EQ(frontier_of(g, {}), v{});
	EXPECT_EQ(frontier_of(g, { 1 }), v{ g.b[3] });
	EXPECT_EQ(frontier_of(g, { 1, 2 }), v{ g.b[3] });
	EXPECT_EQ(frontier_of(g, { 5 }), v{ g.b[4] });
	EXPECT_EQ(frontier_of(g, { 4 }), v{ g.b[4] });
	EXPECT_EQ(frontier_of(g, { 0 }), v{});
	EXPECT_EQ(visit_stamp % 8, 0u);
}

// Every frontier asked for, computed with the frontiers prepared and
// without: the same blocks in the same order.
std::vector<basic_block *> frontier_both_ways(graph &g, std::vector<int> blocks)
{
	std::vector<basic_block *> plain = frontier_of(g, blocks);
	begin_dom_frontiers(g.ep);
	std::vector<basic_block *> prepared = frontier_of(g, blocks);
	end_dom_frontiers();
	EXPECT_EQ(prepared, plain);
	return prepared;
}

TEST(IrFrontier, IfsInsideALoop)
{
	// 0 -> 1 (header) -> 2, 8 ; 2 -> 3, 4 ; 3 -> 4 ; 4 -> 5, 6 ; 5 -> 6 ;
	// 6 -> 7 (latch) -> 1
	graph g(9);
	g.br(0, 1);
	g.cbr(1, g.arg(1), 2, 8);
	g.cbr(2, g.arg(2), 3, 4);
	g.br(3, 4);
	g.cbr(4, g.arg(3), 5, 6);
	g.br(5, 6);
	g.br(6, 7);
	g.br(7, 1);
	g.ret(8);
	domtree_build(g.ep);
	using v = std::vector<basic_block *>;
	struct row {
		std::vector<int> input;
		v frontier;
	} rows[] = {
		{ { 3 }, { g.b[4], g.b[1] } },
		{ { 5 }, { g.b[6], g.b[1] } },
		{ { 2 }, { g.b[1] } },
		{ { 8 }, {} },
		// Deeper levels first, the block banked last first within a level.
		{ { 3, 5 }, { g.b[6], g.b[1], g.b[4] } },
		{ { 5, 3, 7 }, { g.b[1], g.b[6], g.b[4] } },
		// 4's subtree holds the subtrees of 5 and 6, walked before it.
		{ { 5, 4 }, { g.b[6], g.b[1] } },
	};
	for (const row &r : rows)
		EXPECT_EQ(frontier_both_ways(g, r.input), r.frontier) << r.input.front();
	for (int i = 0; i < 9; i++)
		frontier_both_ways(g, { i });
}

TEST(IrFrontier, ALongChainOfIfs)
{
	// 0 -> 1, 2 ; then for each i: 2i+1 -> 2i+2 and 2i+2 -> 2i+3, 2i+4
	const int ifs = 50;
	graph g(2 * ifs + 1);
	for (int i = 0; i < ifs; i++) {
		g.cbr(2 * i, g.arg(1), 2 * i + 1, 2 * i + 2);
		g.br(2 * i + 1, 2 * i + 2);
	}
	g.ret(2 * ifs);
	domtree_build(g.ep);
	for (int i = 0; i < ifs; i++) {
		using v = std::vector<basic_block *>;
		EXPECT_EQ(frontier_both_ways(g, { 2 * i, 2 * i + 1 }), v{ g.b[2 * i + 2] }) << i;
		EXPECT_EQ(frontier_both_ways(g, { 2 * i }), v{}) << i;
	}
}

TEST(IrFrontier, PreparedFrontiersOfRandomGraphsAreThePlainOnes)
{
	// Each block jumps on, or branches on and to any block, back edges and
	// jumps into loops included; the frontier of every block and of a few
	// sets of blocks is the same prepared or not.
	std::mt19937 random(22);
	for (int round = 0; round < 200; round++) {
		const int n = 24;
		graph g(n);
		for (int i = 0; i < n - 1; i++) {
			int other = int(random() % n);
			if (random() % 3 == 0 || other == i + 1)
				g.br(i, i + 1);
			else
				g.cbr(i, g.arg(1), i + 1, other);
		}
		g.ret(n - 1);
		domtree_build(g.ep);
		std::vector<int> reached = block_indexes(g.b, g.ep->blocks);
		for (int i : reached)
			frontier_both_ways(g, { i });
		for (int set = 0; set < 8; set++) {
			std::vector<int> input;
			for (int k = 0; k < 4; k++)
				input.push_back(reached[random() % reached.size()]);
			frontier_both_ways(g, input);
		}
	}
}

// Many frontiers computed plain, then prepared once for all of them.
void frontiers_both_ways(graph &g, const std::vector<std::vector<int>> &inputs)
{
	std::vector<std::vector<basic_block *>> plain;
	for (const std::vector<int> &input : inputs)
		plain.push_back(frontier_of(g, input));
	begin_dom_frontiers(g.ep);
	for (size_t i = 0; i < inputs.size(); i++)
		EXPECT_EQ(frontier_of(g, inputs[i]), plain[i]) << i;
	end_dom_frontiers();
}

TEST(IrFrontier, IndirectJumpsThatShareTheirLabels)
{
	// A threaded interpreter: 0 jumps to the handlers 1..4; handler i
	// branches to its dispatch block 4+i or to 9, and each dispatch block
	// jumps to every handler again, in an order of its own, one of them
	// twice. Every block whose jump leads to the handlers has the same
	// children; the frontier of a handler's dispatch block holds every
	// handler.
	graph g(10);
	g.jump(0, { 1, 2, 3, 4 });
	for (int i = 1; i <= 4; i++) {
		g.cbr(i, g.arg(1), 4 + i, 9);
		std::vector<int> handlers = { 1, 2, 3, 4 };
		std::rotate(handlers.begin(), handlers.begin() + (i - 1), handlers.end());
		handlers.push_back(handlers.front());
		g.jump(4 + i, handlers);
	}
	g.ret(9);
	domtree_build(g.ep);
	using v = std::vector<basic_block *>;
	EXPECT_EQ(frontier_both_ways(g, { 5 }), (v{ g.b[1], g.b[2], g.b[3], g.b[4], g.b[9] }));
	frontiers_both_ways(g, { { 0 }, { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 }, { 7 }, { 8 }, { 9 }, { 6, 8 }, { 2, 7, 9 } });
}

TEST(IrFrontier, PreparedFrontiersOfRandomGraphsWithIndirectJumps)
{
	// As above, with some blocks ending in an indirect jump to one of a few
	// sets of blocks, some of which differ in one block only, listed in any
	// order and with repeats.
	std::mt19937 random(23);
	for (int round = 0; round < 200; round++) {
		const int n = 24;
		graph g(n);
		std::vector<std::vector<int>> sets;
		for (int k = 0; k < 3; k++) {
			std::vector<int> set;
			for (int j = 0; j < 4; j++)
				set.push_back(1 + int(random() % (n - 1)));
			sets.push_back(set);
			set.back() = 1 + int(random() % (n - 1));
			sets.push_back(set);
		}
		for (int i = 0; i < n - 1; i++) {
			int other = int(random() % n);
			int kind = int(random() % 4);
			if (kind == 0) {
				std::vector<int> targets = sets[random() % sets.size()];
				std::shuffle(targets.begin(), targets.end(), random);
				targets.push_back(targets[random() % targets.size()]);
				targets.push_back(i + 1);
				g.jump(i, targets);
			} else if (kind == 1 || other == i + 1) {
				g.br(i, i + 1);
			} else {
				g.cbr(i, g.arg(1), i + 1, other);
			}
		}
		g.ret(n - 1);
		domtree_build(g.ep);
		std::vector<int> reached = block_indexes(g.b, g.ep->blocks);
		std::vector<std::vector<int>> inputs;
		for (int i : reached)
			inputs.push_back({ i });
		for (int set = 0; set < 8; set++) {
			std::vector<int> input;
			for (int k = 0; k < 4; k++)
				input.push_back(reached[random() % reached.size()]);
			inputs.push_back(input);
		}
		frontiers_both_ways(g, inputs);
	}
}

TEST(IrPtrmap, ChainsOfSevenPairs)
{
	ptrmap *map = nullptr;
	EXPECT_EQ(__ptrmap_lookup(map, &map), nullptr);
	static int keys[15];
	static int values[15];
	for (int i = 0; i < 15; i++) {
		__ptrmap_add(&map, &keys[i], &values[i]);
		int nodes = 0;
		for (ptrmap *n = map; n; n = n->next)
			nodes++;
		EXPECT_EQ(nodes, i / 7 + 1) << i;
	}
	ptrmap *first = map;
	ptrmap *second = map->next;
	EXPECT_EQ(second->next->count, 7);   // the full node moved down the chain
	for (int i = 0; i < 15; i++)
		EXPECT_EQ(__ptrmap_lookup(map, &keys[i]), &values[i]);
	__ptrmap_update(&map, &keys[3], &values[0]);
	EXPECT_EQ(__ptrmap_lookup(map, &keys[3]), &values[0]);
	EXPECT_EQ(map, first);
	EXPECT_EQ(map->next, second);

	ptrmap *single = nullptr;
	for (int i = 0; i < 7; i++)
		__ptrmap_add(&single, &keys[i], &values[i]);
	__ptrmap_update(&single, &keys[0], &values[1]);
	EXPECT_EQ(single->next, nullptr);
	__ptrmap_update(&single, &keys[8], &values[8]);
	ASSERT_NE(single->next, nullptr);
	EXPECT_EQ(__ptrmap_lookup(single, &keys[8]), &values[8]);
}

std::vector<pseudo_t> pseudos(pseudo_list l)
{
	std::vector<pseudo_t> v;
	for (pseudo_t p : l)
		v.push_back(p);
	return v;
}

TEST(IrLiveness, UsesAndDefinesAcrossBlocks)
{
	// 0 -> 1 -> 2, 3 ; phi in 3 fed by 1 and 2 ; arg 1 read in 2
	graph g(4);
	pseudo_t a = g.arg(1);
	instruction *local = g.value(0, OP_ADD, a, intern_constant_pseudo(1));
	g.value(0, OP_MUL, local->target, local->target);
	g.br(0, 1);
	instruction *cond = g.value(1, OP_SETNE, local->target, intern_constant_pseudo(0));
	g.cbr(1, cond->target, 2, 3);
	instruction *late = g.value(2, OP_ADD, a, intern_constant_pseudo(2));
	g.br(2, 3);
	instruction *phi = g.phi(3, { { 1, intern_constant_pseudo(0) }, { 2, late->target } });
	g.ret(3, phi->target);
	track_pseudo_liveness(g.ep);

	using v = std::vector<pseudo_t>;
	EXPECT_EQ(pseudos(g.b[0]->uses), v{ a });
	EXPECT_EQ(pseudos(g.b[1]->uses), (v{ local->target, a }));
	EXPECT_EQ(pseudos(g.b[2]->uses), v{ a });
	EXPECT_EQ(pseudos(g.b[3]->uses), v{ phi->target });
	EXPECT_EQ(pseudos(g.b[0]->defines), v{ local->target });
	EXPECT_EQ(pseudos(g.b[1]->defines), v{ phi->target });
	EXPECT_EQ(pseudos(g.b[2]->defines), v{ phi->target });
	EXPECT_EQ(pseudos(g.b[3]->defines), v{});
	free_liveness_lists(g.ep);
	EXPECT_EQ(g.b[1]->uses.head, nullptr);
	EXPECT_EQ(g.b[1]->defines.head, nullptr);
}

TEST(IrLiveness, JumpBlocksDefineWhatTheirLabelsRead)
{
	// A threaded interpreter: 0 and the dispatch blocks 5..8 jump to the
	// handlers 1..4, whose phis take a source from each. Handlers 1..3 read
	// their phi and go on to their dispatch block; handler 4 does not read
	// its phi and returns. Each jumping block defines the four phis' values
	// and keeps those of the phis that are read.
	graph g(9);
	pseudo_t a = g.arg(1);
	g.jump(0, { 1, 2, 3, 4 });
	std::vector<pseudo_t> addresses;
	for (int d = 5; d <= 8; d++)
		addresses.push_back(g.jump(d, { 1, 2, 3, 4 })->cond);
	std::vector<pseudo_t> values;
	for (int h = 1; h <= 4; h++) {
		std::vector<std::pair<int, pseudo_t>> sources = { { 0, a } };
		for (int d = 5; d <= 8; d++)
			sources.push_back({ d, intern_constant_pseudo(d) });
		values.push_back(g.phi(h, sources)->target);
	}
	for (int h = 1; h <= 3; h++) {
		g.value(h, OP_ADD, values[size_t(h - 1)], a);
		g.br(h, 4 + h);
	}
	g.ret(4);
	track_pseudo_liveness(g.ep);

	using v = std::vector<pseudo_t>;
	v read = { values[0], values[1], values[2] };
	for (int d : { 0, 5, 6, 7, 8 })
		EXPECT_EQ(pseudos(g.b[d]->defines), read) << d;
	for (int h = 1; h <= 3; h++) {
		// The address its dispatch block jumps through is live on entry.
		EXPECT_EQ(pseudos(g.b[h]->uses), (v{ values[size_t(h - 1)], a, addresses[size_t(h - 1)] })) << h;
		EXPECT_EQ(pseudos(g.b[h]->defines), v{}) << h;
	}
	EXPECT_EQ(pseudos(g.b[4]->uses), v{});
	free_liveness_lists(g.ep);
}

TEST(IrLiveness, DeathNotesBeforeTheLastRead)
{
	graph g(1);
	instruction *x = g.value(0, OP_ADD, g.arg(1), intern_constant_pseudo(1));
	instruction *twice = g.value(0, OP_ADD, x->target, x->target);
	instruction *ret = g.ret(0, twice->target);
	track_pseudo_liveness(g.ep);
	insert_death_notes(g.ep);
	std::vector<std::string> lines;
	for (instruction *insn : g.b[0]->insns)
		lines.push_back(insn_text(insn));
	std::string r1 = pseudo_text(x->target), r2 = pseudo_text(twice->target);
	std::vector<std::string> expected = {
		"<entry-point>",
		"dead        %arg1",
		insn_text(x),
		"dead        " + r1,
		insn_text(twice),
		"dead        " + r2,
		insn_text(ret),
	};
	EXPECT_EQ(lines, expected);
}

TEST(IrValidateDeathTest, ReportsEveryFaultThenAborts)
{
	reset_diagnostics();
	// 0 -> 1, 2, 3 by a switch-like pair of branches; 3 has three parents
	// and a phi with two sources; the function returns int without a value.
	graph g(4);
	g.cbr(0, g.arg(1), 1, 2);
	g.br(1, 3);
	g.cbr(2, g.arg(2), 3, 3);
	instruction *phi = g.phi(3, { { 1, intern_constant_pseudo(1) }, { 2, intern_constant_pseudo(2) } });
	instruction *use = g.value(3, OP_NEG, phi->target, nullptr);
	g.ret(3);
	(void)use;
	debug_ir = 0;
	validate_ir(g.ep);   // off without -vir
	debug_ir = 1;
	EXPECT_DEATH(validate_ir(g.ep), "error: bad number of phi operands in:\n\tphi.32 .*\n.*parents: 3\n.*phisrcs: 2\n"
	                                ".*error: return without value");
	debug_ir = 0;
}

TEST(IrValidateDeathTest, PhiSourcesMustComeFromTheirParent)
{
	reset_diagnostics();
	graph g(3);
	g.cbr(0, g.arg(1), 1, 2);
	g.br(1, 2);
	// Both sources sit in block 0, which is only the first parent.
	instruction *phi = g.phi(2, { { 0, intern_constant_pseudo(1) }, { 0, intern_constant_pseudo(2) } });
	g.ret(2, phi->target);
	debug_ir = 1;
	EXPECT_DEATH(validate_ir(g.ep), "error: wrong BB for phisrc.32 .*\n.*expected: \\.L[0-9]+\n.*     got: \\.L");
	debug_ir = 0;
}

void run_cse(graph &g)
{
	for (basic_block *bb : g.ep->blocks)
		for (instruction *insn : bb->insns)
			if (insn->bb)
				cse_hash_insn(insn);
	cse_merge_equal_insns();
}

TEST(IrCse, EqualComputationsMerge)
{
	graph g(1);
	pseudo_t a = g.arg(1), b = g.arg(2);
	instruction *add1 = g.value(0, OP_ADD, a, b);
	instruction *add2 = g.value(0, OP_ADD, b, a);
	instruction *sub1 = g.value(0, OP_SUB, a, b);
	instruction *sub2 = g.value(0, OP_SUB, b, a);
	instruction *load1 = g.value(0, OP_LOAD, a, nullptr);
	instruction *load2 = g.value(0, OP_LOAD, a, nullptr);
	instruction *use = g.value(0, OP_MUL, add2->target, sub2->target);
	instruction *use2 = g.value(0, OP_MUL, load1->target, load2->target);
	g.ret(0, use->target);
	(void)use2;
	rerun_flags = 0;
	run_cse(g);
	EXPECT_NE(add1->bb, nullptr);
	EXPECT_EQ(add2->bb, nullptr);
	EXPECT_EQ(use->src1, add1->target);
	EXPECT_NE(sub1->bb, nullptr);
	EXPECT_NE(sub2->bb, nullptr);
	EXPECT_NE(load1->bb, nullptr);
	EXPECT_NE(load2->bb, nullptr);
	EXPECT_NE(rerun_flags & RERUN_SIMPLIFY, 0u);
}

TEST(IrCse, SiblingsHoistIntoTheirParent)
{
	// 0 -cbr-> 1, 2 -> 3 ; equal multiplications in 1 and 2 ; another pair
	// in 3 and in an unrelated block 4 reached from 1 as well as 2.
	graph g(4);
	pseudo_t a = g.arg(1), b = g.arg(2);
	instruction *cbr = g.cbr(0, a, 1, 2);
	instruction *m1 = g.value(1, OP_MUL, a, b);
	g.br(1, 3);
	instruction *m2 = g.value(2, OP_MUL, a, b);
	g.br(2, 3);
	instruction *sum = g.value(3, OP_ADD, m1->target, m2->target);
	g.ret(3, sum->target);
	domtree_build(g.ep);
	run_cse(g);
	EXPECT_EQ(m2->bb, nullptr);
	EXPECT_EQ(m1->bb, g.b[0]);
	EXPECT_EQ(sum->src2, m1->target);
	// The survivor sits right before the parent's branch.
	std::vector<instruction *> entry;
	for (instruction *insn : g.b[0]->insns)
		entry.push_back(insn);
	ASSERT_GE(entry.size(), 2u);
	EXPECT_EQ(entry[entry.size() - 2], m1);
	EXPECT_EQ(entry.back(), cbr);
}

// Many equal computations in a parent and its two children, hashed in a
// random order, each read by a store right after it. Whatever survives, a
// value read in its own block is defined before the reading store, and one
// read in another block is defined in a block that dominates it: the
// survivor of two in one block is the earlier, also when one of them was
// just moved into the parent after blocks had been numbered.
TEST(IrCse, SurvivorsAreDefinedBeforeTheirUses)
{
	std::mt19937 random(7);
	for (int round = 0; round < 1000; round++) {
		graph g(4);
		pseudo_t args[3] = { g.arg(1), g.arg(2), g.arg(3) };
		pseudo_t place = g.arg(4);
		const int opcodes[] = { OP_ADD, OP_MUL };
		std::vector<instruction *> values, stores;
		for (int block : { 0, 1, 2 }) {
			int count = 2 + int(random() % 10);
			for (int i = 0; i < count; i++) {
				instruction *v = g.value(block, opcodes[random() % 2], args[random() % 2], args[1 + random() % 2]);
				values.push_back(v);
				stores.push_back(g.store(block, place, v->target));
			}
		}
		g.cbr(0, args[0], 1, 2);
		g.br(1, 3);
		g.br(2, 3);
		g.ret(3);
		domtree_build(g.ep);
		std::shuffle(values.begin(), values.end(), random);
		for (instruction *v : values)
			cse_hash_insn(v);
		cse_merge_equal_insns();
		for (instruction *st : stores) {
			instruction *def = st->target->def;
			ASSERT_NE(def, nullptr);
			ASSERT_NE(def->bb, nullptr) << "round " << round;
			if (def->bb != st->bb) {
				EXPECT_TRUE(bb_dominates(def->bb, st->bb)) << "round " << round;
				continue;
			}
			bool defined = false;
			for (instruction *insn : st->bb->insns) {
				if (insn == def)
					defined = true;
				if (insn == st)
					break;
			}
			EXPECT_TRUE(defined) << "round " << round;
		}
	}
}

// A division or remainder moved into the parent would run on every path
// through it; only one by a divisor that cannot trap moves.
TEST(IrCse, SiblingsHoistOnlyWhatCannotTrap)
{
	const struct {
		int opcode;
		int64_t divisor;   // 0x100 stands for the variable b
		bool hoisted;
	} rows[] = {
		{ OP_DIVS, 0x100, false },
		{ OP_MODU, 0x100, false },
		{ OP_DIVU, 0, false },
		{ OP_DIVS, -1, false },
		{ OP_MODS, 0xffffffff, false },   // -1 in 32 bits
		{ OP_DIVU, -1, true },
		{ OP_DIVS, 3, true },
		{ OP_MODS, -3, true },
		{ OP_MUL, 0x100, true },
	};
	for (const auto &row : rows) {
		// 0 -cbr-> 1, 2 -> 3 ; equal operations in 1 and 2.
		graph g(4);
		pseudo_t a = g.arg(1), b = g.arg(2);
		pseudo_t divisor = row.divisor == 0x100 ? b : intern_constant_pseudo(row.divisor);
		g.cbr(0, a, 1, 2);
		instruction *d1 = g.value(1, row.opcode, a, divisor);
		g.br(1, 3);
		instruction *d2 = g.value(2, row.opcode, a, divisor);
		g.br(2, 3);
		instruction *sum = g.value(3, OP_ADD, d1->target, d2->target);
		g.ret(3, sum->target);
		domtree_build(g.ep);
		run_cse(g);
		const char *name = opcode_names[row.opcode];
		if (row.hoisted) {
			EXPECT_EQ(d1->bb, g.b[0]) << name << " " << row.divisor;
			EXPECT_EQ(d2->bb, nullptr) << name << " " << row.divisor;
		} else {
			EXPECT_EQ(d1->bb, g.b[1]) << name << " " << row.divisor;
			EXPECT_EQ(d2->bb, g.b[2]) << name << " " << row.divisor;
			EXPECT_EQ(sum->src2, d2->target) << name << " " << row.divisor;
		}
	}
}

// What may trap where it runs: divisions and remainders by anything but a
// safe constant, loads and calls; other computations never do.
TEST(IrCse, MayTrap)
{
	graph g(1);
	pseudo_t a = g.arg(1), b = g.arg(2);
	const struct {
		int opcode;
		pseudo_t divisor;
		bool traps;
	} rows[] = {
		{ OP_DIVS, b, true },
		{ OP_DIVU, intern_constant_pseudo(0), true },
		{ OP_DIVS, intern_constant_pseudo(-1), true },
		{ OP_MODS, intern_constant_pseudo(0xffffffff), true },
		{ OP_DIVU, intern_constant_pseudo(-1), false },
		{ OP_MODU, intern_constant_pseudo(7), false },
		{ OP_DIVS, intern_constant_pseudo(0x100000001), false },   // 1 in 32 bits
		{ OP_DIVU, intern_constant_pseudo(0x100000000), true },    // 0 in 32 bits
		{ OP_LOAD, nullptr, true },
		{ OP_FDIV, b, false },
		{ OP_ADD, b, false },
		{ OP_SHL, b, false },
	};
	for (const auto &row : rows) {
		instruction *insn = g.value(0, row.opcode, a, row.divisor);
		EXPECT_EQ(may_trap(insn), row.traps) << opcode_names[row.opcode];
	}
}

TEST(IrCse, UnrelatedBlocksKeepTheirCopies)
{
	// 0 -cbr-> 1, 2 ; 1 -cbr-> 3, 4 ; 2, 3, 4 return. Equal adds in 2 and 3.
	graph g(5);
	pseudo_t a = g.arg(1), b = g.arg(2);
	g.cbr(0, a, 1, 2);
	g.cbr(1, b, 3, 4);
	instruction *x = g.value(2, OP_ADD, a, b);
	g.ret(2, x->target);
	instruction *y = g.value(3, OP_ADD, a, b);
	g.ret(3, y->target);
	g.ret(4);
	domtree_build(g.ep);
	run_cse(g);
	EXPECT_NE(x->bb, nullptr);
	EXPECT_NE(y->bb, nullptr);
}

TEST(IrThread, PredecessorsJumpToTheTargetTheirConstantChooses)
{
	// 0 -cbr-> 1, 2 ; 1, 2 -> 3 ; 3: phi(1 from 1, 0 from 2) ; cbr phi -> 4, 5
	graph g(6);
	g.cbr(0, g.arg(1), 1, 2);
	g.br(1, 3);
	g.br(2, 3);
	instruction *phi = g.phi(3, { { 1, intern_constant_pseudo(1) }, { 2, intern_constant_pseudo(0) } });
	g.cbr(3, phi->target, 4, 5);
	g.ret(4);
	g.ret(5);
	track_pseudo_liveness(g.ep);
	EXPECT_NE(thread_phi_branches(g.ep), 0);
	EXPECT_EQ(last_instruction(g.b[1]->insns)->bb_true, g.b[4]);
	EXPECT_EQ(last_instruction(g.b[2]->insns)->bb_true, g.b[5]);
	for (pseudo_t p : phi->phi_list)
		EXPECT_EQ(p, void_pseudo);
	EXPECT_EQ(g.b[3]->parents.head, nullptr);
	free_liveness_lists(g.ep);
	drop_unreachable_bbs(g.ep);
	vrfy_flow(g.ep);
}

TEST(IrThread, SideEffectsAndUnknownValuesKeepTheirEdges)
{
	for (bool store : { false, true }) {
		graph g(6);
		g.cbr(0, g.arg(1), 1, 2);
		g.br(1, 3);
		g.br(2, 3);
		instruction *phi = g.phi(3, { { 1, intern_constant_pseudo(1) }, { 2, g.arg(2) } });
		if (store)
			g.store(3, g.arg(3), g.arg(2));
		g.cbr(3, phi->target, 4, 5);
		g.ret(4);
		g.ret(5);
		track_pseudo_liveness(g.ep);
		thread_phi_branches(g.ep);
		EXPECT_EQ(last_instruction(g.b[2]->insns)->bb_true, g.b[3]);   // unknown value
		EXPECT_EQ(last_instruction(g.b[1]->insns)->bb_true, store ? g.b[3] : g.b[4]);
		free_liveness_lists(g.ep);
	}
}

TEST(IrThread, ASymbolIsANonNullAddress)
{
	// 0 -cbr-> 1, 2 ; 1, 2 -> 3 ; 3: phi(symbol g from 1, an argument from
	// 2) ; cbr phi -> 4, 5. The symbol's address is never null: block 1
	// goes straight to 4; block 2 keeps its edge.
	static symbol g_symbol;
	g_symbol.ident = built_in_ident("g");
	pseudo_t sym = __alloc_pseudo(0);
	sym->type = PSEUDO_SYM;
	sym->symbol = &g_symbol;
	graph g(6);
	g.cbr(0, g.arg(1), 1, 2);
	g.br(1, 3);
	g.br(2, 3);
	instruction *phi = g.phi(3, { { 1, sym }, { 2, g.arg(2) } });
	g.cbr(3, phi->target, 4, 5);
	g.ret(4);
	g.ret(5);
	track_pseudo_liveness(g.ep);
	EXPECT_NE(thread_phi_branches(g.ep), 0);
	EXPECT_EQ(last_instruction(g.b[1]->insns)->bb_true, g.b[4]);
	EXPECT_EQ(last_instruction(g.b[2]->insns)->bb_true, g.b[3]);
	free_liveness_lists(g.ep);
	vrfy_flow(g.ep);
}

// A run of blocks that test one condition, each guarding a store: block
// 2i tests a, true to 2i + 1 (a store, then on to 2i + 2), false to 2i + 2;
// block 2k returns. One pass sends every false edge to the end, and each
// join in between keeps only its own then-block as parent.
TEST(IrThread, ARunOfOneTestIsSkippedToItsEndInOnePass)
{
	for (int k : { 2, 3, 8, 50 }) {
		graph g(2 * k + 1);
		pseudo_t a = g.arg(1);
		for (int i = 0; i < k; i++) {
			g.cbr(2 * i, a, 2 * i + 1, 2 * i + 2);
			g.store(2 * i + 1, g.arg(3), g.arg(2));
			g.br(2 * i + 1, 2 * i + 2);
		}
		g.ret(2 * k);
		track_pseudo_liveness(g.ep);
		EXPECT_NE(thread_phi_branches(g.ep), 0);
		for (int i = 0; i < k; i++) {
			instruction *test = last_instruction(g.b[2 * i]->insns);
			EXPECT_EQ(test->bb_true, g.b[2 * i + 1]) << "k " << k << ", block " << 2 * i;
			EXPECT_EQ(test->bb_false, g.b[2 * k]) << "k " << k << ", block " << 2 * i;
		}
		for (int i = 1; i < k; i++)
			EXPECT_TRUE(has_one_entry(g.b[2 * i]->parents)) << "k " << k << ", block " << 2 * i;
		EXPECT_EQ(ptr_list_size(g.b[2 * k]->parents), k + 1) << "k " << k;
		free_liveness_lists(g.ep);
		vrfy_flow(g.ep);
	}
}

// 0 tests a, false to 2; 2 and 4 test a too, and their false edges lead to
// each other: the skipping ends where it comes round.
TEST(IrThread, ARingOfOneTestEnds)
{
	graph g(6);
	pseudo_t a = g.arg(1);
	g.cbr(0, a, 1, 2);
	g.cbr(2, a, 3, 4);
	g.cbr(4, a, 5, 2);
	g.ret(1);
	g.ret(3);
	g.ret(5);
	track_pseudo_liveness(g.ep);
	EXPECT_NE(thread_phi_branches(g.ep), 0);
	EXPECT_EQ(last_instruction(g.b[0]->insns)->bb_false, g.b[2]);
	EXPECT_EQ(last_instruction(g.b[2]->insns)->bb_false, g.b[2]);
	free_liveness_lists(g.ep);
	vrfy_flow(g.ep);
}

TEST(IrFlowDeathTest, InconsistentEdgesAbort)
{
	graph g(2);
	g.br(0, 1);
	g.ret(1);
	delete_ptr_list_entry(&g.b[1]->parents, g.b[0], 1);
	EXPECT_DEATH(vrfy_flow(g.ep), "no_bb_in_list");
}

} // namespace
