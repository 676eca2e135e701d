// Removal of the stores that no later access can read. Walking back from
// the function's exits through blocks whose only successor is on the
// walked path, a store to the place met before any load of it is dead; for
// a place whose address escapes, the walk also stops at calls, at asms that
// touch memory and at accesses through other than a symbol.
// needs: use lists, edges; breaks: nothing (it only kills stores, and what
// they alone kept alive).
#include <algorithm>
#include <vector>

#include "ir/ir.h"

namespace {

enum dead_store_step { GO_ON, STOP };

dead_store_step dead_store_visit(pseudo_t addr, instruction *insn, int local)
{
	switch (insn->opcode) {
	case OP_CALL:
		return local ? GO_ON : STOP;
	case OP_ASM:
		// An asm that reads or writes memory may read the stores before it.
		if (!local && (insn->asm_flags & (ASM_CLOBBERS_MEMORY | ASM_MEMORY_OUTPUTS)))
			return STOP;
		return GO_ON;
	case OP_STORE:
	case OP_LOAD:
		if (insn->mem_address == addr) {
			if (insn->opcode == OP_LOAD)
				return STOP;
			// A volatile store is an effect of its own, read or not.
			if (!(insn->is_volatile & 1))
				kill_insn(insn, 1);
			return GO_ON;
		}
		if (local || insn->mem_address->type == PSEUDO_SYM)
			return GO_ON;
		return STOP;
	default:
		return GO_ON;
	}
}

// The walk through one block from its end: kills the stores through addr
// that nothing after them reads; true when the walk stops in the block.
bool walk_block_back(pseudo_t addr, basic_block *bb, int local)
{
	if (memop_index *x = block_memop_index(bb))
		return remove_dead_stores_indexed(x, addr, local);
	memop_view ops = block_memops(bb);
	for (size_t i = ops.count; i-- > 0;)
		if (ops.first[i]->bb && dead_store_visit(addr, ops.first[i], local) == STOP)
			return true;
	return false;
}

// What stops the walk for every place whose address escapes, whatever the
// place: every symbol pseudo is such a place's address or another's.
bool is_barrier(const instruction *insn)
{
	if (!insn->bb)
		return false;
	switch (insn->opcode) {
	case OP_CALL:
		return true;
	case OP_ASM:
		return insn->asm_flags & (ASM_CLOBBERS_MEMORY | ASM_MEMORY_OUTPUTS);
	case OP_LOAD:
	case OP_STORE:
		return insn->mem_address->type != PSEUDO_SYM;
	default:
		return false;
	}
}

// The blocks the walk can reach, for a run of calls that changes no edge:
// the exits, and every block whose one child is such a block. Each exit is
// the root of a tree in which a block's parent is its child in the flow
// graph, the next block on its way to the exit. The trees are laid out in
// preorder, so that a block's subtree is the run of places from its own to
// its subtree's end, and every block on the way from a block to its exit
// comes before it. The walk for one place then needs only the blocks that
// access it, rather than every block it passes: a switch of thousands of
// cases, each with its own variable, would otherwise walk every case back
// from the exit once per variable.
//
// For a place whose address escapes, each block's barriers (the
// instructions that stop every such walk) are found when first needed.
// Barriers only die during the run, so a block's are looked through once,
// and the blocks found without a live one are passed over by a union-find
// that leads from a block to the nearest block on its way to the exit that
// may still hold one.
struct exit_forest {
	entrypoint *ep;   // the function laid out, if any
	std::vector<basic_block *> blocks;   // by place
	std::vector<int32_t> up;             // the parent's place, -1 at a root
	std::vector<uint32_t> subtree_end;
	std::vector<std::pair<uint32_t, uint32_t>> places;   // (block number, place), by number
	bool barriers_found;
	std::vector<uint32_t> barriers_from;   // by place, and one more: a run of barriers
	std::vector<instruction *> barriers;
	std::vector<uint32_t> next_barrier;    // by place: the first that may still live
	std::vector<int32_t> barrier_link;     // by place: itself while it may hold a live one
};
exit_forest forest;

void lay_out_forest(entrypoint *ep)
{
	forest.ep = ep;
	forest.blocks.clear();
	forest.up.clear();
	forest.subtree_end.clear();
	forest.places.clear();
	forest.barriers_found = false;
	uint64_t stamp = ++visit_stamp;
	static std::vector<std::pair<basic_block *, int32_t>> stack;   // a block and its parent's place
	stack.clear();
	for (basic_block *bb : reverse(ep->blocks))
		if (!bb->children.head)
			stack.push_back({ bb, -1 });
	while (!stack.empty()) {
		auto [bb, up] = stack.back();
		stack.pop_back();
		if (bb->stamp == stamp)
			continue;
		bb->stamp = stamp;
		int32_t place = int32_t(forest.blocks.size());
		forest.blocks.push_back(bb);
		forest.up.push_back(up);
		forest.places.push_back({ bb->number, uint32_t(place) });
		for (basic_block *parent : bb->parents)
			if (!ptr_list_has_several(parent->children) && parent->stamp != stamp)
				stack.push_back({ parent, place });
	}
	size_t n = forest.blocks.size();
	forest.subtree_end.resize(n);
	for (size_t place = n; place-- > 0;)
		forest.subtree_end[place] = uint32_t(place);
	for (size_t place = n; place-- > 0;)
		if (forest.up[place] >= 0) {
			uint32_t &end = forest.subtree_end[size_t(forest.up[place])];
			end = std::max(end, forest.subtree_end[place]);
		}
	std::sort(forest.places.begin(), forest.places.end());
}

int32_t place_of(const basic_block *bb)
{
	auto it = std::lower_bound(forest.places.begin(), forest.places.end(), std::make_pair(bb->number, 0u));
	return it != forest.places.end() && it->first == bb->number ? int32_t(it->second) : -1;
}

void find_barriers()
{
	size_t n = forest.blocks.size();
	forest.barriers_from.clear();
	forest.barriers.clear();
	forest.barrier_link.resize(n);
	for (size_t place = 0; place < n; place++) {
		forest.barriers_from.push_back(uint32_t(forest.barriers.size()));
		for (instruction *insn : forest.blocks[place]->insns)
			if (is_barrier(insn))
				forest.barriers.push_back(insn);
		bool holds = forest.barriers.size() > forest.barriers_from.back();
		forest.barrier_link[place] = holds ? int32_t(place) : forest.up[place];
	}
	forest.barriers_from.push_back(uint32_t(forest.barriers.size()));
	forest.next_barrier.assign(forest.barriers_from.begin(), forest.barriers_from.end() - 1);
	forest.barriers_found = true;
}

// The nearest place from `place` on the way to the exit that may hold a
// live barrier, or -1; the links on the way are made to lead there.
int32_t barrier_place_from(int32_t place)
{
	int32_t found = place;
	while (found >= 0 && forest.barrier_link[size_t(found)] != found)
		found = forest.barrier_link[size_t(found)];
	while (place >= 0 && forest.barrier_link[size_t(place)] != place) {
		int32_t next = forest.barrier_link[size_t(place)];
		forest.barrier_link[size_t(place)] = found;
		place = next;
	}
	return found;
}

bool holds_live_barrier(size_t place)
{
	uint32_t &next = forest.next_barrier[place];
	while (next < forest.barriers_from[place + 1] && !is_barrier(forest.barriers[next]))
		next++;
	return next < forest.barriers_from[place + 1];
}

// Whether a live barrier lies between the block at `place` and the block
// at `until` (one on its way to the exit, or -1 for the exit itself, which
// counts), both left out.
bool barrier_between(int32_t place, int32_t until)
{
	if (!forest.barriers_found)
		find_barriers();
	for (;;) {
		int32_t at = barrier_place_from(forest.up[size_t(place)]);
		if (at < 0 || at <= until)
			return false;
		if (holds_live_barrier(size_t(at)))
			return true;
		forest.barrier_link[size_t(at)] = forest.up[size_t(at)];
	}
}

bool accesses_through(const instruction *insn, const pseudo *addr)
{
	return insn->bb && (insn->opcode == OP_LOAD || insn->opcode == OP_STORE) && insn->mem_address == addr;
}

// The walk back from the exits, over the blocks that access addr only. In
// forest order every block on a block's way to its exit that accesses addr
// is done before it; the walk reaches the block when the nearest of them
// let the walk through, and, for a place whose address escapes, no block
// between the two holds a live barrier. What one block's kills bring down
// with them were definitions above it, on the way from the entry, which
// come later in forest order as they do in the walk.
void remove_dead_stores_in_forest(pseudo_t addr, int local)
{
	static std::vector<uint32_t> accessing;
	accessing.clear();
	for (pseudo_user *pu : addr->users)
		if (accesses_through(pu->insn, addr))
			if (int32_t place = place_of(pu->insn->bb); place >= 0)
				accessing.push_back(uint32_t(place));
	std::sort(accessing.begin(), accessing.end());
	accessing.erase(std::unique(accessing.begin(), accessing.end()), accessing.end());
	struct on_the_way {
		uint32_t place;
		bool passed;   // the walk went through the block
	};
	static std::vector<on_the_way> way;
	way.clear();
	for (uint32_t place : accessing) {
		while (!way.empty() && forest.subtree_end[way.back().place] < place)
			way.pop_back();
		int32_t nearest = way.empty() ? -1 : int32_t(way.back().place);
		bool reached = way.empty() || way.back().passed;
		if (reached && !local)
			reached = !barrier_between(int32_t(place), nearest);
		bool passed = reached && !walk_block_back(addr, forest.blocks[place], local);
		way.push_back({ place, passed });
	}
}

} // namespace

