// Pointer lists: node layout, whole-list operations, walks and the sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "ast/ast.h"

namespace {

// Entries are addresses of these records; aligned, so the two low bits are
// free for tags.
struct alignas(8) item {
	// Sort key read by key_of and compare_keys; the sort tests give records small non-negative
	// keys, and many records share one.
	int key;
	// Position the record had before sorting; check_sort uses it to confirm that records with
	// equal keys keep their input order.
	int order;
};

// Every test entry is the address of one of these records, so entry_name can print it as E and its
// index; E does no bounds check, and every index used here stays below 64.
item pool[64];
// Written into the unused slots of hand-made nodes; no operation may read it
// as an entry.
item garbage;

void *E(int i) { return &pool[i]; }
// N stands both for a null entry and, in a shape whose node has a deleted count, for a deleted
// slot; which one it is depends only on that count.
void *const N = nullptr;
void *const A = E(0);
void *const B = E(1);
void *const C = E(2);
void *const D = E(3);
// X and Y lie outside the ranges entries() hands out in the split and insert tests, so where they
// land in a node is unambiguous.
void *const X = E(40);
void *const Y = E(41);

// The slot contents the tests expect after a delete frees the last used slot of a node, and after
// undo takes an entry back; they are only compared, never interpreted.
const uintptr_t DELETED_POISON = 0xF0F0F0F0;
const uintptr_t UNDONE_POISON = 0xF1F1F1F1;

std::string entry_name(const void *p)
{
	if (!p)
		return "null";
	const item *it = static_cast<const item *>(p);
	char buf[32];
	// Pool records print as E<index> to match the shape notation of the tests, other addresses
	// print raw, and null prints as "null", so failure messages read like the test tables.
	if (it >= pool && it < pool + 64)
		snprintf(buf, sizeof buf, "E%d", int(it - pool));
	else
		snprintf(buf, sizeof buf, "%p", p);
	return buf;
}

// One node as a test sees it: its used slots and its count of deleted slots.
// In a node with deleted slots, every null is taken for a deleted slot.
struct node_layout {
	// Only the slots below used_slots; whatever sits past them in a real node is not part of the
	// layout.
	std::vector<void *> slots;
	int deleted;
	// The defaulted comparison checks both the slots and the deleted count, so EXPECT_EQ on whole
	// shapes catches a wrong counter as well as a wrong slot.
	bool operator==(const node_layout &) const = default;
};
typedef std::vector<node_layout> shape;

node_layout node(std::initializer_list<void *> slots, int deleted = 0)
{
	return node_layout{ std::vector<void *>(slots), deleted };
}

node_layout node_of(const std::vector<void *> &slots, int deleted = 0)
{
	return node_layout{ slots, deleted };
}

std::ostream &operator<<(std::ostream &os, const node_layout &n)
{
	os << "{";
	for (size_t i = 0; i < n.slots.size(); i++)
		os << (i ? " " : "") << entry_name(n.slots[i]);
	return os << " | deleted " << n.deleted << "}";
}

std::vector<void *> entries(int first, int count)
{
	std::vector<void *> v;
	for (int i = 0; i < count; i++)
		v.push_back(E(first + i));
	return v;
}

// Builds a ring of hand-filled nodes, in order; null for no node.
ptr_list *build(const shape &nodes)
{
	// Every slot is first filled with &garbage, so a read past used_slots yields garbage, which no
	// test ever expects. The counters are set by hand, bypassing the add path, so empty nodes and
	// nulls counted as deleted slots can be built. The first node links to itself; each later node
	// goes in before the head, which is the ring's tail, so with n0 and n1 the result is n0->next
	// == n1 and n0->prev == n1.
	ptr_list *head = nullptr;
	for (const node_layout &want : nodes) {
		ptr_list *n = __alloc_ptr_list(0);
		for (void *&slot : n->slots)
			slot = &garbage;
		for (size_t i = 0; i < want.slots.size(); i++)
			n->slots[i] = want.slots[i];
		n->used_slots = want.slots.size();
		n->deleted_slots = want.deleted;
		if (!head) {
			head = n->prev = n->next = n;
		} else {
			n->prev = head->prev;
			n->next = head;
			head->prev->next = n;
			head->prev = n;
		}
	}
	return head;
}

ptr_list *build_by_append(const std::vector<void *> &v)
{
	// Unlike build, this uses the real append, so the nodes fill up 13 slots at a time just as
	// production lists do.
	ptr_list *head = nullptr;
	for (void *e : v)
		__add_ptr_list(&head, e);
	return head;
}

// The nodes in ring order, checking on the way that prev and next agree.
std::vector<ptr_list *> nodes_of(const ptr_list *head)
{
	std::vector<ptr_list *> v;
	if (!head)
		return v;
	const ptr_list *n = head;
	// Each step checks that next->prev points back, which catches a one-sided relink. The 100000
	// cap turns a ring that never returns to head into a failure instead of an endless loop, and
	// the final check confirms that head->prev is the tail.
	do {
		EXPECT_EQ(n->next->prev, n) << "ring broken after node " << v.size();
		v.push_back(const_cast<ptr_list *>(n));
		n = n->next;
		if (v.size() > 100000) {
			ADD_FAILURE() << "ring does not close";
			break;
		}
	} while (n != head);
	EXPECT_EQ(head->prev, v.back());
	return v;
}

shape read_shape(const ptr_list *head)
{
	shape s;
	for (ptr_list *n : nodes_of(head)) {
		// used_slots is checked against the node capacity before the slots are copied; copying
		// only the used slots keeps the garbage filler out of the shape.
		EXPECT_GE(n->used_slots, 0);
		EXPECT_LE(n->used_slots, PTR_LIST_NODE_SLOTS);
		s.push_back(node_of(std::vector<void *>(n->slots, n->slots + n->used_slots), n->deleted_slots));
	}
	return s;
}

// What a walk must visit: every used slot, except nulls in nodes with
// deleted slots.
std::vector<void *> visible(const shape &s)
{
	// Applies the null rule per node: for example node({ N, A }, 1) yields only A, while node({ N,
	// B }) yields N and B.
	std::vector<void *> v;
	for (const node_layout &n : s)
		for (void *e : n.slots)
			if (n.deleted == 0 || e)
				v.push_back(e);
	return v;
}

std::vector<void *> raw_slots(const shape &s)
{
	// Every used slot, including the nulls that mark deleted slots; entry_at, contains and
	// to_array are checked against this count rather than against what a walk sees.
	std::vector<void *> v;
	for (const node_layout &n : s)
		v.insert(v.end(), n.slots.begin(), n.slots.end());
	return v;
}

std::vector<void *> concat(std::vector<void *> a, const std::vector<void *> &b)
{
	a.insert(a.end(), b.begin(), b.end());
	return a;
}

std::vector<void *> walk_forward(ptr_list *head)
{
	// Wraps the raw head in list<item> so the typed walk iterator is exercised; the iterator
	// converts to false once it has passed the last visible entry.
	list<item> l = { head };
	std::vector<void *> v;
	for (auto it = walk(l); it; ++it)
		v.push_back(*it);
	return v;
}

std::vector<void *> walk_backward(ptr_list *head)
{
	list<item> l = { head };
	std::vector<void *> v;
	for (auto it = reverse_walk(l); it; ++it)
		v.push_back(*it);
	return v;
}

std::vector<void *> reversed(std::vector<void *> v)
{
	std::reverse(v.begin(), v.end());
	return v;
}

bool on_free_list(const ptr_list *n)
{
	// Each free node's first word holds the next free node, so following that chain tells whether
	// a node was released rather than left linked or leaked.
	for (void *p = ptr_list_allocator.free_list; p; p = *static_cast<void **>(p))
		if (p == n)
			return true;
	return false;
}

// ---------------------------------------------------------------------------
// Appending

TEST(PtrListAppend, FourteenthEntryStartsSecondNode)
{
	ptr_list *head = nullptr;
	// The first 13 appends fill the head node in place, and each call returns the address of the
	// slot it wrote, which later tests rely on as a stable handle.
	for (int i = 0; i < 13; i++) {
		void **slot = __add_ptr_list(&head, E(i));
		EXPECT_EQ(slot, &head->slots[i]);
	}
	ASSERT_EQ(head->next, head);
	ASSERT_EQ(head->prev, head);

	// The 14th append finds the head full and links a second node after it, making a two-node ring
	// in which each node is the other's prev and next.
	void **slot = __add_ptr_list(&head, E(13));
	ptr_list *second = head->next;
	ASSERT_NE(second, head);
	EXPECT_EQ(head->prev, second);
	EXPECT_EQ(second->next, head);
	EXPECT_EQ(second->prev, head);
	EXPECT_EQ(slot, &second->slots[0]);
	EXPECT_EQ(head->used_slots, 13);
	EXPECT_EQ(second->used_slots, 1);
	EXPECT_EQ(*slot, E(13));
	ptr_list_free_all(&head);
}

TEST(PtrListAppend, NodesFillUpInOrder)
{
	// The sizes straddle node boundaries: 12, 13 and 14 sit around the first boundary, 26 and 27
	// around the second, and 40 gives nodes of 13, 13, 13 and 1.
	for (int n : { 0, 1, 12, 13, 14, 26, 27, 40 }) {
		SCOPED_TRACE(n);
		std::vector<void *> v = entries(0, n);
		ptr_list *head = nullptr;
		for (void *e : v) {
			void **slot = __add_ptr_list(&head, e);
			EXPECT_EQ(*slot, e);
		}
		// Every node but the last is full.
		shape expected;
		// The expected shape steps 13 at a time and gives the last node whatever remains; for n =
		// 27 that is 13, 13 and 1.
		for (int i = 0; i < n; i += PTR_LIST_NODE_SLOTS)
			expected.push_back(node_of(entries(i, std::min(int(PTR_LIST_NODE_SLOTS), n - i))));
		EXPECT_EQ(read_shape(head), expected);
		EXPECT_EQ(ptr_list_size(head), n);
		ptr_list_free_all(&head);
	}
}

TEST(PtrListAppend, NodeWithDeletedSlotsStillTakesEntries)
{
	// Appending goes to used_slots even in a node that has deleted slots, and it leaves the
	// deleted count at 1.
	ptr_list *head = build({ node({ A, N }, 1) });
	__add_ptr_list(&head, B);
	EXPECT_EQ(read_shape(head), shape({ node({ A, N, B }, 1) }));
	ptr_list_free_all(&head);
}

TEST(PtrListAppend, TagGoesIntoLowBits)
{
	list<item> l = { nullptr };
	// Records are 8-aligned, so tags 0 through 3 fit in the two low bits; the stored slot is the
	// address ORed with the tag, and untag and tag_of split it back apart.
	for (unsigned long tag = 0; tag < 4; tag++) {
		item **slot = add_ptr_list_tag(&l, &pool[tag], tag);
		EXPECT_EQ(reinterpret_cast<uintptr_t>(*slot), reinterpret_cast<uintptr_t>(&pool[tag]) | tag);
		EXPECT_EQ(untag(*slot), &pool[tag]);
		EXPECT_EQ(tag_of(*slot), tag);
	}
	EXPECT_EQ(ptr_list_size(l), 4);
	free_all(&l);
}

TEST(PtrListDeathTest, TaggedAppendRejectsMisalignedEntry)
{
	ptr_list *head = nullptr;
	void *odd = reinterpret_cast<char *>(E(0)) + 1;
	// The regex matches the assertion message: the function signature and then the failed
	// condition; E(0) + 1 sets a low bit that a tag would need.
	EXPECT_DEATH(__add_ptr_list_tag(&head, odd, 0),
	             "void \\*\\*__add_ptr_list_tag\\(struct ptr_list \\*\\*, void \\*, unsigned long\\).*"
	             "\\(3 & \\(unsigned long\\)ptr\\) == 0");
}

TEST(PtrListDeathTest, TaggedAppendRejectsWideTag)
{
	ptr_list *head = nullptr;
	// Tag 4 has a bit above the two low ones, so the tag check fails even though the pointer
	// itself is aligned.
	EXPECT_DEATH(__add_ptr_list_tag(&head, E(0), 4),
	             "void \\*\\*__add_ptr_list_tag\\(struct ptr_list \\*\\*, void \\*, unsigned long\\).*"
	             "\\(~3 & tag\\) == 0");
}

// ---------------------------------------------------------------------------
// Queries

struct query_case {
	const char *name;
	shape nodes;
	// Count of what a walk visits, not of used slots; several means more than one visible entry,
	// and first and last are the visible ends.
	int size;
	bool empty;
	bool several;
	void *first;
	void *last;
};

const std::vector<query_case> &query_cases()
{
	// A traced example is the "deleted nodes around a null entry" case: the outer nodes' nulls are
	// deleted slots, while the middle node has no deletions, so its null counts as an entry; the
	// size is 1, and first and last are both that null.
	static const std::vector<query_case> cases = {
		{ "no node", {}, 0, true, false, N, N },
		{ "one entry", { node({ A }) }, 1, false, false, A, A },
		{ "two entries", { node({ A, B }) }, 2, false, true, A, B },
		{ "null entry first", { node({ N, B }) }, 2, false, true, N, B },
		{ "null entry last", { node({ A, N }) }, 2, false, true, A, N },
		{ "deleted slot before the entry", { node({ N, A }, 1) }, 1, false, false, A, A },
		{ "deleted slot after the entry", { node({ A, N }, 1) }, 1, false, false, A, A },
		{ "every slot deleted", { node({ N, N }, 2) }, 0, true, false, N, N },
		{ "entry between empty nodes", { node({}), node({ A }), node({}) }, 1, false, false, A, A },
		{ "only empty nodes", { node({}), node({}) }, 0, true, false, N, N },
		{ "deleted slots at both ends",
		  { node({ N }, 1), node({ B, C }), node({ D, N }, 1) }, 3, false, true, B, D },
		{ "one live entry in each of two nodes",
		  { node({ A, N }, 1), node({ N, B }, 1) }, 2, false, true, A, B },
		{ "deleted nodes around a null entry",
		  { node({ N }, 1), node({ N }), node({ N }, 1) }, 1, false, false, N, N },
	};
	return cases;
}

TEST(PtrListQuery, SizeEmptinessAndEnds)
{
	for (const query_case &c : query_cases()) {
		SCOPED_TRACE(c.name);
		ptr_list *head = build(c.nodes);
		EXPECT_EQ(ptr_list_size(head), c.size);
		EXPECT_EQ(ptr_list_is_empty(head), c.empty);
		EXPECT_EQ(ptr_list_has_several(head), c.several);
		EXPECT_EQ(ptr_list_first_entry(head), c.first);
		EXPECT_EQ(ptr_list_last_entry(head), c.last);
		// The ends are what walks meet first.
		std::vector<void *> walked = walk_forward(head);
		// An empty list reports null for both ends, which cannot be told apart from a null entry,
		// so the comparison with the walk is made only when the walk found something.
		if (!walked.empty()) {
			EXPECT_EQ(ptr_list_first_entry(head), walked.front());
			EXPECT_EQ(ptr_list_last_entry(head), walked.back());
		}
		ptr_list_free_all(&head);
	}
}

TEST(PtrListQuery, EntryAtCountsEveryUsedSlot)
{
	for (const query_case &c : query_cases()) {
		SCOPED_TRACE(c.name);
		ptr_list *head = build(c.nodes);
		std::vector<void *> slots = raw_slots(c.nodes);
		// Indexing counts raw used slots across nodes, skipping empty nodes but not deleted slots:
		// in "deleted slot before the entry", index 0 is null and index 1 is A. Any index past the
		// last used slot gives null.
		for (unsigned i = 0; i < slots.size(); i++)
			EXPECT_EQ(ptr_list_entry_at(head, i), slots[i]) << i;
		EXPECT_EQ(ptr_list_entry_at(head, slots.size()), nullptr);
		EXPECT_EQ(ptr_list_entry_at(head, slots.size() + 20), nullptr);
		ptr_list_free_all(&head);
	}
}

TEST(PtrListQuery, EntryAtAcrossFullNodes)
{
	std::vector<void *> v = entries(0, 30);
	ptr_list *head = build_by_append(v);
	for (unsigned i = 0; i < v.size(); i++)
		EXPECT_EQ(ptr_list_entry_at(head, i), v[i]) << i;
	EXPECT_EQ(ptr_list_entry_at(head, 30), nullptr);
	ptr_list_free_all(&head);
}

TEST(PtrListQuery, ContainsLooksAtUsedSlotsOnly)
{
	for (const query_case &c : query_cases()) {
		SCOPED_TRACE(c.name);
		ptr_list *head = build(c.nodes);
		std::vector<void *> slots = raw_slots(c.nodes);
		for (void *probe : { A, B, C, D, X, N }) {
			// Contains searches every used slot, so N is found in a node whose null is a deleted
			// slot; the expected value is therefore taken from raw_slots, not from visible.
			bool expected = std::find(slots.begin(), slots.end(), probe) != slots.end();
			EXPECT_EQ(ptr_list_contains(head, probe), expected) << entry_name(probe);
		}
		// Garbage beyond used_slots is never an entry.
		EXPECT_FALSE(ptr_list_contains(head, &garbage));
		ptr_list_free_all(&head);
	}
}

TEST(PtrListQuery, ToArray)
{
	const shape nodes = { node({ A, B, C }), node({ N, D }, 1) };
	const std::vector<void *> all = raw_slots(nodes);
	// The table's expectations: with a positive max the result is the total of used slots (5,
	// counting the deleted slot's null) while at most max slots are copied; a max of 0 or less, or
	// an empty list, returns 0 and copies nothing.
	struct row {
		bool empty_list;
		int max;
		int result;
		int copied;
	} rows[] = {
		{ false, 0, 0, 0 },  { false, -1, 0, 0 }, { false, 2, 5, 2 }, { false, 4, 5, 4 },
		{ false, 5, 5, 5 },  { false, 8, 5, 5 },  { true, 4, 0, 0 },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(testing::Message() << "max " << r.max << (r.empty_list ? " empty" : ""));
		ptr_list *head = r.empty_list ? nullptr : build(nodes);
		void *array[10];
		// Prefilling with &garbage makes any write beyond the copied count show up in the
		// per-index check.
		std::fill(std::begin(array), std::end(array), &garbage);
		EXPECT_EQ(ptr_list_to_array(head, array, r.max), r.result);
		for (int i = 0; i < 10; i++)
			EXPECT_EQ(array[i], i < r.copied ? all[i] : &garbage) << i;
		ptr_list_free_all(&head);
	}
}

// ---------------------------------------------------------------------------
// Compacting, splitting, freeing

TEST(PtrListCompact, FreesNodesWithoutUsedSlots)
{
	struct row {
		const char *name;
		shape nodes;
		// The indices refer to node order before compacting; a node is freed only when used_slots
		// is zero, so a node whose single slot is deleted still counts as used and survives.
		std::vector<int> kept;   // indices of the nodes that stay, in order
	} rows[] = {
		{ "no empty node", { node({ A }), node({ B }) }, { 0, 1 } },
		{ "empty head", { node({}), node({ A }), node({}) }, { 1 } },
		{ "two empty at the head", { node({}), node({}), node({ A }), node({ B }) }, { 2, 3 } },
		{ "empty middle", { node({ A }), node({}), node({ B }) }, { 0, 2 } },
		{ "empty last", { node({ A }), node({ B }), node({}) }, { 0, 1 } },
		{ "every node empty", { node({}), node({}), node({}) }, {} },
		{ "single empty node", { node({}) }, {} },
		{ "node of deleted slots stays", { node({ N }, 1), node({}) }, { 0 } },
	};
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		ptr_list *head = build(r.nodes);
		std::vector<ptr_list *> before = nodes_of(head);
		std::vector<ptr_list *> expected;
		for (int i : r.kept)
			expected.push_back(before[i]);
		ptr_list_compact(&head);
		EXPECT_EQ(nodes_of(head), expected);
		// When the head node is freed, the head moves to the first surviving node, and to null
		// when no node survives.
		EXPECT_EQ(head, expected.empty() ? nullptr : expected[0]);
		// Each original node must be either still linked or on the free list, never both.
		for (size_t i = 0; i < before.size(); i++) {
			bool kept = std::find(r.kept.begin(), r.kept.end(), int(i)) != r.kept.end();
			EXPECT_EQ(on_free_list(before[i]), !kept) << "node " << i;
		}
		ptr_list_free_all(&head);
	}
}

