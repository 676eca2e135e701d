// The search back from a load, over the paths into its block, for the
// accesses that give its value: find_dominating_memops. A depth-first walk
// over the parents: a block that decides about the load's place gives a
// value (a phi source) or fails the search; one that does not is entered,
// once, and its parents walked in turn.
//
// A load of a global after many conditional stores searches back to the
// function's entry, which may change a global, and fails there: each load
// of a long function costs the length of the function, in every round of
// the optimizer. So a failed search is remembered. The search numbers the
// blocks it enters in order; for a block still being walked when it
// failed, the walk beyond the block entered the blocks of higher numbers
// and found a known number of values. A later search for the same place
// that is about to enter such a block fails there too, with as many
// values, when its walk beyond would be the same walk: the remembered walk
// met again no block entered before it began, nothing changed since in the
// blocks it entered or met, the later search entered none of them, and the
// later load's own block, if met, decides as it did. A search for another
// place of the address may take a failure that found no value, when no
// block that walk entered or met holds an access overlapping its place and
// the access that made the search fail stops it too.
// needs: a memop index session around a session of searches (its list of
// changed blocks); breaks: nothing.
#include <algorithm>
#include <unordered_map>
#include <vector>

#include "ir/ir.h"
#include "key_set.h"

namespace {

enum walk_result { NO_DECISION, GIVES_VALUE, MAY_CHANGE };

bool is_memop(const instruction *insn)
{
	return insn->opcode == OP_LOAD || insn->opcode == OP_STORE;
}

walk_result find_in_block(instruction *load, basic_block *bb, int local, instruction **found)
{
	if (memop_index *x = block_memop_index(bb)) {
		// The walk from the end of the load's own block stops at the load.
		int32_t lo = bb == load->bb ? memop_ordinal(x, load) : -1;
		int overlap;
		instruction *insn = last_deciding_op(x, load, lo, int32_t(indexed_op_count(x)), local, true, &overlap);
		if (!insn)
			return NO_DECISION;
		if (overlap < 0 || memop_types_conflict(load->type, insn->type))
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
		if (memop_types_conflict(load->type, insn->type))
			return MAY_CHANGE;
		*found = insn;
		return GIVES_VALUE;
	}
	return NO_DECISION;
}

// A load's place as the search sees it. Two loads of one place decide alike
// in every block but their own, unless a value of one kind is none of the
// other.
struct place_key {
	const pseudo *addr;
	int64_t offset;
	uint32_t size;
	uint8_t kind;   // integer-like, floating or neither

	bool operator==(const place_key &) const = default;
};

struct place_hash {
	size_t operator()(const place_key &k) const
	{
		uint64_t h = uint64_t(uintptr_t(k.addr)) * 0x9e3779b97f4a7c15ull;
		h ^= uint64_t(k.offset) * 0xc2b2ae3d27d4eb4full + (uint64_t(k.size) << 8) + k.kind;
		return size_t(h ^ (h >> 29));
	}
};

place_key key_of(const instruction *load)
{
	uint8_t kind = is_integer_like_type(load->type) ? 1 : is_float_type(load->type) ? 2 : 0;
	return { load->mem_address, load->offset, load->size, kind };
}

// A block as one failed search saw it. The load's block is number 1.
struct block_note {
	uint32_t seq;       // its number, 0 when the search did not enter it
	uint32_t touched;   // the highest number of a block whose walk entered or met it
	int32_t failure;    // its failure in failures, or -1
};

struct remembered_failure {
	uint32_t seq;
	uint64_t sources;          // the values the walk beyond the block found
	basic_block *decided_in;   // the block that made the search fail
};

// What one failed search learned, for its place.
struct search_memory {
	place_key key;
	key_index note_of;   // block number + 1: its note
	std::vector<block_note> notes;
	std::vector<remembered_failure> failures;
	size_t changes_seen;   // of the memop index's list of changed blocks
	uint32_t stale;        // the failures of blocks numbered up to this one are out of date
	uint64_t last_use;
	bool live;
};

// The accesses through one address, by their first bit, for the searches
// for its other places. Those that died since stay; those that moved in
// since are missing until the list is made again.
struct access_span {
	__int128 start;
	uint32_t size;
	basic_block *bb;
};

struct address_spans {
	std::vector<access_span> spans;
	uint32_t max_size;
	size_t moves_seen;   // the memop index's count of changes of address
};

// A block entered by the search, with the cursor over its parents.
struct search_frame {
	basic_block *bb;
	list_cursor<basic_block> parent;
	uint32_t seq;
	uint32_t low;             // the lowest number of a block met again beyond this one
	uint64_t found_before;    // the values found before the search entered it
};

// What the searches of one session share, and the search under way.
struct search_session {
	bool active;
	bool remembers;   // the function is large enough
	size_t budget;   // notes kept at most, over all memories
	size_t notes_kept;
	uint64_t clock;
	std::vector<search_memory> memories;
	std::unordered_map<place_key, uint32_t, place_hash> memory_of;
	std::unordered_map<const pseudo *, uint32_t> latest_of;   // an address's last memory
	std::unordered_map<const pseudo *, address_spans> spans_of;

