// Editing the flow graph while keeping edges, phi sources and users
// consistent, and the cleanup passes built on it: dropping unreachable
// blocks, the first cleanup after linearization, merging trivial blocks, and
// the consistency check of the graph.
// breaks: dominator tree and postorder numbers (the driver rebuilds them).
#include <algorithm>
#include <cstdint>
#include <vector>

#include "ir/ir.h"
#include "key_set.h"

namespace {

// Removes one occurrence of a block from a block list.
void remove_one(basic_block_list *l, basic_block *bb)
{
	delete_ptr_list_entry(l, bb, 1);
}

// The first live instruction that is neither an inlined-call marker nor a nop.
instruction *first_real_insn(const basic_block *bb)
{
	for (instruction *insn : bb->insns) {
		if (!insn->bb)
			continue;
		if (insn->opcode == OP_CALL_INLINED || insn->opcode == OP_NOP)
			continue;
		return insn;
	}
	return nullptr;
}

bool has_tracked_target_defined_by(const instruction *insn)
{
	pseudo_t t = insn->target;
	if (!has_target(insn) || !has_use_list(t))
		return false;
	if (t->type != PSEUDO_REG && t->type != PSEUDO_PHI && t->type != PSEUDO_ARG)
		return false;
	return t->def == insn;
}

} // namespace

// Phis usually lead their block, but a load that memory-operation
// simplification turned into a phi sits where the load was: every phi of
// the block is looked at. Such a phi keeps its sources: one in the parent
// may also stand for a longer way from the parent to the phi, and where it
// does not, it is never the last one executed on a way to the phi.
int remove_phisources(basic_block *parent, basic_block *bb)
{
	int removed = 0;
	for (instruction *insn : bb->insns) {
		if (!insn->bb || insn->opcode != OP_PHI || (insn->phi_used & PHI_FROM_LOAD))
			continue;
		for (auto it = walk(insn->phi_list); it; ++it) {
			pseudo_t p = *it;
			if (p == void_pseudo)
				continue;
			instruction *phisrc = p->def;
			corvel_assert(phisrc->phi_node == insn, "int remove_phisources(struct basic_block *, struct basic_block *)");
			if (phisrc->bb != parent)
				continue;
			*it.slot() = void_pseudo;
			release_use(&phisrc->phi_src);
			phisrc->bb = nullptr;
			removed = 1;
		}
	}
	return removed;
}

namespace {

// The first slot of the phi's list that holds p. The slots that hold a
// phi source's pseudo are its uses, which are few, where the list of a phi
// in a block that many indirect jumps reach holds a source of each.
pseudo_t *phi_slot_holding(instruction *phi, pseudo_t p)
{
	pseudo_t *slot = nullptr;
	int found = 0;
	for (pseudo_user *pu : p->users) {
		if (pu->insn == phi && *pu->userp == p) {
			slot = pu->userp;
			found++;
		}
	}
	if (found == 1)
		return slot;
	// Several, or a slot whose use was not recorded: the list says which
	// comes first.
	for (auto it = walk(phi->phi_list); it; ++it)
		if (*it == p)
			return it.slot();
	return nullptr;
}

// remove_phisources for every block that carries the stamp, found from
// parent's instructions: a block that hundreds of indirect jumps reach holds
// a phi for each variable, and is not walked once per jump.
void remove_phisources_to_stamped(basic_block *parent, uint64_t stamp)
{
	for (instruction *phisrc : parent->insns) {
		if (phisrc->bb != parent || phisrc->opcode != OP_PHISOURCE)
			continue;
		instruction *phi = phisrc->phi_node;
		if (!phi || !phi->bb || phi->opcode != OP_PHI || (phi->phi_used & PHI_FROM_LOAD) ||
		    phi->bb->stamp != stamp)
			continue;
		pseudo_t *slot = phi_slot_holding(phi, phisrc->target);
		if (!slot)
			continue;
		*slot = void_pseudo;
		release_use(&phisrc->phi_src);
		phisrc->bb = nullptr;
	}
}

} // namespace