TEST(PtrListSplit, FullNodeKeepsSevenAndMovesSix)
{
	ptr_list *head = build({ node_of(entries(0, 13)), node({ X }) });
	ptr_list *full = head;
	ptr_list *after = head->next;
	// Splitting a full node keeps 7 slots, moves 6 into a new node linked right after it (before
	// the node that followed), and leaves the next node in place.
	ptr_list_split_node(full);

	std::vector<ptr_list *> nodes = nodes_of(head);
	ASSERT_EQ(nodes.size(), 3u);
	EXPECT_EQ(nodes[0], full);
	EXPECT_EQ(nodes[2], after);
	EXPECT_EQ(read_shape(head), shape({ node_of(entries(0, 7)), node_of(entries(7, 6)), node({ X }) }));
	// The six vacated slots of the split node are expected to hold the byte 0xF0 in every
	// position.
	const unsigned char *vacated = reinterpret_cast<const unsigned char *>(&full->slots[7]);
	for (size_t i = 0; i < 6 * sizeof(void *); i++)
		EXPECT_EQ(vacated[i], 0xF0) << i;
	ptr_list_free_all(&head);
}

TEST(PtrListSplit, UpperHalfRoundedDownMoves)
{
	for (int n = 1; n <= PTR_LIST_NODE_SLOTS; n++) {
		SCOPED_TRACE(n);
		ptr_list *head = build({ node_of(entries(0, n)) });
		ptr_list_split_node(head);
		// Half rounded down moves: n = 13 keeps 7 and moves 6, and n = 1 moves nothing, leaving an
		// empty second node behind.
		int moved = n / 2;
		EXPECT_EQ(read_shape(head), shape({ node_of(entries(0, n - moved)), node_of(entries(n - moved, moved)) }));
		ptr_list_free_all(&head);
	}
}