	std::vector<search_frame> stack;
	std::vector<found_value> found;
	key_index seq_of;   // block number + 1: the number the search gave it
	std::vector<std::pair<basic_block *, uint32_t>> entered;   // a block and its number
	std::vector<std::pair<basic_block *, uint32_t>> met;       // a parent and the number of the walked block
};
search_session session;

// A search that goes beyond this many blocks with one overlapping access of
// another place takes no failure of another place: it looks at them all.
constexpr size_t MAX_SPANS_LOOKED_AT = 64;
// In a function of fewer blocks every search is short; and a search that
// entered fewer blocks is cheaper to make again than to remember, nor does
// it displace the memory of a longer one.
constexpr size_t MIN_BLOCKS_TO_REMEMBER = 64;
constexpr size_t MIN_ENTERED_TO_REMEMBER = 16;

uint64_t block_key(const basic_block *bb)
{
	return uint64_t(bb->number) + 1;
}

const block_note *note_in(search_memory &m, const basic_block *bb)
{
	uint32_t *at = m.note_of.lookup(block_key(bb));
	return at ? &m.notes[*at] : nullptr;
}

block_note &note_for(search_memory &m, const basic_block *bb)
{
	if (uint32_t *at = m.note_of.lookup(block_key(bb)))
		return m.notes[*at];
	m.note_of.insert(block_key(bb), uint32_t(m.notes.size()));
	m.notes.push_back({ 0, 0, -1 });
	return m.notes.back();
}

uint32_t touched_in(search_memory &m, const basic_block *bb)
{
	const block_note *note = note_in(m, bb);
	return note ? note->touched : 0;
}

// Empties a memory; its storage stays for the next one.
void clear_memory(search_memory &m)
{
	m.note_of.clear();
	m.notes.clear();
	m.failures.clear();
	m.live = false;
}

void forget(uint32_t i)
{
	search_memory &m = session.memories[i];
	session.notes_kept -= m.notes.size();
	session.memory_of.erase(m.key);
	auto latest = session.latest_of.find(m.key.addr);
	if (latest != session.latest_of.end() && latest->second == i)
		session.latest_of.erase(latest);
	clear_memory(m);
}

// The memory for a load: of its place, or the last of its address. Brought
// up to date with the blocks that changed since it was last asked; one that
// would take longer to bring up to date than the search it stands for took
// is forgotten instead.
search_memory *memory_for(const place_key &key)
{
	uint32_t i;
	auto own = session.memory_of.find(key);
	if (own != session.memory_of.end()) {
		i = own->second;
	} else {
		auto latest = session.latest_of.find(key.addr);
		if (latest == session.latest_of.end())
			return nullptr;
		i = latest->second;
	}
	search_memory &m = session.memories[i];
	size_t n = memop_change_count();
	if (n - m.changes_seen > m.notes.size()) {
		forget(i);
		return nullptr;
	}
	for (; m.changes_seen < n; m.changes_seen++) {
		basic_block *bb = memop_changed_block(m.changes_seen);
		if (const block_note *note = bb ? note_in(m, bb) : nullptr)
			m.stale = std::max(m.stale, note->touched);
	}
	m.last_use = ++session.clock;
	return &m;
}

const address_spans &spans_of(const pseudo *addr)
{
	auto [it, fresh] = session.spans_of.try_emplace(addr);
	address_spans &a = it->second;
	if (!fresh && a.moves_seen == memop_move_count())
		return a;
	a.spans.clear();
	a.max_size = 0;
	a.moves_seen = memop_move_count();
	for (pseudo_user *pu : addr->users) {
		instruction *insn = pu->insn;
		if (!insn->bb || !is_memop(insn) || pu->userp != &insn->mem_address)
			continue;
		a.spans.push_back({ __int128(insn->offset) * bits_in_char, insn->size, insn->bb });
		a.max_size = std::max(a.max_size, insn->size);
	}
	std::stable_sort(a.spans.begin(), a.spans.end(),
	                 [](const access_span &x, const access_span &y) { return x.start < y.start; });
	return a;
}

// The search under way, as the memory's failures see it.
struct asking_search {
	instruction *load;
	place_key key;
	int local;
	uint32_t entered_max;    // the highest number in the memory of a block the search entered
	int load_block_decides;  // whether the load's block decides after the load: -1 not asked yet
};

// No block met beyond the failure holds an access of the search's place or
// one overlapping it.
bool no_overlap_beyond(search_memory &m, const remembered_failure &f, const asking_search &s)
{
	if (!has_use_list(s.key.addr))
		return false;
	const address_spans &a = spans_of(s.key.addr);
	__int128 start = __int128(s.key.offset) * bits_in_char, end = start + s.key.size;
	auto first = std::partition_point(a.spans.begin(), a.spans.end(),
	                                  [&](const access_span &x) { return x.start + a.max_size <= start; });
	size_t looked_at = 0;
	for (auto x = first; x != a.spans.end() && x->start < end; ++x) {
		if (x->start + x->size <= start)
			continue;
		if (++looked_at > MAX_SPANS_LOOKED_AT || touched_in(m, x->bb) >= f.seq)
			return false;
	}
	return true;
}

// The remembered failure of the block that the search is about to enter,
// when the walk beyond it would be the walk remembered.
const remembered_failure *failure_at(search_memory &m, basic_block *bb, asking_search &s)
{
	const block_note *note = note_in(m, bb);
	if (!note || note->failure < 0)
		return nullptr;
	const remembered_failure &f = m.failures[size_t(note->failure)];
	if (f.seq <= m.stale || s.entered_max >= f.seq)
		return nullptr;
	instruction *def;
	if (m.key == s.key) {
		// The load's block, met beyond as a parent, stops the walk at the
		// load now: the same unless something after the load decides.
		if (s.load_block_decides < 0)
			s.load_block_decides = find_in_block(s.load, s.load->bb, s.local, &def) != NO_DECISION;
		if (!s.load_block_decides && touched_in(m, s.load->bb) >= f.seq)
			return nullptr;
		return &f;
	}
	// Another place of the address: the blocks beyond decide alike for
	// both when they hold no access that overlaps either, which a failure
	// that found no value shows for the remembered place.
	if (f.sources || find_in_block(s.load, f.decided_in, s.local, &def) != MAY_CHANGE)
		return nullptr;
	return no_overlap_beyond(m, f, s) ? &f : nullptr;
}

// Makes room for a memory of about this many notes: the memories least
// recently asked go first. False when it would not fit at all.
bool make_room(size_t notes, uint32_t keep)
{
	if (notes > session.budget)
		return false;
	while (session.notes_kept + notes > session.budget) {
		uint32_t oldest = UINT32_MAX;
		for (uint32_t i = 0; i < session.memories.size(); i++) {
			const search_memory &m = session.memories[i];
			if (m.live && i != keep && (oldest == UINT32_MAX || m.last_use < session.memories[oldest].last_use))
				oldest = i;
		}
		if (oldest == UINT32_MAX)
			return false;
		forget(oldest);
	}
	return true;
}

// Remembers the failure of a search that took no failure remembered before:
// for each block on its path whose walk was its own.
void remember(const place_key &key, basic_block *decided_in)
{
	if (session.entered.size() < MIN_ENTERED_TO_REMEMBER)
		return;
	bool any = false;
	uint32_t low = UINT32_MAX;
	for (size_t j = session.stack.size(); j-- > 0 && !any;) {
		low = std::min(low, session.stack[j].low);
		any = low >= session.stack[j].seq;
	}
	if (!any)
		return;
	auto known = session.memory_of.find(key);
	uint32_t i;
	if (known != session.memory_of.end()) {
		i = known->second;
		forget(i);
	} else {
		i = 0;
		while (i < session.memories.size() && session.memories[i].live)
			i++;
		if (i == session.memories.size())
			session.memories.emplace_back();
	}
	if (!make_room(session.entered.size() + session.met.size(), i))
		return;
	search_memory &m = session.memories[i];
	m.key = key;
	m.live = true;
	for (auto [bb, seq] : session.entered) {
		block_note &note = note_for(m, bb);
		note.seq = seq;
		note.touched = std::max(note.touched, seq);
	}
	for (auto [bb, seq] : session.met) {
		block_note &note = note_for(m, bb);
		note.touched = std::max(note.touched, seq);
	}
	uint64_t found = session.found.size();
	low = UINT32_MAX;
	for (size_t j = session.stack.size(); j-- > 0;) {
		const search_frame &frame = session.stack[j];
		low = std::min(low, frame.low);
		if (low < frame.seq)
			continue;
		note_for(m, frame.bb).failure = int32_t(m.failures.size());
		m.failures.push_back({ frame.seq, found - frame.found_before, decided_in });
	}
	m.changes_seen = memop_change_count();
	m.stale = 0;
	m.last_use = ++session.clock;
	session.notes_kept += m.notes.size();
	session.memory_of[key] = i;
	session.latest_of[key.addr] = i;
}

void enter(basic_block *bb, uint32_t seq, bool remembering, search_memory *m, asking_search *s)
{
	if (remembering) {
		session.seq_of.insert(block_key(bb), seq);
		session.entered.push_back({ bb, seq });
	}
	if (m) {
		const block_note *note = note_in(*m, bb);
		if (note)
			s->entered_max = std::max(s->entered_max, note->seq);
	}
	session.stack.push_back({ bb, walk(bb->parents), seq, UINT32_MAX, session.found.size() });
}

load_search failed(uint64_t beyond)
{
	return { 0, session.found.size() + beyond, session.found.data(), session.found.size() };
}

} // namespace

