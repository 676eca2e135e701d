// Memory-operation simplification: forwarding stored or loaded values to
// later loads (across blocks through new phi nodes), removing stores that a
// later store overwrites, and removing stores that no later load can read.
// needs: use lists, edges; breaks: nothing the driver does not redo.
#include <unordered_map>
#include <vector>

#include "ir/ir.h"

namespace {

// One integer-like and one floating type: a value of one is not a value of
// the other, even at the same place.
bool types_conflict(const symbol *a, const symbol *b)
{
	return (is_integer_like_type(a) && is_float_type(b)) || (is_float_type(a) && is_integer_like_type(b));
}

bool is_memop(const instruction *insn)
{
	return insn->opcode == OP_LOAD || insn->opcode == OP_STORE;
}

bool is_volatile_memop(const instruction *insn)
{
	return is_memop(insn) && (insn->is_volatile & 1);
}

constexpr uint64_t HIDDEN_MODIFIERS = MOD_STATIC | MOD_EXTERN | MOD_TOPLEVEL;

} // namespace

// A local place is a variable of this function whose address never escapes:
// every use of its pseudo is the address of a load or a store. Only symbol
// pseudos qualify; a constant address is memory anyone may reach.
bool is_local_address(const pseudo *addr)
{
	if (!addr || addr->type != PSEUDO_SYM || !addr->symbol)
		return false;
	if (addr->symbol->ctype.modifiers & HIDDEN_MODIFIERS)
		return false;
	for (pseudo_user *pu : addr->users) {
		const instruction *insn = pu->insn;
		if (!is_memop(insn) || pu->userp != &insn->mem_address)
			return false;
	}
	return true;
}

namespace {

// Whether each symbol pseudo is local, as found once per run of the pass:
// a variable accessed thousands of times would otherwise have its users
// walked once per access. The pass only ever takes uses away from an
// address or moves them onto a value that already had such a use, so a
// place found local stays local until the pass ends.
std::unordered_map<int32_t, bool> locality;

bool is_local_place(const pseudo *addr)
{
	if (!addr || addr->type != PSEUDO_SYM)
		return false;
	auto [it, fresh] = locality.try_emplace(addr->number, false);
	if (fresh)
		it->second = is_local_address(addr);
	return it->second;
}

} // namespace

int memop_overlap(const instruction *a, const instruction *b, int local)
{
	switch (b->opcode) {
	case OP_LOAD:
	case OP_STORE:
		if (b->mem_address == a->mem_address) {
			if (b->offset == a->offset && b->size == a->size)
				return 1;
			// Offsets span the whole 64 bits: in bits they need more.
			__int128 a_start = __int128(a->offset) * bits_in_char, b_start = __int128(b->offset) * bits_in_char;
			__int128 a_end = a_start + a->size, b_end = b_start + b->size;
			return a_end <= b_start || b_end <= a_start ? 0 : -1;
		}
		if (local)
			return 0;
		if (a->mem_address->type == PSEUDO_SYM && b->mem_address->type == PSEUDO_SYM &&
		    a->mem_address->symbol != b->mem_address->symbol)
			return 0;
		return -1;
	case OP_ENTRY_POINT:
	case OP_CALL:
		return local ? 0 : -1;
	case OP_ASM:
		return b->asm_flags & (ASM_CLOBBERS_MEMORY | ASM_MEMORY_OUTPUTS) ? -1 : 0;
	default:
		return 0;
	}
}

namespace {

// A decision about the place found while walking a block backwards.
enum walk_result { NO_DECISION, GIVES_VALUE, MAY_CHANGE };

walk_result find_in_block(instruction *load, basic_block *bb, int local, instruction **found)
{
	if (memop_index *x = block_memop_index(bb)) {
		// The walk from the end of the load's own block stops at the load.
		int32_t lo = bb == load->bb ? memop_ordinal(x, load) : -1;
		int overlap;
		instruction *insn = last_deciding_op(x, load, lo, int32_t(indexed_op_count(x)), local, true, &overlap);
		if (!insn)
			return NO_DECISION;
		if (overlap < 0 || types_conflict(load->type, insn->type))
			return MAY_CHANGE;
		*found = insn;
		return GIVES_VALUE;
	}
	memop_view ops = block_memops(bb);
	for (size_t i = ops.count; i-- > 0;) {
		instruction *insn = ops.first[i];
		if (!insn->bb)
			continue;
		if (insn == load)
			return NO_DECISION;
		int overlap = memop_overlap(load, insn, local);
		if (overlap == 0)
			continue;
		if (overlap < 0) {
			if (insn->opcode == OP_LOAD)
				continue;
			return MAY_CHANGE;
		}
		// The same place, read or written as a value of another kind, is
		// no value for this load.
		if (types_conflict(load->type, insn->type))
			return MAY_CHANGE;
		*found = insn;
		return GIVES_VALUE;
	}
	return NO_DECISION;
}

} // namespace

