// Indexes of the loads, stores, calls and memory asms of large blocks, for
// the walks of memory-operation simplification. Each of those walks goes
// backwards from an access to the first instruction that decides about the
// access's place; a block of thousands of independent accesses walked once
// per access costs the square of its length. An index answers the same
// question in time logarithmic in the block's length: the accesses of each
// address grouped by place, and a tree over all indexed instructions that
// finds the last one that may touch memory the access sees. Small blocks
// are walked, through a list of their loads, stores, calls and memory asms
// alone: phi sources and the like pile up in blocks that many loads are
// forwarded from, and walking past them once per load costs as much.
// needs: every change of an access's address reported (note_memop_move).
// Keeps for its callers the blocks whose accesses changed since the session
// began (note_memop_move, note_memop_gone).
#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "ir/ir.h"
#include "key_set.h"

namespace {

// A block with fewer indexed instructions is walked instead, through the
// list of its indexed instructions.
constexpr size_t MIN_INDEXED_OPS = 32;

bool is_memop(const instruction *insn)
{
	return insn->opcode == OP_LOAD || insn->opcode == OP_STORE;
}

bool is_memory_asm(const instruction *insn)
{
	return insn->opcode == OP_ASM && (insn->asm_flags & (ASM_CLOBBERS_MEMORY | ASM_MEMORY_OUTPUTS));
}

bool is_indexed_op(const instruction *insn)
{
	return is_memop(insn) || insn->opcode == OP_CALL || insn->opcode == OP_ENTRY_POINT || is_memory_asm(insn);
}

bool is_symbol_address(const pseudo *addr)
{
	return addr && addr->type == PSEUDO_SYM;
}

// What one instruction, or all of a subtree's, may do to memory. The
// addresses of accesses through other than a symbol are kept as one
// address, or as "several": a walk from an access through p passes over a
// stretch of other accesses through p at once.
enum op_kind : uint8_t {
	CALL_OP = 1,
	ENTRY_OP = 2,
	MEMORY_ASM = 4,
	SYMBOL_STORE = 8,
	SYMBOL_LOAD = 16,
};

const pseudo no_address_mark = {};
const pseudo several_addresses_mark = {};
const pseudo *const NO_ADDRESS = &no_address_mark;
const pseudo *const SEVERAL_ADDRESSES = &several_addresses_mark;

const pseudo *join_addresses(const pseudo *a, const pseudo *b)
{
	if (a == NO_ADDRESS)
		return b;
	if (b == NO_ADDRESS || a == b)
		return a;
	return SEVERAL_ADDRESSES;
}

struct op_summary {
	uint8_t kinds;
	const pseudo *store_address;   // of the stores through other than a symbol
	const pseudo *load_address;    // of such loads

	bool operator==(const op_summary &) const = default;
};

op_summary join(const op_summary &a, const op_summary &b)
{
	return { uint8_t(a.kinds | b.kinds), join_addresses(a.store_address, b.store_address),
		     join_addresses(a.load_address, b.load_address) };
}

op_summary summarize(const instruction *insn)
{
	op_summary s = { 0, NO_ADDRESS, NO_ADDRESS };
	if (!insn->bb)
		return s;
	switch (insn->opcode) {
	case OP_CALL:
		s.kinds = CALL_OP;
		break;
	case OP_ENTRY_POINT:
		s.kinds = ENTRY_OP;
		break;
	case OP_ASM:
		if (is_memory_asm(insn))
			s.kinds = MEMORY_ASM;
		break;
	case OP_LOAD:
		if (is_symbol_address(insn->mem_address))
			s.kinds = SYMBOL_LOAD;
		else
			s.load_address = insn->mem_address;
		break;
	case OP_STORE:
		if (is_symbol_address(insn->mem_address))
			s.kinds = SYMBOL_STORE;
		else
			s.store_address = insn->mem_address;
		break;
	default:
		break;
	}
	return s;
}

// Which instructions stop a walk: the kinds, and accesses through other
// than a symbol except those through other_than.
struct stop_query {
	uint8_t kinds;
	bool stores;
	bool loads;
	const pseudo *other_than;
};

bool may_stop(const op_summary &s, const stop_query &q)
{
	if (s.kinds & q.kinds)
		return true;
	if (q.stores && s.store_address != NO_ADDRESS && s.store_address != q.other_than)
		return true;
	return q.loads && s.load_address != NO_ADDRESS && s.load_address != q.other_than;
}

// A tree of summaries over the indexed instructions, in list order. A
// summary may still count an instruction that died or stopped being an
// access since (the tree learns it when it meets it), never less than
// what is there: a change of address is reported at once.
struct op_tree {
	size_t leaves = 1;   // a power of two; leaf i is node leaves + i
	std::vector<op_summary> nodes;