void drop_jump_edges(basic_block *bb, multijmp_list jumps, basic_block *kept)
{
	static const char prototype[] =
		"void drop_jump_edges(struct basic_block *, struct multijmp_list *, struct basic_block *)";
	// How many of bb's children each dropped target stands for, by block
	// number (plus one: a key is never 0).
	static key_index dropped;
	dropped.clear();
	uint64_t stamp = ++visit_stamp;
	int edges = 0;
	for (multijmp *jmp : jumps) {
		basic_block *other = jmp->target_block;
		if (!other || other == kept)
			continue;
		other->stamp = stamp;
		uint64_t key = uint64_t(other->number) + 1;
		uint32_t *count = dropped.lookup(key);
		dropped.insert(key, count ? *count + 1 : 1);
		edges++;
		// The jumps are simplified in the order their edges were made, so
		// bb sits near one end of the list.
		int missing = delete_entries_from_ends(&other->parents, bb, 1);
		corvel_assert(missing == 0, prototype);
	}
	remove_phisources_to_stamped(bb, stamp);
	for (auto it = walk(bb->children); it; ++it) {
		uint32_t *count = dropped.lookup(uint64_t((*it)->number) + 1);
		if (!count || !*count)
			continue;
		--*count;
		it.remove();
		edges--;
	}
	compact(&bb->children);
	corvel_assert(edges == 0, prototype);
}

namespace {

// A conditional branch whose two arms lead to the same block gave that
// block's phis a source from bb for each arm; the plain branch it becomes
// keeps one edge, so each phi keeps one of them. Both carry the value that
// leaves bb (a phi cannot tell two edges of one block apart), so the first
// stays; a second of another value, which nothing makes, would be kept.
int drop_second_phisource(basic_block *bb, basic_block *target)
{
	int removed = 0;
	for (instruction *insn : target->insns) {
		if (!insn->bb || insn->opcode != OP_PHI)
			continue;
		instruction *kept = nullptr;
		for (auto it = walk(insn->phi_list); it; ++it) {
			pseudo_t p = *it;
			if (p == void_pseudo || !p->def || p->def->bb != bb)
				continue;
			instruction *phisrc = p->def;
			if (!kept) {
				kept = phisrc;
				continue;
			}
			if (phisrc->phi_src != kept->phi_src)
				continue;
			*it.slot() = void_pseudo;
			release_use(&phisrc->phi_src);
			phisrc->bb = nullptr;
			removed = 1;
			break;
		}
	}
	return removed;
}

// Each edge is in both lists, as often in one as in the other. So bb
// leaves the back list of each block of `edges` as often as that block is
// in `edges`, and only that often: the lists are not searched to their
// end. The block after a switch of thousands of cases has as many parents,
// and the blocks killed as a stack of case labels is cleaned up were added
// to it last, so each is found from the end at once.
void unlink_edges(basic_block_list edges, basic_block *bb, basic_block_list basic_block::*back)
{
	static std::vector<basic_block *> others;
	others.clear();
	for (basic_block *other : edges)
		others.push_back(other);
	// Each block's back list is its own: the order among blocks is free.
	std::sort(others.begin(), others.end(),
	          [](const basic_block *a, const basic_block *b) { return a->number < b->number; });
	for (size_t i = 0; i < others.size();) {
		size_t j = i;
		while (j < others.size() && others[j] == others[i])
			j++;
		delete_last_entries(&(others[i]->*back), bb, int(j - i));
		i = j;
	}
}

} // namespace

void kill_basic_block(basic_block *bb)
{
	for (instruction *insn : bb->insns) {
		if (!insn->bb)
			continue;
		kill_insn(insn, 1);
		if (has_tracked_target_defined_by(insn))
			convert_instruction_target(insn, void_pseudo);
	}
	free_all(&bb->insns);
	unlink_edges(bb->children, bb, &basic_block::parents);
	unlink_edges(bb->parents, bb, &basic_block::children);
	free_all(&bb->children);
	free_all(&bb->parents);
}