// Every block is searched once per load (the stamp), so loops end; the walk
// keeps its own stack, since chains of blocks can be long.
int find_dominating_memops(instruction *load, basic_block *bb, pseudo_list *phis, int local)
{
	struct frame {
		basic_block *bb;
		list_cursor<basic_block> parent;
	};
	std::vector<frame> stack;
	stack.push_back({ bb, walk(bb->parents) });
	uint64_t stamp = bb->stamp;
	while (!stack.empty()) {
		auto &cursor = stack.back().parent;
		if (!cursor) {
			stack.pop_back();
			continue;
		}
		basic_block *parent = *cursor;
		++cursor;
		instruction *def = nullptr;
		switch (find_in_block(load, parent, local, &def)) {
		case MAY_CHANGE:
			return 0;
		case GIVES_VALUE: {
			instruction *phisrc = make_phi_source(def->target, def->type);
			phisrc->phi_node = load;
			phisrc->bb = parent;
			insert_before_terminator(parent, phisrc);
			pseudo_t phi = phisrc->target;
			if (!phi->ident)
				phi->ident = def->target->ident;
			add_operand_use(load, add_ptr_list(phis, phi), phi);
			break;
		}
		case NO_DECISION:
			if (parent->stamp == stamp)
				break;
			parent->stamp = stamp;
			stack.push_back({ parent, walk(parent->parents) });   // cursor is not used after this
			break;
		}
	}
	return 1;
}

