// Iterated dominance frontiers, found by walking the dominator tree and the
// flow edges that leave it, with a bank of work lists by tree level.
// needs: a current dominator tree.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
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

// Blocks with the same children, numbered. The indirect jumps of a
// function all lead to every label whose address is taken, and a frontier
// that meets hundreds of them would take their edges once for each. A walk
// takes the edges of x that lead to its root's level or above, and the
// levels of the roots only go down (a walk banks no block deeper than its
// root); so once one block of a class had its edges taken, every block of
// the class leads only to blocks the result holds or to deeper ones: the
// class is passed over for the rest of the computation. (An edge of the
// dominator tree leads one level below its block, which lies at the root's
// level or below: it is never taken either.)
struct edge_classes {
	entrypoint *ep;                  // the function classified, if any
	std::vector<int32_t> of_block;   // by the block's place: its class, or -1
	std::vector<uint64_t> taken;     // by class: the computation that took it
};
// No computation's base: bases are multiples of 8.
enum : uint64_t { NOT_TAKEN = 1 };
static edge_classes classes;

// Blocks with fewer children cost no more to look at than to classify.
enum : int { MIN_CLASSIFIED_CHILDREN = 3 };

static bool is_laid_out(const basic_block *bb);

// False when a block of x's class had its edges taken in this computation;
// otherwise notes that x's are.
static bool first_of_class(const basic_block *x)
{
	if (!classes.ep || !is_laid_out(x) || x->dom_preorder >= classes.of_block.size())
		return true;
	int32_t c = classes.of_block[x->dom_preorder];
	if (c < 0)
		return true;
	if (classes.taken[size_t(c)] == idf_base)
		return false;
	classes.taken[size_t(c)] = idf_base;
	return true;
}

// The flow edges of x other than dominator-tree edges that lead to a block
// of the root's level or above: each block met for the first time joins
// the result and, unless it is an input block, the bank.
static void take_edges(piggy *bank, basic_block_list *result, basic_block *x, int32_t level)
{
	if (!first_of_class(x))
		return;
	for (basic_block *y : x->children) {
		if (y->idom == x || (marks_of(y) & MARK_IN_RESULT) || y->dom_level > level)
			continue;
		set_mark(y, MARK_IN_RESULT);
		add_ptr_list(result, y);
		if (!(marks_of(y) & MARK_INPUT))
			bank_put(bank, y);
	}
}

// The dominator tree can be as deep as the function is long, so the walk
// keeps its own stack of blocks and their next dominator-tree child.
static void idf_walk(piggy *bank, basic_block_list *result, basic_block *root, int32_t level)
{
	struct frame {
		basic_block *bb;
		list_cursor<basic_block> next_child;
	};
	static std::vector<frame> stack;   // reused: no allocation per walk
	stack.clear();
	auto enter = [&](basic_block *x) {
		set_mark(x, MARK_VISITED);
		take_edges(bank, result, x, level);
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
		if (!(marks_of(z) & MARK_VISITED))
			enter(z);   // invalidates the reference above; it is not used again
	}
}

// A walk from a root of level L finds only the edges that lead to level L
// or above, in the order of the dominator tree's preorder: with the blocks
// laid out in that order and a tree of minima over the lowest level each
// block's edges lead to, it goes from one such block straight to the next.
// A subtree already walked from an earlier root is passed over as a whole,
// as the marks of the plain walk do: roots come deepest first, so what it
// holds at level L or above is in the result already. A function of many
// variables each defined near its start would otherwise walk most of the
// function once per variable, and one whose variables are set inside a
// long loop down to the loop's end.
struct frontier_layout {
	entrypoint *ep;   // the function laid out, if any
	std::vector<basic_block *> preorder;
	// The last place of each block's subtree, by the block's place (which
	// the block keeps in dom_preorder).
	std::vector<int32_t> subtree_end;
	size_t leaves;                 // a power of two, at least the block count
	std::vector<int32_t> lowest;   // the tree of minima; node 1 is its root
	// The subtrees walked in this computation, by first place.
	std::map<int32_t, int32_t> walked;
};
static frontier_layout layout;

// Sorts the laid-out blocks of many children by the set of their children
// and numbers each run of equal sets. The sets are compared by a hash first,
// so that only equal ones (in all likelihood) are compared whole.
static void classify_edges(entrypoint *ep)
{
	struct child_set {
		uint64_t hash;
		uint32_t place;   // the block's
		uint32_t first;   // its children's numbers are numbers[first, end)
		uint32_t end;
	};
	static std::vector<uint32_t> numbers;
	static std::vector<child_set> sets;
	numbers.clear();
	sets.clear();
	for (size_t i = 0; i < layout.preorder.size(); i++) {
		basic_block *x = layout.preorder[i];
		if (ptr_list_size(x->children) < MIN_CLASSIFIED_CHILDREN)
			continue;
		uint32_t first = uint32_t(numbers.size());
		for (basic_block *y : x->children)
			numbers.push_back(y->number);
		std::sort(numbers.begin() + first, numbers.end());
		numbers.erase(std::unique(numbers.begin() + first, numbers.end()), numbers.end());
		uint64_t hash = 0xcbf29ce484222325ull;
		for (size_t j = first; j < numbers.size(); j++)
			hash = (hash ^ numbers[j]) * 0x100000001b3ull;
		sets.push_back({ hash, uint32_t(i), first, uint32_t(numbers.size()) });
	}
	auto same_children = [](const child_set &a, const child_set &b) {
		return a.hash == b.hash && a.end - a.first == b.end - b.first &&
		       std::equal(numbers.begin() + a.first, numbers.begin() + a.end, numbers.begin() + b.first);
	};
	std::sort(sets.begin(), sets.end(), [](const child_set &a, const child_set &b) {
		if (a.hash != b.hash)
			return a.hash < b.hash;
		if (a.end - a.first != b.end - b.first)
			return a.end - a.first < b.end - b.first;
		auto at = numbers.begin();
		return std::lexicographical_compare(at + a.first, at + a.end, at + b.first, at + b.end);
	});
	classes.ep = ep;
	classes.of_block.assign(layout.preorder.size(), -1);
	classes.taken.clear();
	for (size_t i = 0; i < sets.size(); i++) {
		if (!i || !same_children(sets[i - 1], sets[i]))
			classes.taken.push_back(NOT_TAKEN);
		classes.of_block[sets[i].place] = int32_t(classes.taken.size() - 1);
	}
}