// Marks every block reachable from bb with the stamp; an explicit stack,
// since chains of blocks can be as long as input makes them.
void mark_reachable_bbs(basic_block *bb, uint64_t stamp)
{
	std::vector<basic_block *> stack;
	stack.push_back(bb);
	while (!stack.empty()) {
		basic_block *b = stack.back();
		stack.pop_back();
		if (b->stamp == stamp)
			continue;
		b->stamp = stamp;
		// Pushed last to first so that children are entered in list order.
		for (basic_block *child : reverse(b->children))
			if (child->stamp != stamp)
				stack.push_back(child);
	}
}

void drop_unreachable_bbs(entrypoint *ep)
{
	uint64_t stamp = ++visit_stamp;
	mark_reachable_bbs(ep->entry_insn->bb, stamp);
	for (auto it = walk(ep->blocks); it; ++it) {
		basic_block *bb = *it;
		if (bb->stamp == stamp)
			continue;
		kill_basic_block(bb);
		bb->owner = nullptr;
		it.remove();
	}
	compact(&ep->blocks);
}

namespace {

// An assertion that prints the given text for the failing condition.
#define flow_check(ok, prototype, text) ((ok) ? (void)0 : assertion_failed(__FILE__, __LINE__, prototype, text))

// The edges as the parents lists and as the children lists of the listed
// blocks give them, keyed by the two blocks' numbers (unique over the run):
// a switch of thousands of cases has as many children, and the block after
// it as many parents, so the lists themselves are not searched once per
// edge. A block that is no longer listed has its own list searched.
key_set edges_by_parents, edges_by_children, listed_blocks;

uint64_t edge_key(const basic_block *from, const basic_block *to)
{
	return (uint64_t(from->number) << 32) | to->number;
}

void vrfy_bb_in_list(bool found)
{
	flow_check(found, "void vrfy_bb_in_list(struct basic_block *, struct basic_block_list *)", "no_bb_in_list");
}

// from lists to among its children.
void vrfy_child(const basic_block *from, const basic_block *to)
{
	if (!from || !to)
		return vrfy_bb_in_list(false);
	if (listed_blocks.contains(from->number))
		return vrfy_bb_in_list(edges_by_children.contains(edge_key(from, to)));
	vrfy_bb_in_list(ptr_list_contains(from->children, to));
}

// to lists from among its parents.
void vrfy_parent(const basic_block *from, const basic_block *to)
{
	if (!from || !to)
		return vrfy_bb_in_list(false);
	if (listed_blocks.contains(to->number))
		return vrfy_bb_in_list(edges_by_parents.contains(edge_key(from, to)));
	vrfy_bb_in_list(ptr_list_contains(to->parents, from));
}

void vrfy_children(basic_block *bb)
{
	instruction *last = last_instruction(bb->insns);
	if (!last) {
		flow_check(!bb->children.head, "void vrfy_children(struct basic_block *)", "!bb->children");
		return;
	}
	switch (last->opcode) {
	case OP_BR:
		vrfy_child(bb, last->bb_true);
		break;
	case OP_CBR:
		if (last->bb_false)
			vrfy_child(bb, last->bb_false);
		vrfy_child(bb, last->bb_true);
		break;
	case OP_SWITCH:
	case OP_JMP_INDIRECT:
		for (multijmp *jmp : last->jump_list)
			if (jmp->target_block)
				vrfy_child(bb, jmp->target_block);
		break;
	default:
		break;
	}
}

} // namespace

void vrfy_flow(entrypoint *ep)
{
	edges_by_parents.clear();
	edges_by_children.clear();
	listed_blocks.clear();
	for (basic_block *bb : ep->blocks) {
		listed_blocks.insert(bb->number);
		for (basic_block *child : bb->children)
			edges_by_children.insert(edge_key(bb, child));
		for (basic_block *parent : bb->parents)
			edges_by_parents.insert(edge_key(parent, bb));
	}
	basic_block *entry = ep->entry_insn->bb;
	for (basic_block *bb : ep->blocks) {
		if (bb == entry)
			entry = nullptr;
		vrfy_children(bb);
		// Each child lists bb among its parents, each parent lists bb
		// among its children.
		for (basic_block *child : bb->children)
			vrfy_parent(bb, child);
		for (basic_block *parent : bb->parents)
			vrfy_child(parent, bb);
	}
	corvel_assert(!entry, "void vrfy_flow(struct entrypoint *)");
}