	void build(const std::vector<instruction *> &ops)
	{
		while (leaves < ops.size())
			leaves *= 2;
		nodes.assign(2 * leaves, op_summary{ 0, NO_ADDRESS, NO_ADDRESS });
		for (size_t i = 0; i < ops.size(); i++)
			nodes[leaves + i] = summarize(ops[i]);
		for (size_t n = leaves - 1; n > 0; n--)
			nodes[n] = join(nodes[2 * n], nodes[2 * n + 1]);
	}
	const op_summary &leaf(size_t i) const { return nodes[leaves + i]; }
	void set_leaf(size_t i, const op_summary &s)
	{
		size_t n = leaves + i;
		nodes[n] = s;
		for (n /= 2; n > 0; n /= 2)
			nodes[n] = join(nodes[2 * n], nodes[2 * n + 1]);
	}
	// The last leaf below hi that may stop the walk, or -1. The depth is
	// that of the tree, at most the number of bits of a size.
	int64_t last_below(size_t node, size_t from, size_t to, size_t hi, const stop_query &q) const
	{
		if (from >= hi || !may_stop(nodes[node], q))
			return -1;
		if (to - from == 1)
			return int64_t(from);
		size_t mid = from + (to - from) / 2;
		int64_t found = last_below(2 * node + 1, mid, to, hi, q);
		return found >= 0 ? found : last_below(2 * node, from, mid, hi, q);
	}
};

// The accesses through one address at one place, by ordinal.
struct place_ops {
	int64_t offset;
	uint32_t size;
	std::vector<int32_t> ops;
};

// The accesses through one address, by place (offset, then size) and as
// loads and stores. Entries stay when an access dies or its address
// changes; each is checked when met.
struct address_ops {
	std::vector<place_ops> places;
	std::vector<int32_t> loads;
	std::vector<int32_t> stores;
	uint32_t max_size = 0;
};

bool place_before(const place_ops &p, int64_t offset, uint32_t size)
{
	return p.offset != offset ? p.offset < offset : p.size < size;
}

// Appends keep the vectors sorted during the build; a moved access may
// land anywhere.
void insert_ordinal(std::vector<int32_t> *v, int32_t ordinal)
{
	if (v->empty() || v->back() < ordinal)
		v->push_back(ordinal);
	else
		v->insert(std::lower_bound(v->begin(), v->end(), ordinal), ordinal);
}

} // namespace

struct memop_index {
	std::vector<instruction *> ops;   // the indexed instructions; a position is an ordinal
	std::unordered_map<const instruction *, int32_t> ordinals;   // of the loads and stores
	std::unordered_map<const pseudo *, address_ops> by_address;
	// The symbol pseudo met for each symbol: two pseudos of one symbol may
	// overlap without being the same address, which the groups do not
	// tell, and such a block is walked instead.
	std::unordered_map<const symbol *, const pseudo *> symbol_pseudos;
	op_tree tree;
	bool walked;   // the block is walked instead
};