void begin_dom_frontiers(entrypoint *ep)
{
	layout.ep = ep;
	layout.preorder.clear();
	layout.subtree_end.clear();
	struct frame {
		basic_block *bb;
		list_cursor<basic_block> next_child;
	};
	static std::vector<frame> stack;   // reused: no allocation per function
	stack.clear();
	auto enter = [&](basic_block *bb) {
		bb->dom_preorder = uint32_t(layout.preorder.size());
		layout.preorder.push_back(bb);
		layout.subtree_end.push_back(0);
		stack.push_back({ bb, walk(bb->dom_children) });
	};
	enter(ep->entry_insn->bb);
	while (!stack.empty()) {
		auto &cursor = stack.back().next_child;
		if (!cursor) {
			layout.subtree_end[stack.back().bb->dom_preorder] = int32_t(layout.preorder.size()) - 1;
			stack.pop_back();
			continue;
		}
		basic_block *z = *cursor;
		++cursor;
		enter(z);   // invalidates the reference above; it is not used again
	}
	size_t n = layout.preorder.size();
	for (layout.leaves = 1; layout.leaves < n;)
		layout.leaves *= 2;
	layout.lowest.assign(2 * layout.leaves, INT32_MAX);
	for (size_t i = 0; i < n; i++) {
		basic_block *x = layout.preorder[i];
		int32_t &low = layout.lowest[layout.leaves + i];
		for (basic_block *y : x->children)
			if (y->idom != x)
				low = std::min(low, y->dom_level);
	}
	for (size_t node = layout.leaves; node-- > 1;)
		layout.lowest[node] = std::min(layout.lowest[2 * node], layout.lowest[2 * node + 1]);
	classify_edges(ep);
}

// A block keeps its place in a field that holds other numbers outside the
// layout, so the place is trusted only when it leads back to the block.
static bool is_laid_out(const basic_block *bb)
{
	return bb->dom_preorder < layout.preorder.size() && layout.preorder[bb->dom_preorder] == bb;
}

bool dom_subtree_places(const basic_block *bb, uint32_t *first, uint32_t *last)
{
	if (!is_laid_out(bb))
		return false;
	*first = bb->dom_preorder;
	*last = uint32_t(layout.subtree_end[bb->dom_preorder]);
	return true;
}

void end_dom_frontiers()
{
	classes.ep = nullptr;
	classes.of_block.clear();
	classes.taken.clear();
	layout.ep = nullptr;
	layout.preorder.clear();
	layout.subtree_end.clear();
	layout.lowest.clear();
}

// The first place from `from` on whose block has an edge to level `level`
// or above, or -1; node covers the places lo .. hi. The depth is that of
// the tree of minima, a few dozen at most.
static int32_t first_reaching(size_t node, size_t lo, size_t hi, size_t from, int32_t level)
{
	if (hi < from || layout.lowest[node] > level)
		return -1;
	if (lo == hi)
		return int32_t(lo);
	size_t mid = lo + (hi - lo) / 2;
	int32_t found = first_reaching(2 * node, lo, mid, from, level);
	return found >= 0 ? found : first_reaching(2 * node + 1, mid + 1, hi, from, level);
}

static void idf_jump(piggy *bank, basic_block_list *result, basic_block *root, int32_t level)
{
	int32_t first = int32_t(root->dom_preorder), last = layout.subtree_end[root->dom_preorder];
	for (int32_t at = first; at <= last;) {
		int32_t hit = first_reaching(1, 0, layout.leaves - 1, size_t(at), level);
		if (hit < 0 || hit > last)
			break;
		auto after = layout.walked.upper_bound(hit);
		if (after != layout.walked.begin() && std::prev(after)->second >= hit) {
			at = std::prev(after)->second + 1;
			continue;
		}
		take_edges(bank, result, layout.preorder[size_t(hit)], level);
		at = hit + 1;
	}
	auto inside = layout.walked.lower_bound(first);
	while (inside != layout.walked.end() && inside->first <= last)
		inside = layout.walked.erase(inside);
	layout.walked[first] = last;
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
	// Only blocks reached from the entry are laid out.
	bool laid_out = layout.ep == ep;
	for (basic_block *bb : input)
		laid_out = laid_out && is_laid_out(bb);
	layout.walked.clear();
	while (basic_block *r = bank_take(&bank)) {
		if (laid_out)
			idf_jump(&bank, result, r, r->dom_level);
		else
			idf_walk(&bank, result, r, r->dom_level);
	}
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