int make_unconditional_branch(instruction *insn, basic_block *target)
{
	basic_block *bb = insn->bb;
	int flags = RERUN_SIMPLIFY;
	if (insn->opcode == OP_CBR) {
		basic_block *other = insn->bb_true == target ? insn->bb_false : insn->bb_true;
		// A branch whose two arms are the same block keeps feeding it.
		if (other != target)
			flags |= remove_phisources(bb, other);
		else
			flags |= drop_second_phisource(bb, target);
	} else if (insn->opcode == OP_SWITCH) {
		bool kept = false;
		for (multijmp *jmp : insn->jump_list) {
			if (!kept && jmp->target_block == target) {
				kept = true;
				continue;
			}
			if (jmp->target_block != target)
				flags |= remove_phisources(bb, jmp->target_block);
		}
	}
	release_use_and_kill(&insn->cond);
	insn->opcode = OP_BR;
	insn->bb_true = target;
	insn->bb_false = nullptr;
	insn->cond = nullptr;
	insn->size = 0;

	bool kept = false;
	for (auto it = walk(bb->children); it; ++it) {
		basic_block *child = *it;
		if (child == target && !kept) {
			kept = true;
			continue;
		}
		it.remove();
		remove_one(&child->parents, bb);
		flags |= RERUN_CFG;
	}
	compact(&bb->children);
	rerun_flags |= uint32_t(flags);
	return flags;
}

