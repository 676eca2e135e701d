// Memory-operation simplification: forwarding stored or loaded values to
// later loads (across blocks through new phi nodes), removing stores that a
// later store overwrites, and removing stores that no later load can read.
// The search back from a load for the values on the ways in is in
// load_search.cpp.
// needs: use lists, edges; breaks: nothing the driver does not redo.
#include <unordered_map>
#include <vector>

#include "ir/ir.h"

// One integer-like and one floating type: a value of one is not a value of
// the other, even at the same place.
bool memop_types_conflict(const symbol *a, const symbol *b)
{
	return (is_integer_like_type(a) && is_float_type(b)) || (is_float_type(a) && is_integer_like_type(b));
}

namespace {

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

// A phi source of the value at the end of its block, for the load.
void add_phi_source(instruction *load, const found_value &v, pseudo_list *phis)
{
	instruction *phisrc = make_phi_source(v.def->target, v.def->type);
	phisrc->phi_node = load;
	phisrc->bb = v.bb;
	insert_before_terminator(v.bb, phisrc);
	pseudo_t phi = phisrc->target;
	if (!phi->ident)
		phi->ident = v.def->target->ident;
	add_operand_use(load, add_ptr_list(phis, phi), phi);
}

// A load that keeps its place makes no phi sources; those the search stood
// for would have been made and taken back. Their numbers are used all the
// same, and a load that they alone would have read dies as it would with
// them: one that no other instruction reads.
void forget_sources(const load_search &found)
{
	phi_counter += uint32_t(found.sources);
	for (size_t i = 0; i < found.count; i++) {
		instruction *def = found.values[i].def;
		if (def->bb && def->opcode == OP_LOAD && ptr_list_is_empty(def->target->users))
			kill_insn(def, 0);
	}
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
			if (overlap > 0 && !memop_types_conflict(load->type, insn->type))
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
				if (!memop_types_conflict(load->type, insn->type))
					retarget_and_kill(load, insn->target);
				return;
			}
			if (insn->opcode != OP_LOAD)
				return;
		}
	}

	bb->stamp = ++visit_stamp;
	uint32_t flags_before = rerun_flags;
	load_search found = find_dominating_memops(load, bb, local);
	if (!found.resolved) {
		forget_sources(found);
		rerun_flags = flags_before;
		return;
	}
	if (!found.sources) {
		if (!local)
			return;
		corvel_assert(addr->type != PSEUDO_ARG, "void simplify_loads(struct basic_block *)");
		retarget_and_kill(load, intern_constant_pseudo(0));
		return;
	}
	pseudo_t value = found.values[0].def->target;
	bool same = true;
	for (size_t i = 1; i < found.count; i++)
		same = same && found.values[i].def->target == value;
	if (same) {
		// No sources are made: each would carry the value that the load's
		// users read from now on, and be taken back at once. Their numbers
		// are used all the same.
		phi_counter += uint32_t(found.sources);
		convert_instruction_target(load, value);
		kill_insn(load, 0);
		rerun_flags |= RERUN_SIMPLIFY;
		return;
	}
	pseudo_list phis = {};
	for (size_t i = 0; i < found.count; i++)
		add_phi_source(load, found.values[i], &phis);
	note_memop_gone(load);
	release_use_and_kill(&load->mem_address);
	load->phi_list = phis;
	load->src3 = nullptr;
	load->phi_used = PHI_FROM_LOAD;
	load->opcode = OP_PHI;
	rerun_flags |= RERUN_SIMPLIFY;
}

void simplify_loads(entrypoint *ep)
{
	begin_load_searches(ep);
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
	end_load_searches();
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