namespace {

// What the session knows of one block: its indexed instructions, listed
// when the block is first asked about, and its index when it has enough
// of them. A block keeps no record of its own, and most blocks have a few
// accesses: the lists of all the blocks share one vector, and a table by
// block number finds a block's, so that a session costs no allocation per
// block and ends without a walk over tables sized by the largest function.
struct block_record {
	uint32_t first;   // its instructions are ops[first, first + count)
	uint32_t count;
	memop_index *index;   // null: walked
};

struct memop_index_session {
	bool active;
	key_index by_block;   // block number + 1: its record
	// The block asked about last and its record: the walks ask about one
	// block several times in a row.
	const basic_block *last_block;
	uint32_t last_record;
	std::vector<block_record> blocks;
	std::vector<instruction *> ops;
	std::vector<std::unique_ptr<memop_index>> indexes;
	std::vector<instruction *> moves;
	// The block of every access, call or asm that died, stopped being an
	// access or changed address, in order.
	std::vector<basic_block *> changed;
	size_t moved;   // changes of address
};
memop_index_session session;

void add_access(memop_index *x, int32_t ordinal)
{
	instruction *insn = x->ops[size_t(ordinal)];
	pseudo_t addr = insn->mem_address;
	if (is_symbol_address(addr)) {
		auto [it, fresh] = x->symbol_pseudos.try_emplace(addr->symbol, addr);
		if (!fresh && it->second != addr)
			x->walked = true;
	}
	address_ops &group = x->by_address[addr];
	auto place = std::lower_bound(group.places.begin(), group.places.end(), insn,
	                              [](const place_ops &p, const instruction *i) { return place_before(p, i->offset, i->size); });
	if (place == group.places.end() || place->offset != insn->offset || place->size != insn->size)
		place = group.places.insert(place, place_ops{ insn->offset, insn->size, {} });
	insert_ordinal(&place->ops, ordinal);
	insert_ordinal(insn->opcode == OP_LOAD ? &group.loads : &group.stores, ordinal);
	group.max_size = std::max(group.max_size, insn->size);
}

// The index of a block of many indexed instructions, or null when they are
// few or the block must be walked.
memop_index *build_index(instruction *const *ops, size_t count)
{
	if (count < MIN_INDEXED_OPS)
		return nullptr;
	auto x = std::make_unique<memop_index>();
	x->ops.assign(ops, ops + count);
	for (size_t i = 0; i < x->ops.size(); i++) {
		if (!is_memop(x->ops[i]))
			continue;
		x->ordinals.emplace(x->ops[i], int32_t(i));
		add_access(x.get(), int32_t(i));
	}
	if (x->walked)
		return nullptr;
	x->tree.build(x->ops);
	session.indexes.push_back(std::move(x));
	return session.indexes.back().get();
}

block_record *record_of(const basic_block *bb)
{
	if (bb == session.last_block)
		return &session.blocks[session.last_record];
	uint32_t *at = session.by_block.lookup(uint64_t(bb->number) + 1);
	if (!at)
		return nullptr;
	session.last_block = bb;
	session.last_record = *at;
	return &session.blocks[*at];
}

block_record *ask(basic_block *bb)
{
	if (block_record *known = record_of(bb))
		return known;
	block_record record = { uint32_t(session.ops.size()), 0, nullptr };
	for (instruction *insn : bb->insns)
		if (insn->bb && is_indexed_op(insn))
			session.ops.push_back(insn);
	record.count = uint32_t(session.ops.size() - record.first);
	record.index = build_index(session.ops.data() + record.first, record.count);
	session.last_block = bb;
	session.last_record = uint32_t(session.blocks.size());
	session.by_block.insert(uint64_t(bb->number) + 1, session.last_record);
	session.blocks.push_back(record);
	return &session.blocks.back();
}

// Accesses whose address changed join the group of their new address.
void apply_moves()
{
	for (instruction *insn : session.moves) {
		if (!insn->bb || !is_memop(insn))
			continue;
		block_record *record = record_of(insn->bb);
		if (!record || !record->index)
			continue;
		memop_index *x = record->index;
		auto found = x->ordinals.find(insn);
		if (found == x->ordinals.end())
			continue;
		add_access(x, found->second);
		x->tree.set_leaf(size_t(found->second), summarize(insn));
		if (x->walked)
			record->index = nullptr;
	}
	session.moves.clear();
}

// The last ordinal of v in (lo, hi) whose instruction is an access of the
// wanted kind through addr, or -1.
int32_t last_access(const memop_index *x, const std::vector<int32_t> &v, int32_t lo, int32_t hi, const pseudo *addr,
                    bool stores_only)
{
	auto it = std::lower_bound(v.begin(), v.end(), hi);
	while (it != v.begin()) {
		--it;
		if (*it <= lo)
			return -1;
		const instruction *insn = x->ops[size_t(*it)];
		if (insn->bb && insn->mem_address == addr &&
		    (stores_only ? insn->opcode == OP_STORE : is_memop(insn)))
			return *it;
	}
	return -1;
}

// The last ordinal in (lo, hi) of an instruction that stops the walk, or
// -1. Summaries that tell of instructions gone are corrected on the way.
int32_t last_stop(memop_index *x, const stop_query &q, int32_t lo, int32_t hi)
{
	for (;;) {
		int64_t i = x->tree.last_below(1, 0, x->tree.leaves, size_t(hi), q);
		if (i <= lo)
			return -1;
		op_summary now = summarize(x->ops[size_t(i)]);
		if (now == x->tree.leaf(size_t(i)))
			return int32_t(i);
		x->tree.set_leaf(size_t(i), now);
	}
}

const address_ops *group_of(const memop_index *x, const pseudo *addr)
{
	auto it = x->by_address.find(addr);
	return it == x->by_address.end() ? nullptr : &it->second;
}

} // namespace