TEST(PtrListSplit, DeletedSlotsStayDeletedWhereTheyLand)
{
	struct row {
		const char *name;
		node_layout full;
		shape expected;
	} rows[] = {
		{ "one in each half", node({ A, N, B, C, D, E(4), E(5), E(6), E(7), N, E(8), E(9), E(10) }, 2),
		  { node({ A, N, B, C, D, E(4), E(5) }, 1), node({ E(6), E(7), N, E(8), E(9), E(10) }, 1) } },
		{ "both in the upper half", node({ A, B, C, D, E(4), E(5), E(6), N, E(7), E(8), E(9), N, E(10) }, 2),
		  { node({ A, B, C, D, E(4), E(5), E(6) }), node({ N, E(7), E(8), E(9), N, E(10) }, 2) } },
		{ "both in the lower half", node({ N, A, N, B, C, D, E(4), E(5), E(6), E(7), E(8), E(9), E(10) }, 2),
		  { node({ N, A, N, B, C, D, E(4) }, 2), node({ E(5), E(6), E(7), E(8), E(9), E(10) }) } },
	};
	// Each half's deleted count equals the nulls it receives: in "both in the upper half" the
	// lower node gets 0 and the upper gets 2. The walk order must not change, since a null in a
	// node that now has no deletions would become visible.
	for (const row &r : rows) {
		SCOPED_TRACE(r.name);
		ptr_list *head = build({ r.full });
		std::vector<void *> before = walk_forward(head);
		ptr_list_split_node(head);
		EXPECT_EQ(read_shape(head), r.expected);
		EXPECT_EQ(walk_forward(head), before);
		EXPECT_EQ(ptr_list_size(head), int(before.size()));
		ptr_list_free_all(&head);
	}
}

TEST(PtrListFreeAll, FreesEveryNodeAndEmptiesTheHead)
{
	// 30 appended entries make nodes of 13, 13 and 4. All three go to the free list and head is
	// cleared; a second call on the null head has nothing to do.
	ptr_list *head = build_by_append(entries(0, 30));
	std::vector<ptr_list *> nodes = nodes_of(head);
	ASSERT_EQ(nodes.size(), 3u);
	ptr_list_free_all(&head);
	EXPECT_EQ(head, nullptr);
	for (ptr_list *n : nodes)
		EXPECT_TRUE(on_free_list(n));

	ptr_list_free_all(&head);
	EXPECT_EQ(head, nullptr);
}