void remove_dead_stores_in_bb(pseudo_t addr, uint64_t stamp, basic_block *bb, int local)
{
	static std::vector<basic_block *> stack;
	stack.clear();
	stack.push_back(bb);
	while (!stack.empty()) {
		basic_block *b = stack.back();
		stack.pop_back();
		if (b->stamp == stamp)
			continue;
		b->stamp = stamp;
		if (walk_block_back(addr, b, local))
			continue;
		for (basic_block *parent : reverse(b->parents))
			if (!ptr_list_has_several(parent->children) && parent->stamp != stamp)
				stack.push_back(parent);
	}
}

void begin_dead_store_removal(entrypoint *ep)
{
	lay_out_forest(ep);
}

void end_dead_store_removal()
{
	forest.ep = nullptr;
}

void remove_dead_stores(entrypoint *ep, pseudo_t addr, int local)
{
	if (!addr->users.head)
		return;
	if (!ptr_list_has_several(addr->users) && local) {
		instruction *user = first_entry(addr->users)->insn;
		if (user->opcode == OP_STORE && !(user->is_volatile & 1))
			kill_insn(user, 1);
		return;
	}
	if (forest.ep == ep) {
		remove_dead_stores_in_forest(addr, local);
		return;
	}
	uint64_t stamp = ++visit_stamp;
	for (basic_block *bb : ep->blocks)
		if (!bb->children.head)
			remove_dead_stores_in_bb(addr, stamp, bb, local);
}