namespace {

// A place in a list: where the last search found its entry.
struct list_spot {
	ptr_list *node;
	int index;
};

// Visits the entries of l that match, starting at the spot and widening to
// both sides, until `count` were visited or the list is done, and leaves
// the spot at the last one visited. Which entries are visited does not
// depend on the spot, only how far the search goes: when a stack of case
// labels is cleaned up, the switch's entry for the next label sits beside
// the one for the last.
template <class T, class Match, class Visit>
int visit_near(list<T> l, list_spot *spot, int count, Match match, Visit visit)
{
	list_cursor<T> forward = spot->node ? list_cursor<T>{ l.head, spot->node, spot->index }
	                                    : list_cursor<T>::start(l.head);
	list_cursor<T, true> backward = { l.head, forward.node, forward.index };
	if (backward)
		backward.advance();
	int visited = 0;
	auto look = [&](auto &cursor) {
		if (match(*cursor)) {
			visit(cursor.slot());
			*spot = { cursor.node, cursor.index };
			visited++;
		}
		++cursor;
	};
	while (visited < count && (forward || backward)) {
		if (forward)
			look(forward);
		if (visited < count && backward)
			look(backward);
	}
	return visited;
}

// The last places that the redirections of one cleanup found in a switch's
// entries and in its block's children. Between two merges of blocks these
// lists are only written in place, so the places stay valid.
struct switch_spots {
	const instruction *insn;
	list_spot jumps;
	list_spot children;
};

// How redirect_branch finds the edges it moves. Without one, it searches a
// switch's entries through and takes each edge off old_bb's parents at
// once. redirect_parents knows how many edges each parent has, so that the
// search stops when it found them all, and takes the parents off bb at the
// end.
struct edge_search {
	int edges;   // how often the parent is among old_bb's parents
	switch_spots *spots;
};

int redirect_branch(basic_block *parent, basic_block *old_bb, basic_block *new_bb,
                    const edge_search *search)
{
	static const char prototype[] =
		"int rewrite_parent_branch(struct basic_block *, struct basic_block *, struct basic_block *)";
	if (old_bb == new_bb)
		return 0;
	instruction *insn = last_instruction(parent->insns);
	if (!insn)
		return 0;
	bool near_spots = search && insn->opcode == OP_SWITCH;
	// Slots naming the old block are counted whether or not the parent is
	// still owned; only an owned parent is redirected. A dropped parent thus
	// neither aborts the run nor reports a change it did not make.
	int matched = 0, redirected = 0;
	auto redirect = [&](basic_block **slot) {
		matched++;
		if (!parent->owner)
			return;
		redirected++;
		rerun_flags |= RERUN_SIMPLIFY | RERUN_CFG;
		*slot = new_bb;
		if (!near_spots)
			replace_ptr_list_entry(&parent->children, old_bb, new_bb, 1);
		if (!search)
			remove_one(&old_bb->parents, parent);
		add_ptr_list(&new_bb->parents, parent);
	};
	switch (insn->opcode) {
	case OP_BR:
		if (insn->bb_true == old_bb)
			redirect(&insn->bb_true);
		break;
	case OP_CBR:
		if (insn->bb_false == old_bb)
			redirect(&insn->bb_false);
		if (insn->bb_true == old_bb)
			redirect(&insn->bb_true);
		break;
	case OP_SWITCH:
		corvel_assert(insn->jump_list.head, prototype);
		if (!near_spots) {
			for (multijmp *jmp : insn->jump_list)
				if (jmp->target_block == old_bb)
					redirect(&jmp->target_block);
			break;
		}
		if (search->spots->insn != insn)
			*search->spots = { insn, {}, {} };
		visit_near(
			insn->jump_list, &search->spots->jumps, search->edges,
			[old_bb](multijmp *jmp) { return jmp->target_block == old_bb; },
			[&](multijmp **slot) { redirect(&(*slot)->target_block); });
		visit_near(
			parent->children, &search->spots->children, redirected,
			[old_bb](basic_block *child) { return child == old_bb; },
			[new_bb](basic_block **slot) { *slot = new_bb; });
		break;
	default:
		return 0;
	}
	bool changed = matched > 0;
	corvel_assert(changed, prototype);
	return redirected > 0;
}

} // namespace

int rewrite_parent_branch(basic_block *parent, basic_block *old_bb, basic_block *new_bb)
{
	return redirect_branch(parent, old_bb, new_bb, nullptr);
}