void begin_load_searches(entrypoint *ep)
{
	end_load_searches();
	size_t blocks = 0;
	for (basic_block *bb : ep->blocks) {
		(void)bb;
		blocks++;
	}
	session.active = true;
	session.remembers = blocks >= MIN_BLOCKS_TO_REMEMBER;
	session.budget = 64 * blocks + 65536;
}

void end_load_searches()
{
	session.active = false;
	session.notes_kept = 0;
	for (search_memory &m : session.memories)
		clear_memory(m);
	session.memory_of.clear();
	session.latest_of.clear();
	session.spans_of.clear();
}

// Every block is searched once per load (the stamp), so loops end; the walk
// keeps its own stack, since chains of blocks can be long.
load_search find_dominating_memops(instruction *load, basic_block *bb, int local)
{
	session.stack.clear();
	session.found.clear();
	session.entered.clear();
	session.met.clear();
	session.seq_of.clear();
	// Only a search from the load's own block is remembered, and only in a
	// session, whose list of changed blocks tells when a memory is stale.
	bool remembering = session.active && session.remembers && bb == load->bb;
	asking_search s = { load, key_of(load), local, 0, -1 };
	search_memory *m = remembering ? memory_for(s.key) : nullptr;
	uint64_t stamp = bb->stamp;
	uint32_t next_seq = 1;
	enter(bb, next_seq, remembering, m, &s);
	while (!session.stack.empty()) {
		search_frame &top = session.stack.back();
		if (!top.parent) {
			uint32_t low = top.low;
			session.stack.pop_back();
			if (!session.stack.empty())
				session.stack.back().low = std::min(session.stack.back().low, low);
			continue;
		}
		basic_block *parent = *top.parent;
		++top.parent;
		if (remembering)
			session.met.push_back({ parent, top.seq });
		instruction *def = nullptr;
		switch (find_in_block(load, parent, local, &def)) {
		case MAY_CHANGE:
			if (remembering)
				remember(s.key, parent);
			return failed(0);
		case GIVES_VALUE:
			session.found.push_back({ parent, def });
			break;
		case NO_DECISION:
			if (parent->stamp == stamp) {
				if (remembering) {
					// A block of the same stamp that the search did not
					// number makes no walk beyond its own.
					uint32_t *seq = session.seq_of.lookup(block_key(parent));
					top.low = std::min(top.low, seq ? *seq : 0);
				}
				break;
			}
			if (m) {
				if (const remembered_failure *f = failure_at(*m, parent, s))
					return failed(f->sources);
			}
			parent->stamp = stamp;
			enter(parent, ++next_seq, remembering, m, &s);   // top is not used after this
			break;
		}
	}
	return { 1, session.found.size(), session.found.data(), session.found.size() };
}