// ---------------------------------------------------------------------------
// Deleting and replacing by value

struct edit_case {
	const char *name;
	shape before;
	void *entry;
	// Count -1 means every occurrence; the result is count minus the number edited, so deleting
	// all of four occurrences gives -1 - 4 = -5, and a count fully met gives 0.
	int count;
	int result;
	shape after;
};

// Builds each case's list, edits it, and compares the result and the shape
// left behind.
template <size_t N, class Edit>
void run_edit_cases(const edit_case (&cases)[N], Edit edit)
{
	for (const edit_case &c : cases) {
		SCOPED_TRACE(c.name);
		ptr_list *head = build(c.before);
		EXPECT_EQ(edit(&head, c), c.result);
		EXPECT_EQ(read_shape(head), c.after);
		ptr_list_free_all(&head);
	}
}

TEST(PtrListDelete, Cases)
{
	// Deleting shifts the following slots down within the node, so { A, B, A } becomes { B, A }.
	// Nodes left with no used slots are freed, including those already empty. A null is deleted as
	// an entry only in a node without deletions, and shifting keeps the deleted count: { N, A, N }
	// with 2 becomes { N, N } with 2.
	const edit_case cases[] = {
		{ "count 1 stops at the first occurrence", { node({ A, B, A }), node({ C, A }) }, A, 1, 0,
		  { node({ B, A }), node({ C, A }) } },
		{ "count 2 of three", { node({ A, B, A }), node({ C, A }) }, A, 2, 0, { node({ B }), node({ C, A }) } },
		{ "all occurrences across nodes", { node({ A, B, A }), node({ C, A }) }, A, -1, -4,
		  { node({ B }), node({ C }) } },
		{ "adjacent occurrences", { node({ A, A, B, A, A }) }, A, -1, -5, { node({ B }) } },
		{ "emptied node is freed", { node({ A, A }), node({ B }), node({ A }) }, A, -1, -4, { node({ B }) } },
		{ "emptied list", { node({ A }), node({ A }) }, A, -1, -3, {} },
		{ "absent entry, all", { node({ A }) }, B, -1, -1, { node({ A }) } },
		{ "nodes emptied earlier are freed too", { node({}), node({ A, B }) }, B, 1, 0, { node({ A }) } },
		{ "null entry is deleted", { node({ N, A }) }, N, 1, 0, { node({ A }) } },
		{ "deleted slot is not an entry", { node({ N, A }, 1), node({ B, N }) }, N, -1, -2,
		  { node({ N, A }, 1), node({ B }) } },
		{ "entry next to deleted slots", { node({ N, A, N }, 2) }, A, 1, 0, { node({ N, N }, 2) } },
	};
	run_edit_cases(cases, [](ptr_list **head, const edit_case &c) {
		return delete_ptr_list_entry(head, c.entry, c.count);
	});
}

TEST(PtrListDelete, PoisonsTheSlotFreedAtTheEnd)
{
	ptr_list *head = build({ node({ A, B, C }) });
	// B and C shift down into slots 0 and 1, and slot 2, now past used_slots, is expected to hold
	// DELETED_POISON.
	delete_ptr_list_entry(&head, A, 1);
	EXPECT_EQ(read_shape(head), shape({ node({ B, C }) }));
	EXPECT_EQ(reinterpret_cast<uintptr_t>(head->slots[2]), DELETED_POISON);
	ptr_list_free_all(&head);
}

// Searched a node at a time from the front and the back in turn: the front
// node forward, then the back node backward, then the next ones inward.
TEST(PtrListDeleteFromEnds, Cases)
{
	// Trace of "three, inward from both ends": the front node { A, B } loses its A, the back node
	// { C, A } loses its A, and then the middle node { A } is emptied and freed, leaving a result
	// of 0.
	const edit_case cases[] = {
		{ "first of the front node", { node({ A, B, A }), node({ C, A }) }, A, 1, 0,
		  { node({ B, A }), node({ C, A }) } },
		{ "last of the back node before the middle", { node({ B }), node({ A }), node({ A, C, A }) }, A, 1, 0,
		  { node({ B }), node({ A }), node({ A, C }) } },
		{ "middle node, emptied and freed", { node({ B }), node({ A }), node({ C }) }, A, 1, 0,
		  { node({ B }), node({ C }) } },
		{ "three, inward from both ends", { node({ A, B }), node({ A }), node({ C, A }) }, A, 3, 0, { node({ B }), node({ C }) } },
		{ "emptied head node, the next is the head", { node({ A }), node({ B }) }, A, 1, 0, { node({ B }) } },
		{ "emptied list", { node({ A, A }) }, A, 2, 0, {} },
		{ "fewer than asked", { node({ A, B }), node({ A }) }, A, 3, 1, { node({ B }) } },
		{ "absent entry", { node({ A }), node({ B }) }, C, 1, 1, { node({ A }), node({ B }) } },
		{ "deleted slot is not an entry", { node({ N, A }, 1) }, N, 1, 1, { node({ N, A }, 1) } },
		{ "entry next to deleted slots", { node({ N, A, N }, 2) }, A, 1, 0, { node({ N, N }, 2) } },
		{ "count 0", { node({ A }) }, A, 0, 0, { node({ A }) } },
	};
	run_edit_cases(cases, [](ptr_list **head, const edit_case &c) {
		return delete_ptr_list_entries_from_ends(head, c.entry, c.count);
	});
}

// Whatever the order the occurrences of one entry go in, the others stay
// in theirs.
TEST(PtrListDeleteFromEnds, LeavesTheOtherEntriesInOrder)
{
	std::vector<void *> v;
	// A sits at every index divisible by 3, giving 20 occurrences among 60 entries and filling
	// several nodes.
	for (int i = 0; i < 60; i++)
		v.push_back(i % 3 ? E(i) : A);
	std::vector<void *> rest;
	for (void *e : v)
		if (e != A)
			rest.push_back(e);
	for (int taken = 1; taken <= 20; taken++) {
		ptr_list *head = build_by_append(v);
		// Batches of `taken`, with the last one trimmed by min, always add up to exactly 20, so
		// every call can expect 0 left undone; only the non-A entries are then checked for order.
		for (int i = 0; i < 20; i += taken)
			EXPECT_EQ(delete_ptr_list_entries_from_ends(&head, A, std::min(taken, 20 - i)), 0);
		EXPECT_EQ(visible(read_shape(head)), rest);
		ptr_list_free_all(&head);
	}
}

TEST(PtrListDeathTest, DeleteMoreThanPresentAborts)
{
	ptr_list *head = build({ node({ A, B }), node({ A }) });
	// Three deletions are asked for but A appears only twice, so the assertion on the remaining
	// count fires; the regex matches the signature and the text "count <= 0".
	EXPECT_DEATH(delete_ptr_list_entry(&head, A, 3),
	             "int delete_ptr_list_entry\\(struct ptr_list \\*\\*, void \\*, int\\).*count <= 0");
	ptr_list_free_all(&head);
}

TEST(PtrListReplace, Cases)
{
	// Replacing writes in place without shifting or compacting, so an empty node before the match
	// stays linked; in a node with deletions, a null is a deleted slot and is not replaced.
	const edit_case cases[] = {
		{ "count 1", { node({ A, B }), node({ A }) }, A, 1, 0, { node({ C, B }), node({ A }) } },
		{ "all occurrences", { node({ A, B }), node({ A }) }, A, -1, -3, { node({ C, B }), node({ C }) } },
		{ "count equal to occurrences", { node({ A, B }), node({ A }) }, A, 2, 0, { node({ C, B }), node({ C }) } },
		{ "null entry is replaced", { node({ N, A }) }, N, -1, -2, { node({ C, A }) } },
		{ "deleted slot is not replaced", { node({ N, A }, 1) }, N, -1, -1, { node({ N, A }, 1) } },
		{ "empty node stays", { node({}), node({ A }) }, A, 1, 0, { node({}), node({ C }) } },
	};
	run_edit_cases(cases, [](ptr_list **head, const edit_case &c) {
		return replace_ptr_list_entry(head, c.entry, C, c.count);
	});
}