namespace {

// Merging a chain of blocks one pair at a time moves the growing end of the
// chain into the block above it at every step, and a function of thousands
// of inlined calls would cost the square of its length. So the merges of one
// cleanup pass make up a session: a merge links the lower block's list nodes
// after the upper block's as they are, and records that the lower block now
// lives in the upper one. The instructions' block is settled once, when the
// session ends; until then an instruction's block is found through those
// records (home_block). Only the phis and phi sources, which a merge looks
// at, are kept aside per block, in list order, with their list slots.
struct listed_insn {
	instruction *insn;
	ptr_list *node;   // the slot in the block's list: node->slots[index]
	int index;
	uint32_t order;   // the place in the block's list
};

struct merge_state {
	bool gathered;    // phis and sources hold the block's own
	bool to_settle;   // has taken over lower blocks in this session
	basic_block *merged_into;
	uint32_t next_order;
	std::vector<listed_insn> phis;      // every OP_PHI entry, dead or live
	std::vector<listed_insn> sources;   // the live OP_PHISOURCE entries
};

struct merge_session {
	bool active;
	uint32_t first_number;   // states are indexed by block number from here
	std::vector<merge_state> states;
	std::vector<basic_block *> tops;
};
merge_session session;

// Covers the block numbers lo to hi.
void cover_numbers(uint32_t lo, uint32_t hi)
{
	if (session.states.empty()) {
		session.first_number = lo;
		session.states.resize(size_t(hi - lo) + 1);
		return;
	}
	if (lo < session.first_number) {
		session.states.insert(session.states.begin(), size_t(session.first_number - lo), merge_state{});
		session.first_number = lo;
	}
	if (size_t(hi - session.first_number) >= session.states.size())
		session.states.resize(size_t(hi - session.first_number) + 1);
}

merge_state *state_of(const basic_block *bb)
{
	if (!bb || bb->number < session.first_number)
		return nullptr;
	size_t i = bb->number - session.first_number;
	return i < session.states.size() ? &session.states[i] : nullptr;
}

// The block whose list holds, in this session, what was bb's list.
basic_block *home_block(basic_block *bb)
{
	basic_block *root = bb;
	for (merge_state *s = state_of(root); s && s->merged_into; s = state_of(root))
		root = s->merged_into;
	while (bb != root) {
		merge_state *s = state_of(bb);
		basic_block *next = s->merged_into;
		s->merged_into = root;
		bb = next;
	}
	return root;
}

void begin_merges(entrypoint *ep)
{
	session.active = true;
	session.states.clear();
	session.tops.clear();
	uint32_t lo = UINT32_MAX, hi = 0;
	for (basic_block *bb : ep->blocks) {
		lo = std::min(lo, bb->number);
		hi = std::max(hi, bb->number);
	}
	if (lo <= hi)
		cover_numbers(lo, hi);
}

merge_state &gathered_state(basic_block *bb)
{
	cover_numbers(bb->number, bb->number);
	merge_state &s = *state_of(bb);
	if (s.gathered)
		return s;
	s.gathered = true;
	uint32_t order = 0;
	for (auto it = walk(bb->insns); it; ++it, order++) {
		instruction *insn = *it;
		if (insn->opcode == OP_PHI)
			s.phis.push_back({ insn, it.node, it.index, order });
		else if (insn->opcode == OP_PHISOURCE && insn->bb)
			s.sources.push_back({ insn, it.node, it.index, order });
	}
	s.next_order = order;
	return s;
}

// A block whose instructions went away keeps nothing aside.
void forget_block(basic_block *bb)
{
	merge_state *s = state_of(bb);
	if (!s)
		return;
	s->gathered = false;
	s->phis.clear();
	s->sources.clear();
}

// Every live instruction of a block that took over others gets its block.
void end_merges()
{
	for (basic_block *top : session.tops) {
		merge_state *s = state_of(top);
		if (!s->to_settle)
			continue;
		s->to_settle = false;
		if (s->merged_into)
			continue;
		for (instruction *insn : top->insns) {
			if (!insn->bb)
				continue;
			flow_check(home_block(insn->bb) == top, "int merge_bb(struct basic_block *, struct basic_block *)",
			           "insn->bb == bot");
			insn->bb = top;
		}
	}
	session.tops.clear();
	session.states.clear();
	session.active = false;
}

// A phi of a block whose only predecessor is top takes the value top feeds
// it: true when that resolved it. A phi that a forwarded load left in the
// middle of a block has its sources at the ends of blocks further up; it
// still stands for its value and moves into top with the other instructions.
// A phi left without any source has no defined value; its users read UNDEF
// rather than a phi left behind in a block that goes away.
bool resolve_phi_from(instruction *phi, basic_block *top, const merge_state &top_state)
{
	// After earlier merges, a phi made of a load can have several sources
	// in top; the one copied last before the phi is the last in top.
	instruction *from_top = nullptr;
	bool has_source = false;
	int in_top = 0;
	for (pseudo_t p : phi->phi_list) {
		if (p == void_pseudo)
			continue;
		has_source = true;
		if (home_block(p->def->bb) == top) {
			from_top = p->def;
			in_top++;
		}
	}
	if (in_top > 1) {
		for (auto it = top_state.sources.rbegin(); it != top_state.sources.rend(); ++it) {
			instruction *insn = it->insn;
			if (insn->bb && insn->phi_node == phi) {
				from_top = insn;
				break;
			}
		}
	}
	if (from_top) {
		convert_instruction_target(phi, from_top->phi_src);
		kill_insn(from_top, 0);
		kill_insn(phi, 0);
		return true;
	}
	if (has_source)
		return false;
	convert_instruction_target(phi, new_undef_pseudo());
	kill_insn(phi, 0);
	return true;
}

// A phi source of top that no longer belongs: it feeds no phi, or a phi
// that also has a source in bot. A phi made of a load may sit in bot itself,
// after top's source and before bot's: both sources stay, the later one
// overriding.
bool is_stale_source(const instruction *source, basic_block *bot)
{
	instruction *phi = source->phi_node;
	if (!phi)
		return true;
	if (phi->phi_used & PHI_FROM_LOAD)
		return false;
	for (pseudo_t p : phi->phi_list)
		if (p != void_pseudo && home_block(p->def->bb) == bot)
			return true;
	return false;
}

void take_out(const listed_insn &entry)
{
	entry.node->slots[entry.index] = nullptr;
	entry.node->deleted_slots++;
}

// A phi or phi source of bot moves into top. Its block is set at once,
// since later merges of the session compare it; that of the other
// instructions when the session ends.
void move_listed(merge_state &top_state, std::vector<listed_insn> *into, listed_insn entry, basic_block *bot,
                 basic_block *top)
{
	flow_check(home_block(entry.insn->bb) == bot, "int merge_bb(struct basic_block *, struct basic_block *)",
	           "insn->bb == bot");
	entry.insn->bb = top;
	entry.order = top_state.next_order++;
	into->push_back(entry);
}

int merge_in_session(basic_block *top, basic_block *bot)
{
	if (top == bot)
		return 0;
	// Both states are made before either is held: making one may move them.
	gathered_state(top);
	gathered_state(bot);
	merge_state &t = *state_of(top);
	merge_state &b = *state_of(bot);

	free_all(&top->children);
	top->children = bot->children;
	bot->children.head = nullptr;
	free_all(&bot->parents);
	for (basic_block *child : top->children)
		replace_ptr_list_entry(&child->parents, bot, top, 1);

	size_t kept = 0;
	for (size_t i = 0; i < t.sources.size(); i++) {
		instruction *insn = t.sources[i].insn;
		if (insn->bb && is_stale_source(insn, bot))
			kill_insn(insn, 0);
		if (insn->bb)
			t.sources[kept++] = t.sources[i];
	}
	t.sources.resize(kept);

	instruction *branch = pop_last(&top->insns);
	kill_insn(branch, 0);

	// bot's phis and phi sources in their list order: a source that moved
	// before a phi counts as top's when that phi is resolved. Phi nodes
	// that go are taken out of the list; dead instructions other than phis
	// move along and stay dead.
	size_t next_phi = 0, next_source = 0;
	while (next_phi < b.phis.size() || next_source < b.sources.size()) {
		bool phi_first = next_source == b.sources.size() ||
		                 (next_phi < b.phis.size() && b.phis[next_phi].order < b.sources[next_source].order);
		if (!phi_first) {
			const listed_insn &entry = b.sources[next_source++];
			if (entry.insn->bb)
				move_listed(t, &t.sources, entry, bot, top);
			continue;
		}
		const listed_insn &entry = b.phis[next_phi++];
		if (!entry.insn->bb || resolve_phi_from(entry.insn, top, t)) {
			take_out(entry);
			continue;
		}
		move_listed(t, &t.phis, entry, bot, top);
	}
	t.next_order += b.next_order;
	splice(&top->insns, &bot->insns);
	b.phis.clear();
	b.sources.clear();
	b.merged_into = top;
	if (!t.to_settle) {
		t.to_settle = true;
		session.tops.push_back(top);
	}
	bot->owner = nullptr;
	return RERUN_CFG;
}

} // namespace

