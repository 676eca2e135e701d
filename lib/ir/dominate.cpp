// Reverse postorder and the dominator tree (the iterative two-finger method
// over postorder numbers).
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

// The dominator found so far of the block with this postorder number; a
// parent the walk did not reach this time (a stale number) has none.
basic_block *known_dominator(basic_block **doms, uint32_t size, uint64_t stamp, const basic_block *bb)
{
	if (bb->stamp != stamp || bb->postorder_nr >= size)
		return nullptr;
	return doms[bb->postorder_nr];
}

basic_block *intersect(basic_block **doms, basic_block *f1, basic_block *f2)
{
	while (f1->postorder_nr != f2->postorder_nr) {
		while (f1->postorder_nr < f2->postorder_nr)
			f1 = doms[f1->postorder_nr];
		while (f2->postorder_nr < f1->postorder_nr)
			f2 = doms[f2->postorder_nr];
	}
	return f1;
}

} // namespace

void domtree_build(entrypoint *ep)
{
	basic_block *entry = ep->entry_insn->bb;
	uint32_t size = compute_reverse_postorder(ep);
	uint64_t stamp = visit_stamp;
	basic_block **doms = static_cast<basic_block **>(calloc(size, sizeof *doms));
	if (!doms)
		die("out of memory");
	corvel_assert(entry->postorder_nr == size-1, "void domtree_build(struct entrypoint *)");
	doms[size - 1] = entry;

	for (bool changed = true; changed;) {
		changed = false;
		for (basic_block *bb : ep->blocks) {
			if (bb == entry)
				continue;
			basic_block *new_idom = nullptr;
			for (basic_block *parent : bb->parents) {
				if (!known_dominator(doms, size, stamp, parent))
					continue;
				new_idom = new_idom ? intersect(doms, parent, new_idom) : parent;
			}
			corvel_assert(new_idom, "void domtree_build(struct entrypoint *)");
			if (doms[bb->postorder_nr] != new_idom) {
				doms[bb->postorder_nr] = new_idom;
				changed = true;
			}
		}
	}

	for (basic_block *bb : ep->blocks)
		free_all(&bb->dom_children);
	for (basic_block *bb : ep->blocks) {
		if (bb == entry)
			continue;
		bb->idom = doms[bb->postorder_nr];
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
	free(doms);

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
