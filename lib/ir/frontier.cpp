// Iterated dominance frontiers, found by walking the dominator tree and the
// flow edges that leave it, with a bank of work lists by tree level.
// needs: a current dominator tree.
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <unordered_map>
#include <vector>

#include "ir/ir.h"

namespace {

enum : uint64_t {
	MARK_VISITED = 1,
	MARK_IN_RESULT = 2,
	MARK_INPUT = 4,
};

} // namespace

// The bank: one list of blocks per dominator-tree level, and the highest
// level that may still hold blocks. Every list is empty between two
// computations (taking a block out of the bank drains them), so the lists
// are kept for the next computation instead of being allocated and cleared
// for each of a function's variables. The levels that have been given a
// block and not yet found empty are kept in a heap, highest on top: the
// tree can be as deep as the function is long, and stepping down through
// every empty level would cost that depth for each variable.
struct piggy {
	int32_t max;
	std::vector<basic_block_list> levels;
	std::vector<int32_t> held;      // heap of levels
	std::vector<bool> is_held;      // by level
};

// The marks of a block are its stamp's low bits when the rest of the stamp
// is this computation's base; a block with an older stamp has none. So no
// walk over all the function's blocks is needed to clear them, which a
// function of many blocks and variables would pay for once per variable.
static uint64_t idf_base;

static uint64_t marks_of(const basic_block *bb)
{
	return (bb->stamp & ~uint64_t(7)) == idf_base ? bb->stamp & 7 : 0;
}

static void set_mark(basic_block *bb, uint64_t mark)
{
	bb->stamp = idf_base | marks_of(bb) | mark;
}

static void bank_put(piggy *bank, basic_block *bb)
{
	int32_t level = bb->dom_level;
	corvel_assert(level <= bank->max, "void bank_put(struct piggy *, struct basic_block *)");
	add_ptr_list(&bank->levels[size_t(level)], bb);
	if (!bank->is_held[size_t(level)]) {
		bank->is_held[size_t(level)] = true;
		bank->held.push_back(level);
		std::push_heap(bank->held.begin(), bank->held.end());
	}
}

static basic_block *bank_take(piggy *bank)
{
	while (!bank->held.empty()) {
		int32_t level = bank->held.front();
		bank->max = level;
		basic_block *bb = pop_last(&bank->levels[size_t(level)]);
		if (bb)
			return bb;
		std::pop_heap(bank->held.begin(), bank->held.end());
		bank->held.pop_back();
		bank->is_held[size_t(level)] = false;
	}
	bank->max = -1;
	return nullptr;
}

// The function whose frontiers are prepared, if any, and for each of its
// blocks the lowest dominator-tree level that a flow edge other than a
// dominator-tree edge leads to from a block of its dominator subtree.
static entrypoint *prepared;
static std::unordered_map<const basic_block *, int32_t> reach;

// A walk from a root of level L finds only edges to blocks of level L or
// above; a dominator subtree none of whose edges leads that high holds
// nothing for it, and is passed over. Nor is it needed later: roots come in
// order of non-increasing level, and the later ones lie outside it. A
// function of many variables each defined near its start would otherwise
// walk most of the function once per variable.
void begin_dom_frontiers(entrypoint *ep)
{
	prepared = ep;
	reach.clear();
	std::vector<basic_block *> preorder;
	preorder.push_back(ep->entry_insn->bb);
	for (size_t i = 0; i < preorder.size(); i++) {
		basic_block *x = preorder[i];
		int32_t lowest = INT32_MAX;
		for (basic_block *y : x->children)
			if (y->idom != x && y->dom_level < lowest)
				lowest = y->dom_level;
		reach[x] = lowest;
		for (basic_block *z : x->dom_children)
			preorder.push_back(z);
	}
	// Children come after their parent in that order: going backwards,
	// each block is settled before it is folded into its parent.
	for (size_t i = preorder.size(); i-- > 1;) {
		basic_block *z = preorder[i];
		int32_t &up = reach[z->idom];
		up = std::min(up, reach[z]);
	}
}

void end_dom_frontiers()
{
	prepared = nullptr;
	reach.clear();
}

// The dominator tree can be as deep as the function is long, so the walk
// keeps its own stack of blocks and their next dominator-tree child.
static void idf_walk(piggy *bank, basic_block_list *result, basic_block *root, int32_t level, bool pruned)
{
	struct frame {
		basic_block *bb;
		list_cursor<basic_block> next_child;
	};
	static std::vector<frame> stack;   // reused: no allocation per walk
	stack.clear();
	auto enter = [&](basic_block *x) {
		set_mark(x, MARK_VISITED);
		for (basic_block *y : x->children) {
			if (y->idom == x || (marks_of(y) & MARK_IN_RESULT) || y->dom_level > level)
				continue;
			set_mark(y, MARK_IN_RESULT);
			add_ptr_list(result, y);
			if (!(marks_of(y) & MARK_INPUT))
				bank_put(bank, y);
		}
		stack.push_back({ x, walk(x->dom_children) });
	};
	enter(root);
	while (!stack.empty()) {
		auto &cursor = stack.back().next_child;
		if (!cursor) {
			stack.pop_back();
			continue;
		}
		basic_block *z = *cursor;
		++cursor;
		if (!(marks_of(z) & MARK_VISITED) && !(pruned && reach[z] > level))
			enter(z);   // invalidates the reference above; it is not used again
	}
}

void iterated_dom_frontier(entrypoint *ep, basic_block_list *result, basic_block_list input)
{
	static piggy bank;
	int32_t levels = ep->dom_levels > 0 ? ep->dom_levels : 1;
	if (bank.levels.size() < size_t(levels)) {
		bank.levels.resize(size_t(levels));
		bank.is_held.resize(size_t(levels));
	}
	bank.max = levels - 1;
	idf_base = (visit_stamp + 7) & ~uint64_t(7);
	visit_stamp = idf_base + 8;

	int32_t top = -1;
	for (basic_block *bb : input) {
		set_mark(bb, MARK_INPUT);
		bank_put(&bank, bb);
		if (bb->dom_level > top)
			top = bb->dom_level;
	}
	// Nothing lies above the deepest input block, nor is put there later:
	// a walk banks blocks no deeper than its root.
	bank.max = top;
	while (basic_block *r = bank_take(&bank))
		idf_walk(&bank, result, r, r->dom_level, prepared == ep);
}

void dump_idf(entrypoint *ep)
{
	domtree_build(ep);
	begin_dom_frontiers(ep);
	printf("%s's IDF:\n", show_ident(ep->name->ident));
	for (basic_block *bb : ep->blocks) {
		basic_block_list input = {};
		basic_block_list frontier = {};
		add_ptr_list(&input, bb);
		iterated_dom_frontier(ep, &frontier, input);
		printf("\t%s\t<-", bb_label_text(bb));
		for (basic_block *f : frontier)
			printf(" %s", bb_label_text(f));
		printf("\n");
		free_all(&input);
		free_all(&frontier);
	}
	end_dom_frontiers();
}