void begin_memop_index()
{
	end_memop_index();
	session.active = true;
}

void end_memop_index()
{
	session.active = false;
	session.last_block = nullptr;
	session.by_block.clear();
	session.blocks.clear();
	session.ops.clear();
	session.indexes.clear();
	session.moves.clear();
	session.changed.clear();
	session.moved = 0;
}

void note_memop_move(instruction *insn)
{
	if (session.active) {
		session.moves.push_back(insn);
		session.changed.push_back(insn->bb);
		session.moved++;
	}
}

void note_memop_gone(const instruction *insn)
{
	if (session.active && insn->bb && is_indexed_op(insn))
		session.changed.push_back(insn->bb);
}

size_t memop_change_count()
{
	return session.changed.size();
}

basic_block *memop_changed_block(size_t i)
{
	return session.changed[i];
}

size_t memop_move_count()
{
	return session.moved;
}

memop_index *block_memop_index(basic_block *bb)
{
	if (!session.active || !bb)
		return nullptr;
	block_record *record = ask(bb);
	if (record->index)
		apply_moves();
	return record->index;
}

memop_view block_memops(basic_block *bb)
{
	if (!session.active) {
		// Outside a session the list lasts until the next call.
		static std::vector<instruction *> listed;
		listed.clear();
		for (instruction *insn : bb->insns)
			if (insn->bb && is_indexed_op(insn))
				listed.push_back(insn);
		return { listed.data(), listed.size() };
	}
	block_record *record = ask(bb);
	return { session.ops.data() + record->first, record->count };
}

size_t indexed_op_count(const memop_index *x)
{
	return x->ops.size();
}

instruction *indexed_op(const memop_index *x, int32_t ordinal)
{
	return x->ops[size_t(ordinal)];
}

int32_t memop_ordinal(const memop_index *x, const instruction *insn)
{
	auto it = x->ordinals.find(insn);
	return it == x->ordinals.end() ? -1 : it->second;
}