TEST(PtrListDeathTest, ReplaceMoreThanPresentAborts)
{
	ptr_list *head = build({ node({ A, B }) });
	EXPECT_DEATH(replace_ptr_list_entry(&head, A, C, 2),
	             "int replace_ptr_list_entry\\(struct ptr_list \\*\\*, void \\*, void \\*, int\\).*count <= 0");
	ptr_list_free_all(&head);
}

// ---------------------------------------------------------------------------
// Taking the last entry back

struct take_case {
	const char *name;
	shape before;
	void *undo_result;
	shape undo_after;
	void *pop_result;
	shape pop_after;
};

TEST(PtrListTakeLast, UndoAndPop)
{
	// Undo walks back over empty or fully deleted trailing nodes into earlier ones, dropping
	// deleted slots it passes and leaving emptied nodes linked. Pop looks only at the last node:
	// if that node holds no visible entry, pop frees it and returns null, and when it takes a
	// node's last entry it frees that node.
	const take_case cases[] = {
		{ "no node", {}, N, {}, N, {} },
		{ "two entries", { node({ A, B }) }, B, { node({ A }) }, B, { node({ A }) } },
		{ "single entry", { node({ A }) }, A, { node({}) }, A, {} },
		{ "null entry last", { node({ A, N }) }, N, { node({ A }) }, N, { node({ A }) } },
		// Slots emptied by walks are dropped, never returned.
		{ "entry then deleted slot", { node({ A, N }, 1) }, A, { node({}) }, A, {} },
		{ "deleted slot alone", { node({ N }, 1) }, N, { node({}) }, N, {} },
		{ "deleted slot before the entry", { node({ A, N, B }, 1) }, B, { node({ A, N }, 1) }, B,
		  { node({ A, N }, 1) } },
		// Undo goes back to earlier nodes; pop looks at the last node only.
		{ "last node empty", { node({ A, B }), node({}) }, B, { node({ A }), node({}) }, N, { node({ A, B }) } },
		{ "last node all deleted", { node({ A, B }), node({ N, N }, 2) }, B, { node({ A }), node({}) }, N,
		  { node({ A, B }) } },
		{ "last node keeps others", { node({ A }), node({ B, C }) }, C, { node({ A }), node({ B }) }, C,
		  { node({ A }), node({ B }) } },
		{ "last node emptied", { node({ A }), node({ B }) }, B, { node({ A }), node({}) }, B, { node({ A }) } },
	};
	for (const take_case &c : cases) {
		SCOPED_TRACE(c.name);
		ptr_list *head = build(c.before);
		EXPECT_EQ(ptr_list_undo_last(&head), c.undo_result);
		EXPECT_EQ(read_shape(head), c.undo_after);
		EXPECT_EQ(ptr_list_size(head), int(walk_forward(head).size()));
		EXPECT_EQ(ptr_list_is_empty(head), walk_forward(head).empty());
		ptr_list_free_all(&head);

		head = build(c.before);
		std::vector<ptr_list *> nodes = nodes_of(head);
		EXPECT_EQ(ptr_list_pop_last(&head), c.pop_result);
		EXPECT_EQ(read_shape(head), c.pop_after);
		EXPECT_EQ(ptr_list_size(head), int(walk_forward(head).size()));
		EXPECT_EQ(ptr_list_is_empty(head), walk_forward(head).empty());
		// When pop leaves fewer nodes, the removed one must be the original last node, now on the
		// free list.
		if (c.pop_after.size() < nodes.size()) {
			EXPECT_TRUE(on_free_list(nodes.back()));
		}
		ptr_list_free_all(&head);
	}
}

TEST(PtrListTakeLast, UndoTakesEverythingBackAndPoisons)
{
	ptr_list *head = nullptr;
	std::vector<void **> slots;
	for (int i = 0; i < 30; i++)
		slots.push_back(__add_ptr_list(&head, E(i)));
	// Each entry undone is expected to leave UNDONE_POISON in the slot its append returned, and
	// the size drops by one each time.
	for (int i = 29; i >= 0; i--) {
		EXPECT_EQ(ptr_list_undo_last(&head), E(i));
		EXPECT_EQ(reinterpret_cast<uintptr_t>(*slots[i]), UNDONE_POISON) << i;
		EXPECT_EQ(ptr_list_size(head), i);
	}
	EXPECT_TRUE(ptr_list_is_empty(head));
	// Once the list is empty, undo returns null; the three emptied nodes remain linked rather than
	// freed.
	EXPECT_EQ(ptr_list_undo_last(&head), nullptr);
	// Nodes left empty stay linked.
	EXPECT_EQ(read_shape(head), shape({ node({}), node({}), node({}) }));
	ptr_list_free_all(&head);
}

TEST(PtrListTakeLast, PopTakesEverythingBackAndFreesNodes)
{
	ptr_list *head = nullptr;
	std::vector<void **> slots;
	for (int i = 0; i < 27; i++)
		slots.push_back(__add_ptr_list(&head, E(i)));
	// 27 entries give nodes of 13, 13 and 1.
	std::vector<ptr_list *> nodes = nodes_of(head);
	ASSERT_EQ(nodes.size(), 3u);
	for (int i = 26; i >= 0; i--) {
		EXPECT_EQ(ptr_list_pop_last(&head), E(i));
		EXPECT_EQ(ptr_list_size(head), i);
		// The node of an entry is freed with its first slot.
		EXPECT_EQ(nodes_of(head).size(), size_t((i + 12) / 13));
		if (i % 13 == 0)
			EXPECT_TRUE(on_free_list(nodes[i / 13]));
		else
			EXPECT_EQ(*slots[i], E(i)) << "pop writes no poison";
	}
	EXPECT_EQ(head, nullptr);
	EXPECT_EQ(ptr_list_pop_last(&head), nullptr);
}

// ---------------------------------------------------------------------------
// Appending and moving whole lists

struct two_list_case {
	const char *name;
	shape dest;
	shape source;
};

const std::vector<two_list_case> &two_list_cases()
{
	// "into a full last node" forces the copy to start a new node, and the cases with deleted
	// slots check which nulls travel with the entries.
	static const std::vector<two_list_case> cases = {
		{ "into empty", {}, { node({ A, B }) } },
		{ "empty source", { node({ C }) }, {} },
		{ "both empty", {}, {} },
		{ "into non-empty", { node({ C }) }, { node({ A, B }) } },
		{ "into empty, deleted slots and null entries", {},
		  { node({ N, A }, 1), node({ N, B }), node({ N }, 1), node({ C, N }) } },
		{ "into non-empty, deleted slots and null entries", { node({ D }) },
		  { node({ N, A }, 1), node({ N, B }), node({ N }, 1), node({ C, N }) } },
		{ "into a full last node", { node_of(entries(10, 13)) }, { node({ A, N, B }) } },
		{ "null into a node with deleted slots", { node({ C, N }, 1) }, { node({ N, A }) } },
		{ "source of deleted slots only", { node({ C }) }, { node({ N, N }, 2) } },
		{ "into empty, source of deleted slots only", {}, { node({ N, N }, 2) } },
		{ "long source", { node_of(entries(30, 5)) }, { node_of(entries(0, 13)), node_of(entries(13, 13)), node({ N }) } },
	};
	return cases;
}

TEST(PtrListAppendAll, CopiesWhatAWalkVisits)
{
	for (const two_list_case &c : two_list_cases()) {
		SCOPED_TRACE(c.name);
		ptr_list *dest = build(c.dest);
		ptr_list *source = build(c.source);
		ptr_list_append_all(source, &dest);
		// Appending copies from the source and leaves the source's shape untouched.
		EXPECT_EQ(read_shape(source), c.source);
		// A null appended to a node with deleted slots is hidden there.
		if (c.dest.empty() || c.dest.back().deleted == 0) {
			EXPECT_EQ(walk_forward(dest), concat(visible(c.dest), visible(c.source)));
		}
		// Only the source's visible entries are copied, deleted slots excluded, onto the end of
		// dest's raw slots.
		EXPECT_EQ(raw_slots(read_shape(dest)), concat(raw_slots(c.dest), visible(c.source)));
		ptr_list_free_all(&dest);
		ptr_list_free_all(&source);
	}
}

