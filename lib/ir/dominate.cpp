// Reverse postorder and the dominator tree (semidominators and nearest
// common ancestors).
// needs: edges consistent in parents/children; breaks: nothing, but
// reorders ep->blocks and drops the unreachable ones from it.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ir/ir.h"

namespace {

struct postorder_walk {
	basic_block_list finished;
	uint64_t stamp;
	uint32_t next;
};

// One block being visited and the child to look at next, counted from the
// end of its children list.
struct visit_frame {
	basic_block *bb;
	list_cursor<basic_block, true> child;
};

} // namespace

// Flow graphs of generated code can be deeper than the machine stack, so
// the depth-first walk keeps its own stack; the order is that of the plain
// recursion: children last to first, a block finished after all of them.
static void postorder_visit(basic_block *bb, postorder_walk *walk)
{
	if (bb->stamp == walk->stamp)
		return;
	bb->stamp = walk->stamp;
	std::vector<visit_frame> stack;
	stack.push_back({ bb, reverse_walk(bb->children) });
	while (!stack.empty()) {
		visit_frame &top = stack.back();
		if (top.child) {
			basic_block *child = *top.child;
			++top.child;
			if (child->stamp != walk->stamp) {
				child->stamp = walk->stamp;
				stack.push_back({ child, reverse_walk(child->children) });
			}
			continue;
		}
		top.bb->postorder_nr = walk->next++;
		add_ptr_list(&walk->finished, top.bb);
		stack.pop_back();
	}
}

uint32_t compute_reverse_postorder(entrypoint *ep)
{
	postorder_walk walk = {};
	walk.stamp = ++visit_stamp;
	postorder_visit(ep->entry_insn->bb, &walk);
	free_all(&ep->blocks);
	for (basic_block *bb : reverse(walk.finished))
		add_ptr_list(&ep->blocks, bb);
	free_all(&walk.finished);
	if (debug_postorder) {
		printf("%s's reverse postorder:\n", show_ident(ep->name->ident));
		for (basic_block *bb : ep->blocks)
			printf("\t.L%u: %u\n", bb->number, bb->postorder_nr);
	}
	return walk.next;
}