namespace {

// Takes back the phi sources a search made for a load that keeps its place.
void drop_phi_sources(instruction *load, pseudo_list *phis)
{
	for (auto it = walk(*phis); it; ++it) {
		pseudo_t phi = *it;
		release_use(it.slot());
		kill_insn(phi->def, 0);
	}
	(void)load;
	free_all(phis);
}

void simplify_load(instruction *load)
{
	pseudo_t addr = load->mem_address;
	int local = is_local_place(addr);
	if (load->is_volatile & 1)
		return;
	if (!load->target->users.head) {
		kill_insn(load, 0);
		return;
	}
	basic_block *bb = load->bb;
	if (memop_index *x = block_memop_index(bb)) {
		int overlap;
		instruction *insn = last_deciding_op(x, load, -1, memop_ordinal(x, load), local, true, &overlap);
		if (insn) {
			if (overlap > 0 && !types_conflict(load->type, insn->type))
				retarget_and_kill(load, insn->target);
			return;
		}
	} else {
		bool seen = false;
		memop_view ops = block_memops(bb);
		for (size_t i = ops.count; i-- > 0;) {
			instruction *insn = ops.first[i];
			if (!seen) {
				seen = insn == load;
				continue;
			}
			if (!insn->bb)
				continue;
			int overlap = memop_overlap(load, insn, local);
			if (overlap == 0)
				continue;
			if (overlap > 0) {
				if (!types_conflict(load->type, insn->type))
					retarget_and_kill(load, insn->target);
				return;
			}
			if (insn->opcode != OP_LOAD)
				return;
		}
	}

	bb->stamp = ++visit_stamp;
	pseudo_list phis = {};
	uint32_t flags_before = rerun_flags;
	if (!find_dominating_memops(load, bb, &phis, local)) {
		drop_phi_sources(load, &phis);
		rerun_flags = flags_before;
		return;
	}
	if (!phis.head) {
		if (!local)
			return;
		corvel_assert(addr->type != PSEUDO_ARG, "void simplify_loads(struct basic_block *)");
		retarget_and_kill(load, intern_constant_pseudo(0));
		return;
	}
	pseudo_t value = nullptr;
	bool same = true;
	for (pseudo_t phi : phis) {
		pseudo_t v = phi->def->phi_src;
		if (value && v != value)
			same = false;
		value = v;
	}
	if (same) {
		convert_instruction_target(load, value);
		drop_phi_sources(load, &phis);
		kill_insn(load, 0);
		rerun_flags |= RERUN_SIMPLIFY;
		return;
	}
	release_use_and_kill(&load->mem_address);
	load->phi_list = phis;
	load->src3 = nullptr;
	load->phi_used = PHI_FROM_LOAD;
	load->opcode = OP_PHI;
	rerun_flags |= RERUN_SIMPLIFY;
}

void simplify_loads(entrypoint *ep)
{
	std::vector<instruction *> loads;
	for (basic_block *bb : reverse(ep->blocks)) {
		// Phi sources go into parent blocks, this one too when it loops
		// back to itself: take the loads first, then edit.
		loads.clear();
		if (memop_index *x = block_memop_index(bb)) {
			for (int32_t i = int32_t(indexed_op_count(x)) - 1; i >= 0; i--) {
				instruction *insn = indexed_op(x, i);
				if (insn->bb && insn->opcode == OP_LOAD)
					loads.push_back(insn);
			}
		} else {
			memop_view ops = block_memops(bb);
			for (size_t i = ops.count; i-- > 0;)
				if (ops.first[i]->bb && ops.first[i]->opcode == OP_LOAD)
					loads.push_back(ops.first[i]);
		}
		for (instruction *load : loads)
			if (load->bb && load->opcode == OP_LOAD)
				simplify_load(load);
	}
}

// What the store does to an earlier access that overlaps it: removes it
// when it is a store the store overwrites, and then the search goes on
// (true); stops at anything else, removing the store itself when the
// earlier store wrote the same value.
bool overwrite_earlier(instruction *store, instruction *insn, int overlap)
{
	if (overlap < 0)
		return false;
	if (insn->target == store->target && insn->bb == store->bb) {
		kill_insn(store, 1);
		return false;
	}
	if (insn->opcode == OP_LOAD || is_volatile_memop(insn))
		return false;
	kill_insn(insn, 1);
	return true;
}

// Looks backwards from `from` (or the end of bb when from is null) for
// stores the store overwrites. Returns false when the search must stop.
bool kill_overwritten(instruction *store, basic_block *bb, instruction *from, int local)
{
	if (memop_index *x = block_memop_index(bb)) {
		int32_t hi = from ? memop_ordinal(x, from) : int32_t(indexed_op_count(x));
		// A walk from the end of the store's own block stops at the store.
		int32_t lo = !from && bb == store->bb ? memop_ordinal(x, store) : -1;
		for (;;) {
			int overlap;
			instruction *insn = last_deciding_op(x, store, lo, hi, local, false, &overlap);
			if (!insn)
				return true;
			hi = memop_ordinal(x, insn);
			if (!overwrite_earlier(store, insn, overlap))
				return false;
		}
	}
	bool started = !from;
	memop_view ops = block_memops(bb);
	for (size_t i = ops.count; i-- > 0;) {
		instruction *insn = ops.first[i];
		if (!started) {
			started = insn == from;
			continue;
		}
		if (!insn->bb)
			continue;
		if (insn == store)
			return false;
		int overlap = memop_overlap(store, insn, local);
		if (overlap != 0 && !overwrite_earlier(store, insn, overlap))
			return false;
	}
	return true;
}

void kill_overwritten_stores(entrypoint *ep)
{
	std::vector<instruction *> stores;
	for (basic_block *bb : reverse(ep->blocks)) {
		stores.clear();
		auto wanted = [](const instruction *insn) {
			return insn->bb && insn->opcode == OP_STORE && !(insn->is_volatile & 1) && insn->type;
		};
		if (memop_index *x = block_memop_index(bb)) {
			for (int32_t i = int32_t(indexed_op_count(x)) - 1; i >= 0; i--)
				if (wanted(indexed_op(x, i)))
					stores.push_back(indexed_op(x, i));
		} else {
			memop_view ops = block_memops(bb);
			for (size_t i = ops.count; i-- > 0;)
				if (wanted(ops.first[i]))
					stores.push_back(ops.first[i]);
		}
		for (instruction *store : stores) {
			if (!store->bb)
				continue;
			int local = is_local_place(store->mem_address);
			if (!kill_overwritten(store, bb, store, local))
				continue;
			for (basic_block *parent : bb->parents)
				if (has_one_entry(parent->children))
					kill_overwritten(store, parent, nullptr, local);
		}
	}
}

} // namespace

void optimize_memory_ops(entrypoint *ep)
{
	locality.clear();
	begin_memop_index();
	simplify_loads(ep);
	kill_overwritten_stores(ep);
	begin_dead_store_removal(ep);
	for (pseudo_t p : ep->symbol_pseudos) {
		const symbol *sym = p->symbol;
		if (!sym || (sym->ctype.modifiers & (MOD_VOLATILE | HIDDEN_MODIFIERS)))
			continue;
		remove_dead_stores(ep, p, is_local_address(p));
	}
	end_dead_store_removal();
	end_memop_index();
}