TEST(PtrListAppendAll, ListOntoItself)
{
	std::vector<void *> v = entries(0, 20);
	ptr_list *head = build_by_append(v);
	// Appending a list to itself must stop at the original end instead of chasing the entries it
	// adds, so 20 entries become exactly 40.
	ptr_list_append_all(head, &head);
	EXPECT_EQ(walk_forward(head), concat(v, v));
	ptr_list_free_all(&head);
}

TEST(PtrListMoveInto, KeepsNullEntriesAndDropsDeletedOnes)
{
	for (const two_list_case &c : two_list_cases()) {
		SCOPED_TRACE(c.name);
		ptr_list *dest = build(c.dest);
		ptr_list *source = build(c.source);
		std::vector<ptr_list *> source_nodes = nodes_of(source);
		// Moving keeps null entries from nodes without deletions and drops deleted slots, so dest
		// ends up with what a walk of both lists would see.
		std::vector<void *> expected = concat(visible(c.dest), visible(c.source));
		ptr_list_move_into(&dest, source);
		EXPECT_EQ(walk_forward(dest), expected);
		EXPECT_EQ(ptr_list_size(dest), int(expected.size()));
		EXPECT_EQ(ptr_list_is_empty(dest), expected.empty());
		// Source nodes were freed; new destination nodes may reuse them.
		if (!c.dest.empty()) {
			std::vector<ptr_list *> dest_nodes = nodes_of(dest);
			for (ptr_list *n : source_nodes) {
				bool reused = std::find(dest_nodes.begin(), dest_nodes.end(), n) != dest_nodes.end();
				EXPECT_TRUE(on_free_list(n) || reused);
			}
		}
		ptr_list_free_all(&dest);
	}
}

TEST(PtrListMoveInto, FillsTheLastNodeFirst)
{
	ptr_list *dest = build({ node_of(entries(0, 12)) });
	ptr_list *source = build({ node({ A, B }), node({ C }) });
	ptr_list *dest_node = dest;
	// Dest has 12 entries, so A fills its last free slot, while B and C go into one new node; the
	// head node is unchanged.
	ptr_list_move_into(&dest, source);
	EXPECT_EQ(dest, dest_node);
	EXPECT_EQ(read_shape(dest), shape({ node_of(concat(entries(0, 12), { A })), node({ B, C }) }));
	ptr_list_free_all(&dest);
}

TEST(PtrListMoveInto, EmptyDestinationTakesTheNodes)
{
	ptr_list *dest = nullptr;
	ptr_list *source = build({ node({ A, B }), node({ N, C }, 1), node({ N }, 1) });
	ptr_list *first = source;
	ptr_list *second = source->next;
	// With an empty dest, the source nodes are compacted and kept: { N, C } with 1 becomes { C },
	// and the node holding only a deleted slot drops out.
	ptr_list_move_into(&dest, source);
	EXPECT_EQ(nodes_of(dest), std::vector<ptr_list *>({ first, second }));
	EXPECT_EQ(read_shape(dest), shape({ node({ A, B }), node({ C }) }));
	ptr_list_free_all(&dest);
}

TEST(PtrListMoveInto, TypedMoveEmptiesTheSource)
{
	list<item> dest = { build({ node({ A }) }) };
	list<item> source = { build({ node({ B, C }) }) };
	// The typed wrapper also clears source.head, so the moved nodes are not reachable from two
	// lists.
	move_into(&dest, &source);
	EXPECT_EQ(source.head, nullptr);
	EXPECT_EQ(walk_forward(dest.head), std::vector<void *>({ A, B, C }));
	free_all(&dest);
}

TEST(PtrListSplice, LinksTheSourceNodesAsTheyAre)
{
	for (const two_list_case &c : two_list_cases()) {
		SCOPED_TRACE(c.name);
		ptr_list *dest = build(c.dest);
		ptr_list *source = build(c.source);
		std::vector<ptr_list *> nodes = nodes_of(dest);
		std::vector<ptr_list *> source_nodes = nodes_of(source);
		nodes.insert(nodes.end(), source_nodes.begin(), source_nodes.end());
		// Splicing links the source ring after dest's tail without copying: nodes, slot contents
		// and deleted counts stay as they were, so the null rule still applies per node, and walks
		// see dest and then source in either direction.
		ptr_list_splice(&dest, source);
		// Every node stays where a kept slot address points, null entries
		// and deleted slots included, so a walk sees both lists in turn.
		EXPECT_EQ(nodes_of(dest), nodes);
		shape both = c.dest;
		both.insert(both.end(), c.source.begin(), c.source.end());
		EXPECT_EQ(read_shape(dest), both);
		std::vector<void *> expected = concat(visible(c.dest), visible(c.source));
		EXPECT_EQ(walk_forward(dest), expected);
		EXPECT_EQ(walk_backward(dest), reversed(expected));
		ptr_list_free_all(&dest);
	}
}

TEST(PtrListSplice, TypedSpliceEmptiesTheSource)
{
	list<item> dest = { build({ node({ A }) }) };
	list<item> source = { build({ node({ B, C }) }) };
	splice(&dest, &source);
	EXPECT_EQ(source.head, nullptr);
	EXPECT_EQ(walk_forward(dest.head), std::vector<void *>({ A, B, C }));
	// Popping takes from the last node, which used to be the source's, showing that the ring was
	// closed correctly.
	EXPECT_EQ(pop_last(&dest), C);
	EXPECT_EQ(walk_forward(dest.head), std::vector<void *>({ A, B }));
	free_all(&dest);
}

// ---------------------------------------------------------------------------
// Walks

TEST(PtrListWalk, VisitsWhatTheNullRuleAllows)
{
	for (const query_case &c : query_cases()) {
		SCOPED_TRACE(c.name);
		ptr_list *head = build(c.nodes);
		list<item> l = { head };
		std::vector<void *> expected = visible(c.nodes);
		EXPECT_EQ(walk_forward(head), expected);
		EXPECT_EQ(walk_backward(head), reversed(expected));
		std::vector<void *> ranged, ranged_back;
		// Range-for and reverse() must agree with the explicit iterators on the same null rule.
		for (item *x : l)
			ranged.push_back(x);
		for (item *x : reverse(l))
			ranged_back.push_back(x);
		EXPECT_EQ(ranged, expected);
		EXPECT_EQ(ranged_back, reversed(expected));
		ptr_list_free_all(&head);
	}
}

TEST(PtrListWalk, NullEntryHiddenOnceItsNodeHasADeletion)
{
	ptr_list *head = build({ node({ N, A, B }), node({ N, C }) });
	EXPECT_EQ(walk_forward(head), std::vector<void *>({ N, A, B, N, C }));
	list<item> l = { head };
	// remove writes null into B's slot and raises the node's deleted count, so the node's leading
	// null, until now an entry, is read as deleted as well; the second node keeps its visible
	// null.
	for (auto it = walk(l); it; ++it)
		if (*it == B)
			it.remove();
	EXPECT_EQ(walk_forward(head), std::vector<void *>({ A, N, C }));
	EXPECT_EQ(read_shape(head), shape({ node({ N, A, N }, 1), node({ N, C }) }));
	ptr_list_free_all(&head);
}