instruction *last_deciding_op(memop_index *x, const instruction *access, int32_t lo, int32_t hi, int local,
                              bool passes_loads, int *overlap)
{
	apply_moves();
	const pseudo *addr = access->mem_address;
	int32_t best = -1;
	*overlap = 0;
	auto consider = [&](int32_t ordinal, int verdict) {
		if (ordinal > best) {
			best = ordinal;
			*overlap = verdict;
		}
	};
	if (const address_ops *group = group_of(x, addr)) {
		// The same place gives or holds the value.
		auto same = std::lower_bound(
			group->places.begin(), group->places.end(), access,
			[](const place_ops &p, const instruction *i) { return place_before(p, i->offset, i->size); });
		if (same != group->places.end() && same->offset == access->offset && same->size == access->size)
			consider(last_access(x, same->ops, lo, hi, addr, false), 1);
		// Other places of the address that share bits with it may change
		// it: those that start less than the longest access before it.
		__int128 start = __int128(access->offset) * bits_in_char, end = start + access->size;
		auto first = std::partition_point(group->places.begin(), group->places.end(), [&](const place_ops &p) {
			return __int128(p.offset) * bits_in_char + group->max_size <= start;
		});
		for (auto p = first; p != group->places.end(); ++p) {
			__int128 p_start = __int128(p->offset) * bits_in_char, p_end = p_start + p->size;
			if (p_start >= end)
				break;
			if (p_end <= start || (p->offset == access->offset && p->size == access->size))
				continue;
			consider(last_access(x, p->ops, std::max(lo, best), hi, addr, passes_loads), -1);
		}
	}
	stop_query q = { MEMORY_ASM, false, false, addr };
	if (!local) {
		q.kinds |= CALL_OP | ENTRY_OP;
		q.stores = true;
		q.loads = !passes_loads;
		if (!is_symbol_address(addr))
			q.kinds |= SYMBOL_STORE | (passes_loads ? 0 : SYMBOL_LOAD);
	}
	consider(last_stop(x, q, std::max(lo, best), hi), -1);
	return best >= 0 ? x->ops[size_t(best)] : nullptr;
}

bool remove_dead_stores_indexed(memop_index *x, pseudo_t addr, int local)
{
	apply_moves();
	const address_ops *group = group_of(x, addr);
	stop_query q = { 0, false, false, addr };
	if (!local)
		q = { CALL_OP | MEMORY_ASM, true, true, addr };
	int32_t hi = int32_t(x->ops.size());
	for (;;) {
		int32_t stop = -1;
		if (group) {
			auto it = std::lower_bound(group->loads.begin(), group->loads.end(), hi);
			while (it != group->loads.begin() && stop < 0) {
				--it;
				const instruction *insn = x->ops[size_t(*it)];
				if (insn->bb && insn->opcode == OP_LOAD && insn->mem_address == addr)
					stop = *it;
			}
		}
		if (q.kinds)
			stop = std::max(stop, last_stop(x, q, stop, hi));
		if (group) {
			auto it = std::lower_bound(group->stores.begin(), group->stores.end(), hi);
			while (it != group->stores.begin()) {
				--it;
				if (*it <= stop)
					break;
				instruction *insn = x->ops[size_t(*it)];
				// A volatile store is an effect of its own, read or not.
				if (insn->bb && insn->opcode == OP_STORE && insn->mem_address == addr && !(insn->is_volatile & 1))
					kill_insn(insn, 1);
			}
		}
		if (stop < 0)
			return false;
		// Killing a store may have killed the access that stopped the
		// walk, when it fed nothing else: then the walk goes on past it.
		const instruction *insn = x->ops[size_t(stop)];
		if ((insn->bb && insn->opcode == OP_LOAD && insn->mem_address == addr) || may_stop(summarize(insn), q))
			return true;
		hi = stop;
	}
}
