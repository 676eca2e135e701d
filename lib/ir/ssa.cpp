// SSA construction ("mem2reg"): loads and stores of suitable local variables
// become plain values, joined by phi nodes at the iterated dominance
// frontiers of the blocks that store them.
// needs: a current dominator tree, use lists; breaks: postorder numbers
// (the blocks' places in the dominator tree's preorder take their place).
#include <algorithm>
#include <vector>

#include "ir/ir.h"

bool is_scalar_object(symbol *sym)
{
	symbol *type = step_node(sym);
	if (!type)
		return false;
	switch (type->type) {
	case SYM_POINTER:
	case SYM_ENUM:
	case SYM_BITFIELD:
	case SYM_RESTRICT:
	case SYM_FOULED:
		return true;
	default:
		return type->ctype.base_type == &int_type || type->ctype.base_type == &fp_type;
	}
}

namespace {

std::vector<instruction *> stores_to_kill;
std::vector<instruction *> placed_phis;
std::vector<instruction *> used_phis;
std::vector<symbol *> renamed;
// Phis are placed once every variable is decided, all those of one block
// at once: a loop header that gets a phi for each of hundreds of variables
// is walked once, not once per phi. Nothing looks at phis before renaming.
std::vector<instruction *> phis_to_place;

bool is_promotable_struct(symbol *type)
{
	if (type->flags & SYMBOL_PACKED)
		return false;
	int counted = 0;
	bool scalar = true;
	bool previous_bitfield = false;
	symbol *last = nullptr;
	for (symbol *member : type->symbols) {
		symbol *member_type = step_node(member);
		bool bitfield = member_type && member_type->type == SYM_BITFIELD;
		if (!(bitfield && previous_bitfield)) {
			counted++;
			scalar = scalar && is_scalar_object(member);
		}
		previous_bitfield = bitfield;
		last = member;
	}
	if (counted > 1 || !scalar)
		return false;
	if (last && previous_bitfield && type->bit_size > bits_in_long)
		return false;
	return true;
}

bool is_promotable_union(symbol *type)
{
	for (symbol *member : type->symbols) {
		symbol *member_type = step_node(member);
		if (!member_type || member->bit_size != type->bit_size)
			return false;
		switch (member_type->type) {
		case SYM_POINTER:
		case SYM_ENUM:
		case SYM_RESTRICT:
		case SYM_FOULED:
			continue;
		default:
			if (member_type->ctype.base_type == &int_type)
				continue;
			return false;
		}
	}
	return true;
}

bool is_promotable_type(symbol *sym)
{
	symbol *type = step_node(sym);
	if (!type)
		return false;
	switch (type->type) {
	case SYM_POINTER:
	case SYM_ENUM:
	case SYM_BITFIELD:
	case SYM_RESTRICT:
		return true;
	case SYM_STRUCT:
		return is_promotable_struct(type);
	case SYM_UNION:
		return is_promotable_union(type);
	default:
		return type->ctype.base_type == &int_type || type->ctype.base_type == &fp_type;
	}
}

bool is_to_rename(const symbol *sym)
{
	return sym && (sym->flags & SYMBOL_TO_RENAME);
}

// A phi placed for a variable carries the variable's pseudo. Other phis
// (of conditional expressions, of return values) may well have a variable's
// node as their type, since an expression like p + 1 takes p's type, so the
// type alone does not tell them apart.
bool is_variable_phi(const instruction *insn)
{
	const pseudo *var = insn->variable;
	return insn->opcode == OP_PHI && var && var->type == PSEUDO_SYM && var->symbol == insn->type;
}

const symbol *address_symbol(const instruction *insn)
{
	pseudo_t addr = insn->mem_address;
	return addr && addr->type == PSEUDO_SYM ? addr->symbol : nullptr;
}

void remove_store(instruction *store)
{
	release_use(&store->mem_address);
	release_use(&store->target);
	store->bb = nullptr;
}

uint32_t variable_size(const symbol *sym)
{
	return sym->bit_size > 0 ? uint32_t(sym->bit_size) : 0;
}

// Every live load and store through a symbol pseudo, grouped by the pseudo
// and in block order within each group: found in one walk over the
// function, so that a variable's single-block rewrite visits its own
// accesses and not its whole block. A block of thousands of variables would
// otherwise be walked once per variable. Deciding the variables kills
// accesses but never makes new ones, so the groups, found when the first
// such variable comes, hold every access that is still live when a
// variable's turn comes.
struct access {
	int32_t number;   // the symbol pseudo's
	uint32_t order;   // in the walk
	instruction *insn;
};
std::vector<access> accesses;
entrypoint *accesses_of;   // the function whose accesses are grouped, if any

bool by_pseudo(const access &a, const access &b) { return a.number < b.number; }

void collect_accesses(entrypoint *ep)
{
	if (accesses_of == ep)
		return;
	accesses_of = ep;
	accesses.clear();
	for (basic_block *bb : ep->blocks)
		for (instruction *insn : bb->insns)
			if (insn->bb && (insn->opcode == OP_LOAD || insn->opcode == OP_STORE) && insn->mem_address &&
			    insn->mem_address->type == PSEUDO_SYM)
				accesses.push_back({ insn->mem_address->number, uint32_t(accesses.size()), insn });
	std::sort(accesses.begin(), accesses.end(), [](const access &a, const access &b) {
		return a.number != b.number ? a.number < b.number : a.order < b.order;
	});
}

// All of a variable's loads and stores lie in one block. A load before the
// first store reads UNDEF, even when the block loops to itself and a later
// round would find the last round's value: every run through the block
// reads the variable before any store the first time round, and that first
// read of an uninitialized variable whose address is never taken already
// makes the value indeterminate. Only the last store can go: an earlier one
// may feed a load that stays (of another size, offset or kind).
void rewrite_single_block(entrypoint *ep, pseudo_t p)
{
	collect_accesses(ep);
	auto [first, last] = std::equal_range(accesses.begin(), accesses.end(), access{ p->number, 0, nullptr }, by_pseudo);
	instruction *last_store = nullptr;
	bool removable = false;
	for (auto it = first; it != last; ++it) {
		instruction *insn = it->insn;
		if (!insn->bb || insn->mem_address != p)
			continue;
		if (insn->opcode == OP_STORE) {
			last_store = insn;
			removable = true;
		} else if (!last_store) {
			retarget_and_kill(insn, new_undef_pseudo());
		} else if (last_store->size != insn->size || last_store->offset != insn->offset ||
		           (is_integer_like_type(last_store->type) && is_float_type(insn->type)) ||
		           (is_float_type(last_store->type) && is_integer_like_type(insn->type))) {
			removable = false;
		} else {
			retarget_and_kill(insn, last_store->target);
		}
	}
	if (last_store && removable)
		remove_store(last_store);
}

// Decides one variable: not promoted, rewritten within one block, or marked
// for renaming with its phi nodes placed.
void decide_variable(entrypoint *ep, pseudo_t p)
{
	symbol *sym = p->symbol;
	if (!sym || sym->pseudo != p)
		return;
	uint64_t mods = sym->ctype.modifiers;
	if (mods & MOD_VOLATILE)
		return;
	if (mods & (MOD_STATIC | MOD_EXTERN | MOD_TOPLEVEL))
		return;
	if (mods & MOD_ADDRESSABLE) {
		remove_dead_stores(ep, p, 0);
		return;
	}
	if (!is_promotable_type(sym) || !p->users.head)
		return;

	uint64_t stamp = ++visit_stamp;
	basic_block_list defining = {};
	basic_block *only_block = nullptr;
	bool one_block = true;
	bool unexpected = false;
	// Renaming across blocks needs every access to be the whole variable:
	// a phi stands for all of it.
	bool whole = true;
	const instruction *first_access = nullptr;
	for (pseudo_user *pu : p->users) {
		instruction *insn = pu->insn;
		basic_block *bb = insn->bb;
		switch (insn->opcode) {
		case OP_LOAD:
		case OP_STORE:
			if (insn->opcode == OP_STORE && bb->stamp != stamp) {
				bb->stamp = stamp;
				add_ptr_list(&defining, bb);
			}
			if (!only_block)
				only_block = bb;
			else if (bb != only_block)
				one_block = false;
			if (!first_access)
				first_access = insn;
			if (insn->size != variable_size(sym) || insn->offset != first_access->offset)
				whole = false;
			continue;
		case OP_SYMADDR:
			free_all(&defining);
			remove_dead_stores(ep, p, 0);
			return;
		default:
			warning(sym->pos, "symbol '%s' pseudo used in unexpected way", show_ident(sym->ident));
			unexpected = true;
			continue;
		}
	}
	// A use we do not understand may read the variable's memory: its
	// stores must stay.
	if (unexpected) {
		free_all(&defining);
		return;
	}
	if (one_block && only_block) {
		free_all(&defining);
		rewrite_single_block(ep, p);
		return;
	}
	if (!whole) {
		free_all(&defining);
		return;
	}
	basic_block_list frontier = {};
	iterated_dom_frontier(ep, &frontier, defining);
	for (basic_block *bb : frontier) {
		instruction *phi = make_variable_phi(bb, sym);
		phi->variable = p;
		phis_to_place.push_back(phi);
	}
	free_all(&frontier);
	free_all(&defining);
	sym->flags |= SYMBOL_TO_RENAME;
	renamed.push_back(sym);
	remove_dead_stores(ep, p, 1);
}

// Each block's phis in the order they were decided on.
void place_variable_phis()
{
	std::stable_sort(phis_to_place.begin(), phis_to_place.end(),
	                 [](const instruction *a, const instruction *b) { return a->bb->number < b->bb->number; });
	for (size_t i = 0, n; i < phis_to_place.size(); i += n) {
		basic_block *bb = phis_to_place[i]->bb;
		for (n = 1; i + n < phis_to_place.size() && phis_to_place[i + n]->bb == bb; n++)
			;
		place_phi_nodes(bb, &phis_to_place[i], n);
	}
}

// The definitions of the renamed variables: one row per variable and
// block that stores it or holds a phi of it, by the variable's pseudo
// number and then by the block's place in the dominator tree's preorder.
// Renaming keeps in each row the last definition of the block met so far.
// The definition that reaches a block from above is that of its nearest
// dominator with a row: of the variable's rows placed before the block
// whose subtrees hold it, the last one. A tree of the greatest subtree end
// over the rows finds that row in time logarithmic in their number, where
// a walk up the dominator tree would cost, in a long chain of ifs that
// each set a variable read at the end, the square of the chain's length,
// and a map of every block's every variable the square of a switch's cases.
struct definition_row {
	int32_t variable;   // the symbol pseudo's number
	uint32_t first;     // the block's place
	uint32_t last;      // the last place of its subtree
	instruction *def;
};
std::vector<definition_row> definition_rows;
size_t row_leaves;                     // a power of two, at least the row count
std::vector<uint32_t> latest_end;      // the tree of the greatest `last`; node 1 is its root

bool row_before(const definition_row &row, std::pair<int32_t, uint32_t> key)
{
	return row.variable != key.first ? row.variable < key.first : row.first < key.second;
}

int32_t variable_key(const symbol *sym)
{
	return sym->pseudo->number;
}

// A definition of a renamed variable, or null.
const symbol *defined_variable(const instruction *insn)
{
	const symbol *sym = insn->opcode == OP_STORE ? address_symbol(insn) : is_variable_phi(insn) ? insn->type : nullptr;
	return is_to_rename(sym) ? sym : nullptr;
}

void collect_definition_rows(entrypoint *ep)
{
	definition_rows.clear();
	for (basic_block *bb : ep->blocks) {
		uint32_t first, last;
		if (!dom_subtree_places(bb, &first, &last))
			continue;
		for (instruction *insn : bb->insns)
			if (insn->bb)
				if (const symbol *sym = defined_variable(insn))
					definition_rows.push_back({ variable_key(sym), first, last, nullptr });
	}
	std::sort(definition_rows.begin(), definition_rows.end(), [](const definition_row &a, const definition_row &b) {
		return a.variable != b.variable ? a.variable < b.variable : a.first < b.first;
	});
	definition_rows.erase(std::unique(definition_rows.begin(), definition_rows.end(),
	                                  [](const definition_row &a, const definition_row &b) {
		                                  return a.variable == b.variable && a.first == b.first;
	                                  }),
	                      definition_rows.end());
	for (row_leaves = 1; row_leaves < definition_rows.size();)
		row_leaves *= 2;
	latest_end.assign(2 * row_leaves, 0);
	for (size_t i = 0; i < definition_rows.size(); i++)
		latest_end[row_leaves + i] = definition_rows[i].last + 1;   // 0: no row
	for (size_t node = row_leaves; node-- > 1;)
		latest_end[node] = std::max(latest_end[2 * node], latest_end[2 * node + 1]);
}

// The last row up to `at` whose subtree reaches `place`, or -1; node covers
// the rows lo .. hi.
int64_t last_row_reaching(size_t node, size_t lo, size_t hi, size_t at, uint32_t place)
{
	if (lo > at || latest_end[node] <= place)
		return -1;
	if (lo == hi)
		return int64_t(lo);
	size_t mid = lo + (hi - lo) / 2;
	int64_t found = last_row_reaching(2 * node + 1, mid + 1, hi, at, place);
	return found >= 0 ? found : last_row_reaching(2 * node, lo, mid, at, place);
}

// The first row of the variable at the block's place or after it.
size_t rows_from(int32_t variable, uint32_t place)
{
	auto key = std::make_pair(variable, place);
	return size_t(std::lower_bound(definition_rows.begin(), definition_rows.end(), key, row_before) -
	              definition_rows.begin());
}

definition_row *row_at(size_t at, int32_t variable, uint32_t place)
{
	if (at == definition_rows.size())
		return nullptr;
	definition_row *row = &definition_rows[at];
	return row->variable == variable && row->first == place ? row : nullptr;
}

// The definition of the symbol that reaches the end of bb, or the point
// the renaming has come to in bb: the block's own, else that of the
// nearest dominator that defines it. The blocks are renamed in reverse
// postorder, so every dominator of bb is done when bb asks.
instruction *reaching_definition(basic_block *bb, const symbol *sym)
{
	// A block outside the tree (none, once the unreachable ones are
	// dropped) asks its nearest dominator inside it.
	uint32_t first, last;
	while (bb && !dom_subtree_places(bb, &first, &last))
		bb = bb->idom;
	if (!bb)
		return nullptr;
	int32_t variable = variable_key(sym);
	size_t at = rows_from(variable, first);
	if (definition_row *row = row_at(at, variable, first); row && row->def)
		return row->def;
	if (!at)
		return nullptr;
	int64_t found = last_row_reaching(1, 0, row_leaves - 1, at - 1, first);
	if (found < 0 || definition_rows[size_t(found)].variable != variable)
		return nullptr;
	return definition_rows[size_t(found)].def;
}

void rename_variables(entrypoint *ep)
{
	for (basic_block *bb : ep->blocks) {
		for (instruction *insn : bb->insns) {
			if (!insn->bb)
				continue;
			switch (insn->opcode) {
			case OP_STORE:
			case OP_PHI: {
				const symbol *sym = defined_variable(insn);
				if (!sym)
					break;
				uint32_t first, last;
				if (dom_subtree_places(bb, &first, &last)) {
					int32_t variable = variable_key(sym);
					if (definition_row *row = row_at(rows_from(variable, first), variable, first))
						row->def = insn;
				}
				(insn->opcode == OP_STORE ? stores_to_kill : placed_phis).push_back(insn);
				break;
			}
			case OP_LOAD: {
				symbol *sym = const_cast<symbol *>(address_symbol(insn));
				if (!is_to_rename(sym))
					break;
				instruction *def = reaching_definition(bb, sym);
				if (!def) {
					retarget_and_kill(insn, new_undef_pseudo());
				} else if (def->size != insn->size || (def->opcode == OP_STORE && def->offset != insn->offset) ||
				           (def->opcode != OP_STORE && def->opcode != OP_PHI)) {
					const_cast<symbol *>(sym)->flags &= ~SYMBOL_TO_RENAME;
				} else {
					retarget_and_kill(insn, def->target);
				}
				break;
			}
			default:
				break;
			}
		}
	}
}

void mark_used(instruction *phi)
{
	phi->phi_used |= 1;
	used_phis.push_back(phi);
}

void add_phi_sources()
{
	for (instruction *phi : placed_phis)
		if (phi->target->users.head && !(phi->phi_used & 1))
			mark_used(phi);
	// The list grows while it is walked.
	for (size_t i = 0; i < used_phis.size(); i++) {
		instruction *phi = used_phis[i];
		symbol *sym = phi->type;
		if (!phi->bb || !is_to_rename(sym))
			continue;
		for (basic_block *parent : phi->bb->parents) {
			instruction *def = reaching_definition(parent, sym);
			pseudo_t value = def ? def->target : new_undef_pseudo();
			instruction *phisrc = make_phi_source(value, sym);
			phisrc->target->ident = sym->ident;
			phisrc->bb = parent;
			insert_before_terminator(parent, phisrc);
			pseudo_t source = phisrc->target;
			add_operand_use(phi, add_ptr_list(&phi->phi_list, source), source);
			phisrc->phi_node = phi;
			if (value->type == PSEUDO_REG && value->def && is_variable_phi(value->def) &&
			    !(value->def->phi_used & 1))
				mark_used(value->def);
		}
	}
}

} // namespace

void promote_locals_to_ssa(entrypoint *ep)
{
	stores_to_kill.clear();
	placed_phis.clear();
	used_phis.clear();
	renamed.clear();
	phis_to_place.clear();

	begin_dead_store_removal(ep);
	begin_memop_index();
	begin_dom_frontiers(ep);
	for (pseudo_t p : ep->symbol_pseudos)
		decide_variable(ep, p);
	end_memop_index();
	end_dead_store_removal();
	accesses_of = nullptr;
	accesses.clear();
	place_variable_phis();
	// Nothing to rename: no store or load would be touched.
	if (!renamed.empty()) {
		collect_definition_rows(ep);
		rename_variables(ep);
		add_phi_sources();
	}
	end_dom_frontiers();
	definition_rows.clear();
	for (instruction *store : stores_to_kill)
		if (store->bb && is_to_rename(address_symbol(store)))
			remove_store(store);

	// The mark means "being renamed in this function"; a later function
	// (an inlined copy of this variable, say) starts without it.
	for (symbol *sym : renamed)
		sym->flags &= ~SYMBOL_TO_RENAME;
}