TEST(PtrListWalk, RemoveKeepsPositions)
{
	for (bool backward : { false, true }) {
		SCOPED_TRACE(backward ? "backward" : "forward");
		std::vector<void *> v = entries(0, 30);
		ptr_list *head = build_by_append(v);
		list<item> l = { head };
		std::vector<void *> visited;
		// Every even-indexed record is removed during the walk; the walk must still reach all 30
		// entries in order, so removal must not disturb the positions not yet visited.
		auto remove_even = [&](auto it) {
			for (; it; ++it) {
				visited.push_back(*it);
				if ((static_cast<item *>(*it) - pool) % 2 == 0)
					it.remove();
			}
		};
		if (backward)
			remove_even(reverse_walk(l));
		else
			remove_even(walk(l));
		EXPECT_EQ(visited, backward ? reversed(v) : v);

		std::vector<void *> odd;
		for (int i = 1; i < 30; i += 2)
			odd.push_back(E(i));
		EXPECT_EQ(walk_forward(head), odd);
		EXPECT_EQ(ptr_list_size(head), 15);
		// Slots stay where they were: only nulls and counters change.
		std::vector<ptr_list *> nodes = nodes_of(head);
		ASSERT_EQ(nodes.size(), 3u);
		// Removed slots become nulls in place: node 0 (E0 to E12) has 7 even entries, node 1 (E13
		// to E25) has 6, and node 2 (E26 to E29) has 2.
		for (int i = 0; i < 30; i++)
			EXPECT_EQ(nodes[i / 13]->slots[i % 13], i % 2 ? E(i) : nullptr) << i;
		EXPECT_EQ(nodes[0]->used_slots, 13);
		EXPECT_EQ(nodes[0]->deleted_slots, 7);
		EXPECT_EQ(nodes[1]->deleted_slots, 6);
		EXPECT_EQ(nodes[2]->used_slots, 4);
		EXPECT_EQ(nodes[2]->deleted_slots, 2);

		// Removing every entry leaves used_slots at 13, since nodes are neither compacted nor
		// freed, yet every query must treat the list as empty.
		for (auto it = walk(l); it; ++it)
			it.remove();
		EXPECT_TRUE(ptr_list_is_empty(head));
		EXPECT_EQ(ptr_list_size(head), 0);
		EXPECT_FALSE(ptr_list_has_several(head));
		EXPECT_EQ(ptr_list_first_entry(head), nullptr);
		EXPECT_EQ(ptr_list_last_entry(head), nullptr);
		EXPECT_EQ(nodes[0]->used_slots, 13);
		ptr_list_free_all(&head);
	}
}

TEST(PtrListWalk, ReplaceOverwritesTheSlot)
{
	ptr_list *head = nullptr;
	std::vector<void **> slots;
	for (void *e : { A, B, C, B })
		slots.push_back(__add_ptr_list(&head, e));
	list<item> l = { head };
	size_t i = 0;
	for (auto it = walk(l); it; ++it, ++i) {
		// The iterator's slot is the same address that append returned, and replace writes through
		// it.
		EXPECT_EQ(reinterpret_cast<void **>(it.slot()), slots[i]);
		if (*it == B)
			it.replace(static_cast<item *>(D));
	}
	EXPECT_EQ(walk_forward(head), std::vector<void *>({ A, D, C, D }));
	ptr_list_free_all(&head);
}

TEST(PtrListWalk, InsertBeforeInANodeWithRoom)
{
	ptr_list *head = build({ node({ A, B, C }) });
	list<item> l = { head };
	std::vector<void *> visited;
	for (auto it = walk(l); it; ++it) {
		visited.push_back(*it);
		if (*it == B) {
			// Y goes into B's node just before B, the iterator stays on B, and Y is never visited
			// because it lands behind the walk.
			it.insert_before(static_cast<item *>(Y));
			EXPECT_EQ(*it, B);
		}
	}
	EXPECT_EQ(visited, std::vector<void *>({ A, B, C }));
	EXPECT_EQ(read_shape(head), shape({ node({ A, Y, B, C }) }));
	ptr_list_free_all(&head);
}

// Inserting into a full node splits it; the current entry may land in either
// half, and the walk must go on from it without seeing an entry twice.
TEST(PtrListWalk, InsertBeforeIntoAFullNode)
{
	for (bool trailing_node : { false, true }) {
		for (int at = 0; at < PTR_LIST_NODE_SLOTS; at++) {
			SCOPED_TRACE(testing::Message() << "before E" << at << (trailing_node ? ", node after" : ""));
			std::vector<void *> full = entries(0, 13);
			shape nodes = { node_of(full) };
			if (trailing_node)
				nodes.push_back(node({ X }));
			ptr_list *head = build(nodes);
			list<item> l = { head };

			std::vector<void *> visited;
			for (auto it = walk(l); it; ++it) {
				visited.push_back(*it);
				if (*it == E(at)) {
					it.insert_before(static_cast<item *>(Y));
					EXPECT_EQ(*it, E(at));
					// After the split, the iterator's node and index must be moved to wherever the
					// current entry landed, or the walk would revisit or skip entries.
					EXPECT_EQ(it.node->slots[it.index], E(at));
				}
			}
			EXPECT_EQ(visited, visible(nodes));

			std::vector<void *> with_y = full;
			with_y.insert(with_y.begin() + at, Y);
			// Seven entries stay in the split node, six move; Y joins the
			// half that holds the current entry.
			shape expected;
			// with_y holds 14 entries. For at = 3 the lower node gets E0 to E2, Y and E3 to E6 (8
			// entries), and the upper node gets E7 to E12. For at = 9 the lower node keeps E0 to
			// E6, and the upper node gets E7, E8, Y and E9 to E12.
			if (at < 7)
				expected = { node_of({ with_y.begin(), with_y.begin() + 8 }),
					     node_of({ with_y.begin() + 8, with_y.end() }) };
			else
				expected = { node_of({ with_y.begin(), with_y.begin() + 7 }),
					     node_of({ with_y.begin() + 7, with_y.end() }) };
			if (trailing_node)
				expected.push_back(node({ X }));
			EXPECT_EQ(read_shape(head), expected);
			// The split node remains first in the ring, so the head recorded in the typed list
			// stays correct.
			EXPECT_EQ(head, l.head);
			ptr_list_free_all(&head);
		}
	}
}

TEST(PtrListWalk, RangeForOverTypedList)
{
	static item records[3] = { { 5, 0 }, { 7, 1 }, { 9, 2 } };
	symbol_list unused = { nullptr };
	// An empty list of another type gives equal begin and end, so a range-for over it does
	// nothing.
	EXPECT_FALSE(begin(unused) != end(unused));
	list<item> l = { nullptr };
	for (item &r : records)
		add_ptr_list(&l, &r);
	int sum = 0;
	// Folding keys 5, 7 and 9 as decimal digits gives 579 only in append order.
	for (item *r : l)
		sum = sum * 10 + r->key;
	EXPECT_EQ(sum, 579);
	EXPECT_EQ(first_entry(l), &records[0]);
	EXPECT_EQ(last_entry(l), &records[2]);
	EXPECT_EQ(entry_at(l, 1), &records[1]);
	EXPECT_TRUE(ptr_list_has_several(l));
	EXPECT_EQ(undo_last(&l), &records[2]);
	EXPECT_EQ(pop_last(&l), &records[1]);
	EXPECT_EQ(ptr_list_size(l), 1);
	free_all(&l);
	EXPECT_EQ(l.head, nullptr);
}

// ---------------------------------------------------------------------------
// Sorting

// Null entries sort first; records by key.
int key_of(const void *p)
{
	// Null entries map to -1, below every key the tests use, so they sort ahead of all records.
	return p ? static_cast<const item *>(p)->key : -1;
}

const item *sort_records_begin;
const item *sort_records_end;
int bad_compare_calls;

int compare_keys(const void *a, const void *b)
{
	// Counts comparisons handed a non-null pointer outside the current test's records, for
	// instance the garbage filler past used_slots; each sort test resets the range first.
	for (const void *p : { a, b }) {
		const item *it = static_cast<const item *>(p);
		if (p && (it < sort_records_begin || it >= sort_records_end))
			bad_compare_calls++;
	}
	int ka = key_of(a), kb = key_of(b);
	// Returns -1, 0 or 1 without subtracting keys.
	return ka < kb ? -1 : ka > kb;
}

std::map<ptr_list *, int> used_by_node(const ptr_list *head)
{
	std::map<ptr_list *, int> m;
	for (ptr_list *n : nodes_of(head))
		m[n] = n->used_slots;
	return m;
}