namespace {

enum : uint32_t { NO_VERTEX = UINT32_MAX };

// The dominator computation over the blocks the last reverse postorder
// reached, numbered in a depth-first preorder from the entry (vertex 0).
struct dominator_graph {
	std::vector<basic_block *> block;   // by preorder number
	std::vector<uint32_t> number;       // preorder number by postorder number
	std::vector<uint32_t> parent;       // in the depth-first tree
	std::vector<uint32_t> semi;         // semidominator
	std::vector<uint32_t> label;        // least semidominator on the path compressed into ancestor
	std::vector<uint32_t> ancestor;     // of the forest the evaluation links
	std::vector<uint32_t> idom;
	std::vector<uint32_t> path;         // scratch of compress
	uint64_t stamp;
};

// A parent the last reverse postorder did not reach (a stale edge) is no
// vertex.
uint32_t vertex_of(const dominator_graph &g, const basic_block *bb)
{
	if (bb->stamp != g.stamp || bb->postorder_nr >= g.number.size())
		return NO_VERTEX;
	return g.number[bb->postorder_nr];
}

void number_in_preorder(dominator_graph *g, basic_block *entry, uint32_t size)
{
	g->number.assign(size, NO_VERTEX);
	g->block.reserve(size);
	g->parent.reserve(size);
	struct frame {
		basic_block *bb;
		list_cursor<basic_block> next_child;
	};
	std::vector<frame> stack;
	auto visit = [&](basic_block *bb, uint32_t parent) {
		g->number[bb->postorder_nr] = uint32_t(g->block.size());
		g->block.push_back(bb);
		g->parent.push_back(parent);
		stack.push_back({ bb, walk(bb->children) });
	};
	visit(entry, NO_VERTEX);
	while (!stack.empty()) {
		frame &top = stack.back();
		if (!top.next_child) {
			stack.pop_back();
			continue;
		}
		basic_block *child = *top.next_child;
		++top.next_child;
		if (g->number[child->postorder_nr] == NO_VERTEX)
			visit(child, g->number[top.bb->postorder_nr]);
	}
}

// Path compression of the evaluation forest, with a list of its own in
// place of recursion: the forest is as deep as the function is long.
void compress(dominator_graph *g, uint32_t v)
{
	std::vector<uint32_t> &path = g->path;
	path.clear();
	for (uint32_t u = v; g->ancestor[g->ancestor[u]] != NO_VERTEX; u = g->ancestor[u])
		path.push_back(u);
	for (auto it = path.rbegin(); it != path.rend(); ++it) {
		uint32_t u = *it, a = g->ancestor[u];
		if (g->semi[g->label[a]] < g->semi[g->label[u]])
			g->label[u] = g->label[a];
		g->ancestor[u] = g->ancestor[a];
	}
}

uint32_t eval(dominator_graph *g, uint32_t v)
{
	if (g->ancestor[v] == NO_VERTEX)
		return v;
	compress(g, v);
	return g->label[v];
}

// Semidominators as Lengauer and Tarjan find them, then each immediate
// dominator as the nearest common ancestor of the block's depth-first
// parent and its semidominator (the SNCA method). A join of many arms costs
// one walk up the tree, where the iterative two-finger method walks up
// once per arm and goes quadratic on the else-if chains and || chains of
// generated code.
void find_dominators(dominator_graph *g)
{
	uint32_t n = uint32_t(g->block.size());
	g->semi.resize(n);
	g->label.resize(n);
	g->ancestor.assign(n, NO_VERTEX);
	for (uint32_t v = 0; v < n; v++)
		g->semi[v] = g->label[v] = v;
	for (uint32_t w = n - 1; w > 0; w--) {
		for (basic_block *pred : g->block[w]->parents) {
			uint32_t v = vertex_of(*g, pred);
			if (v == NO_VERTEX)
				continue;
			uint32_t u = eval(g, v);
			if (g->semi[u] < g->semi[w])
				g->semi[w] = g->semi[u];
		}
		g->ancestor[w] = g->parent[w];
	}
	g->idom.assign(n, 0);
	for (uint32_t w = 1; w < n; w++) {
		uint32_t x = g->parent[w];
		while (x > g->semi[w])
			x = g->idom[x];
		g->idom[w] = x;
	}
}

} // namespace

void domtree_build(entrypoint *ep)
{
	basic_block *entry = ep->entry_insn->bb;
	uint32_t size = compute_reverse_postorder(ep);
	dominator_graph g;
	g.stamp = visit_stamp;
	number_in_preorder(&g, entry, size);
	corvel_assert(g.block.size() == size, "void domtree_build(struct entrypoint *)");
	find_dominators(&g);

	for (basic_block *bb : ep->blocks)
		free_all(&bb->dom_children);
	for (basic_block *bb : ep->blocks) {
		if (bb == entry)
			continue;
		bb->idom = g.block[g.idom[g.number[bb->postorder_nr]]];
		add_ptr_list(&bb->idom->dom_children, bb);
	}
	entry->idom = nullptr;

	int32_t max_level = 0;
	for (basic_block *bb : ep->blocks) {
		bb->dom_level = bb->idom ? bb->idom->dom_level + 1 : 0;
		if (bb->dom_level > max_level)
			max_level = bb->dom_level;
	}
	ep->dom_levels = max_level + 1;

	if (debug_domtree) {
		printf("%s's idoms:\n", show_ident(ep->name->ident));
		for (basic_block *bb : ep->blocks)
			if (bb != entry)
				printf("\t%s\t<- %s\n", bb_label_text(bb), bb_label_text(bb->idom));
	}
}

int bb_dominates(const basic_block *a, const basic_block *b)
{
	if (a == b)
		return 1;
	if (b->idom == a)
		return 1;
	if (a->idom == b)
		return 0;
	if (a->dom_level >= b->dom_level)
		return 0;
	for (const basic_block *up = b->idom; up; up = up->idom)
		if (up == a)
			return 1;
	return 0;
}