int merge_bb(basic_block *top, basic_block *bot)
{
	if (session.active)
		return merge_in_session(top, bot);
	session.active = true;
	session.states.clear();
	cover_numbers(std::min(top->number, bot->number), std::max(top->number, bot->number));
	int result = merge_in_session(top, bot);
	end_merges();
	return result;
}

namespace {

// Every parent of bb branches to target instead; false when a parent's
// branch cannot be rewritten (bb then keeps the parents left). Each parent
// moves all its edges to bb at once, in the order of bb's parents, and bb's
// parents list goes at the end: a block that thousands of case labels or
// branches lead to is not searched once per edge.
bool redirect_parents(basic_block *bb, basic_block *target, switch_spots *spots)
{
	struct parent_edges {
		basic_block *parent;
		int edges;
		int first;   // the position of its first edge among bb's parents
	};
	static std::vector<parent_edges> counts;
	counts.clear();
	for (basic_block *parent : bb->parents)
		counts.push_back({ parent, 1, int(counts.size()) });
	std::sort(counts.begin(), counts.end(), [](const parent_edges &a, const parent_edges &b) {
		return a.parent->number != b.parent->number ? a.parent->number < b.parent->number
		                                            : a.first < b.first;
	});
	size_t distinct = 0;
	for (const parent_edges &c : counts) {
		if (distinct && counts[distinct - 1].parent == c.parent)
			counts[distinct - 1].edges++;
		else
			counts[distinct++] = c;
	}
	counts.resize(distinct);
	std::sort(counts.begin(), counts.end(),
	          [](const parent_edges &a, const parent_edges &b) { return a.first < b.first; });

	for (size_t done = 0; done < counts.size(); done++) {
		edge_search search = { counts[done].edges, spots };
		if (redirect_branch(counts[done].parent, bb, target, &search))
			continue;
		for (size_t i = 0; i < done; i++)
			delete_ptr_list_entry(&bb->parents, counts[i].parent, counts[i].edges);
		return false;
	}
	free_all(&bb->parents);
	return true;
}

} // namespace