// Sorts a list of the given node shape and checks it against
// std::stable_sort: order, stability, nodes and their counts, ring, and no
// allocation.
void check_sort(const shape &nodes)
{
	std::vector<void *> input = raw_slots(nodes);
	ptr_list *head = build(nodes);
	std::map<ptr_list *, int> counts = used_by_node(head);
	// Recording the allocation counter and the free-list head lets the test require the sort to
	// neither allocate nor free a node.
	uint32_t allocations = ptr_list_allocator.allocations;
	void *free_list = ptr_list_allocator.free_list;
	bad_compare_calls = 0;

	merge_sort_list(&head, compare_keys);

	std::vector<void *> expected = input;
	// stable_sort is the reference, so the sort must keep equal keys, and the nulls (all key -1),
	// in their input order.
	std::stable_sort(expected.begin(), expected.end(),
	                 [](void *a, void *b) { return compare_keys(a, b) < 0; });
	std::vector<void *> got = raw_slots(read_shape(head));
	EXPECT_EQ(got, expected);
	for (size_t i = 1; i < got.size(); i++) {
		EXPECT_LE(key_of(got[i - 1]), key_of(got[i])) << i;
		// Stability is checked directly through the order field for neighbouring records with
		// equal keys.
		if (got[i - 1] && got[i] && key_of(got[i - 1]) == key_of(got[i])) {
			EXPECT_LT(static_cast<item *>(got[i - 1])->order, static_cast<item *>(got[i])->order) << i;
		}
	}
	// Each node must keep its used count: the sort moves entries between slots but not the nodes'
	// fill.
	EXPECT_EQ(used_by_node(head), counts);
	EXPECT_EQ(bad_compare_calls, 0);
	EXPECT_EQ(ptr_list_allocator.allocations, allocations);
	EXPECT_EQ(ptr_list_allocator.free_list, free_list);
	ptr_list_free_all(&head);
}

TEST(PtrListSort, RandomListsAgainstStableSort)
{
	std::mt19937 rng(20240611);
	// 1200 records cover the largest random size, which is at most 1000 + 199 entries.
	std::vector<item> records(1200);
	sort_records_begin = records.data();
	sort_records_end = records.data() + records.size();
	auto one = [&](int n, int node_style) {
		// The number of distinct keys is at most about half the entry count, so duplicate keys are
		// common and stability is actually exercised.
		int keys = 1 + rng() % (n < 4 ? 4 : n / 2 + 1);
		std::vector<void *> v;
		for (int i = 0; i < n; i++) {
			records[i] = item{ int(rng() % keys), i };
			// About one entry in ten is null, testing that nulls gather at the front in their
			// original order.
			v.push_back(rng() % 10 == 0 ? nullptr : &records[i]);
		}
		shape nodes;
		for (size_t i = 0; i < v.size();) {
			// Style 0: full nodes as appending makes them; 1: any fill,
			// empty nodes included; 2: small nodes.
			size_t take = node_style == 0 ? 13 : node_style == 1 ? rng() % 14 : 1 + rng() % 3;
			// Style 1 may take 0 entries, which appends an empty node without advancing i; the
			// loop still ends once later takes cover the rest.
			take = std::min(take, v.size() - i);
			nodes.push_back(node_of({ v.begin() + i, v.begin() + i + take }));
			i += take;
		}
		if (node_style == 1 && rng() % 2)
			nodes.push_back(node({}));
		SCOPED_TRACE(testing::Message() << "entries " << n << ", style " << node_style << ", nodes " << nodes.size());
		check_sort(nodes);
	};
	for (int n = 0; n <= 200; n++)
		for (int style = 0; style < 3; style++)
			one(n, style);
	for (int round = 0; round < 10; round++)
		for (int style = 0; style < 3; style++)
			one(1000 + rng() % 200, style);
}

TEST(PtrListSort, TableOfShapes)
{
	// Each row gets records of its own.
	static item r[40];
	static int used;
	// Reset before the rows are built; the rows use 28 records, within the 40 available.
	used = 0;
	sort_records_begin = r;
	sort_records_end = r + 40;
	auto with_keys = [](std::initializer_list<int> keys) {
		std::vector<void *> v;
		for (int k : keys) {
			r[used] = item{ k, used };
			v.push_back(&r[used++]);
		}
		return v;
	};
	struct row {
		const char *name;
		shape nodes;
	} rows[] = {
		{ "single entry", { node_of(with_keys({ 1 })) } },
		{ "one node, reversed", { node_of(with_keys({ 5, 4, 3, 2, 1 })) } },
		{ "two nodes swapped", { node_of(with_keys({ 7, 8, 9 })), node_of(with_keys({ 1, 2 })) } },
		{ "equal keys", { node_of(with_keys({ 3, 3, 3 })), node_of(with_keys({ 3, 3 })), node_of(with_keys({ 3 })) } },
		{ "interleaved", { node_of(with_keys({ 1, 3, 5 })), node_of(with_keys({ 2, 4, 6 })) } },
		{ "empty nodes between", { node({}), node_of(with_keys({ 4, 2 })), node({}), node_of(with_keys({ 3, 1 })), node({}) } },
		{ "only empty nodes", { node({}), node({}) } },
		{ "nulls", { node_of(concat(concat({ N }, with_keys({ 2 })), { N })), node({ N }) } },
	};
	for (const row &x : rows) {
		SCOPED_TRACE(x.name);
		check_sort(x.nodes);
	}
}

TEST(PtrListSort, TwentySevenEntriesKeepTheirThreeNodes)
{
	static item r[27];
	sort_records_begin = r;
	sort_records_end = r + 27;
	ptr_list *head = nullptr;
	for (int i = 0; i < 27; i++) {
		// Keys run from 26 down to 0, so the sorted order is r[26] to r[0], while the nodes keep
		// counts of 13, 13 and 1.
		r[i] = item{ 26 - i, i };
		__add_ptr_list(&head, &r[i]);
	}
	std::map<ptr_list *, int> counts = used_by_node(head);
	merge_sort_list(&head, compare_keys);
	EXPECT_EQ(used_by_node(head), counts);
	std::vector<int> used;
	for (ptr_list *n : nodes_of(head))
		used.push_back(n->used_slots);
	std::sort(used.begin(), used.end());
	EXPECT_EQ(used, std::vector<int>({ 1, 13, 13 }));
	std::vector<void *> expected;
	for (int i = 26; i >= 0; i--)
		expected.push_back(&r[i]);
	EXPECT_EQ(walk_forward(head), expected);
	ptr_list_free_all(&head);
}

TEST(PtrListSort, EqualEntriesKeepTheirOrder)
{
	static item r[40];
	sort_records_begin = r;
	sort_records_end = r + 40;
	ptr_list *head = nullptr;
	std::vector<void *> v;
	for (int i = 0; i < 40; i++) {
		// Every key is 7, so a stable sort must give back exactly the append order.
		r[i] = item{ 7, i };
		v.push_back(&r[i]);
		__add_ptr_list(&head, &r[i]);
	}
	merge_sort_list(&head, compare_keys);
	EXPECT_EQ(walk_forward(head), v);
	ptr_list_free_all(&head);
}

TEST(PtrListSort, SortedListStaysInPlace)
{
	static item r[50];
	sort_records_begin = r;
	sort_records_end = r + 50;
	ptr_list *head = nullptr;
	for (int i = 0; i < 50; i++) {
		r[i] = item{ i, i };
		__add_ptr_list(&head, &r[i]);
	}
	std::vector<ptr_list *> nodes = nodes_of(head);
	shape before = read_shape(head);
	// An already sorted list must come back with the same nodes in the same ring order and the
	// same slot contents.
	merge_sort_list(&head, compare_keys);
	EXPECT_EQ(nodes_of(head), nodes);
	EXPECT_EQ(read_shape(head), before);
	ptr_list_free_all(&head);
}

int compare_typed(const item *a, const item *b)
{
	// Subtraction cannot overflow here, because the keys in this test are below 20.
	return a->key - b->key;
}

TEST(PtrListSort, TypedSort)
{
	static item r[20];
	list<item> l = { nullptr };
	for (int i = 0; i < 20; i++) {
		// Since 7 and 20 share no factor, i * 7 % 20 over 0 to 19 is a permutation of 0 to 19, so
		// the sorted keys must be exactly 0, 1, …, 19.
		r[i] = item{ (i * 7) % 20, i };
		add_ptr_list(&l, &r[i]);
	}
	sort_list<item, compare_typed>(&l);
	int i = 0;
	for (item *x : l)
		EXPECT_EQ(x->key, i++);
	EXPECT_EQ(i, 20);
	free_all(&l);
}

} // namespace