int early_cfg_cleanup(entrypoint *ep)
{
	switch_spots spots = {};
	int changed = 0;
	begin_merges(ep);
	for (auto it = reverse_walk(ep->blocks); it; ++it) {
		basic_block *bb = *it;
		if (!bb->owner) {
			it.remove();
			changed = 1;
			continue;
		}
		instruction *last = last_instruction(bb->insns);
		if (!last || last->opcode != OP_BR)
			continue;
		basic_block *target = last->bb_true;
		instruction *first = first_real_insn(bb);
		if (first && (first->opcode == OP_BR || first->opcode == OP_CBR)) {
			if (redirect_parents(bb, target, &spots)) {
				kill_basic_block(bb);
				forget_block(bb);
				changed |= RERUN_CFG;
			}
			continue;
		}
		if (has_one_entry(target->parents)) {
			changed |= merge_bb(bb, target);
			spots = {};
		}
	}
	end_merges();
	compact(&ep->blocks);
	return changed;
}

namespace {

// Every child of the parent is bb, and bb has that one parent.
basic_block *single_parent_feeding_only(basic_block *bb)
{
	basic_block *parent = nullptr;
	for (basic_block *p : bb->parents) {
		if (parent && p != parent)
			return nullptr;
		parent = p;
	}
	if (!parent || parent == bb)
		return nullptr;
	for (basic_block *child : parent->children)
		if (child != bb)
			return nullptr;
	return parent;
}

} // namespace

void merge_trivial_bbs(entrypoint *ep)
{
	begin_merges(ep);
	switch_spots spots = {};
	for (basic_block *bb : ep->blocks) {
		if (!bb)
			continue;
		instruction *first = first_real_insn(bb);
		basic_block *target = nullptr;
		if (first && first->opcode == OP_BR)
			target = first->bb_true;
		else if (first && first->opcode == OP_CBR && first->cond && first->cond->type == PSEUDO_VAL)
			target = first->cond->value ? first->bb_true : first->bb_false;
		if (target) {
			if (redirect_parents(bb, target, &spots)) {
				kill_basic_block(bb);
				forget_block(bb);
				continue;
			}
		}
		basic_block *parent = single_parent_feeding_only(bb);
		if (parent) {
			rerun_flags |= uint32_t(merge_bb(parent, bb));
			spots = {};
		}
	}
	end_merges();
}
