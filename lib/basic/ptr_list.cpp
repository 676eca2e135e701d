// Pointer lists: rings of fixed-size nodes of record pointers, built by
// appending, edited in place while walked, and sorted inside their nodes.
#include <cstring>

#include "basic/basic.h"

namespace {

// Slots that leave use are overwritten, so that a stale read shows up as an
// address nobody allocated rather than as a plausible record.
const uintptr_t DELETED_SLOT_POISON = 0xF0F0F0F0;
const uintptr_t UNDONE_SLOT_POISON = 0xF1F1F1F1;
const int SPLIT_POISON_BYTE = 0xF0;

bool node_is_full(const ptr_list *node)
{
	return node->used_slots >= PTR_LIST_NODE_SLOTS;
}

// In a node without deletions every used slot is an entry, null included; in
// a node with deletions a null may be a slot that a walk emptied, so every
// null there is taken for one.
bool slot_is_entry(const ptr_list *node, int i)
{
	return node->deleted_slots == 0 || node->slots[i] != nullptr;
}

ptr_list *new_single_node()
{
	ptr_list *node = __alloc_ptr_list(0);
	node->prev = node;
	node->next = node;
	return node;
}

// Links a fresh node into the ring right after node.
ptr_list *add_node_after(ptr_list *node)
{
	ptr_list *fresh = __alloc_ptr_list(0);
	fresh->prev = node;
	fresh->next = node->next;
	node->next->prev = fresh;
	node->next = fresh;
	return fresh;
}

void unlink_node(ptr_list *node)
{
	node->prev->next = node->next;
	node->next->prev = node->prev;
}

// Frees a node left without entries; the head moves past it, and the list
// becomes null with its last node.
void drop_emptied_node(ptr_list **listp, ptr_list *node)
{
	if (node->next == node) {
		*listp = nullptr;
	} else {
		if (*listp == node)
			*listp = node->next;
		unlink_node(node);
	}
	__free_ptr_list(node);
}

// The node that takes the next appended entry: the last one, or a new last
// node when it is full. With avoid_deleted, a last node that has deleted
// slots is not used either, since a null written there would be taken for a
// deleted slot.
ptr_list *node_with_room(ptr_list **listp, bool avoid_deleted)
{
	ptr_list *head = *listp;
	if (!head) {
		*listp = new_single_node();
		return *listp;
	}
	ptr_list *last = head->prev;
	if (node_is_full(last) || (avoid_deleted && last->deleted_slots))
		return add_node_after(last);
	return last;
}

void **append_entry(ptr_list **listp, void *entry)
{
	ptr_list *node = node_with_room(listp, false);
	void **slot = &node->slots[node->used_slots++];
	*slot = entry;
	return slot;
}

// Emptied slots at the end of a node are not entries; taking the last entry
// must not return one of them, and must keep used minus deleted equal to the
// live count.
void drop_trailing_deleted(ptr_list *node)
{
	while (node->deleted_slots > 0 && node->used_slots > 0 &&
	       node->slots[node->used_slots - 1] == nullptr) {
		node->used_slots--;
		node->deleted_slots--;
	}
}

// Squeezes the emptied slots out of every node that has any; nodes left with
// no used slot stay linked.
void squeeze_deleted(ptr_list *head)
{
	ptr_list *node = head;
	do {
		if (node->deleted_slots) {
			int kept = 0;
			for (int i = 0; i < node->used_slots; i++) {
				if (node->slots[i])
					node->slots[kept++] = node->slots[i];
			}
			for (int i = kept; i < node->used_slots; i++)
				node->slots[i] = reinterpret_cast<void *>(DELETED_SLOT_POISON);
			node->used_slots = kept;
			node->deleted_slots = 0;
		}
		node = node->next;
	} while (node != head);
}

// Removes slot i of node, closing the gap, so that the same index holds the
// following entry.
void remove_slot(ptr_list *node, int i)
{
	int last = node->used_slots - 1;
	for (int j = i; j < last; j++)
		node->slots[j] = node->slots[j + 1];
	node->slots[last] = reinterpret_cast<void *>(DELETED_SLOT_POISON);
	node->used_slots--;
}

bool slot_matches(const ptr_list *node, int i, const void *entry)
{
	return node->slots[i] == entry && slot_is_entry(node, i);
}

} // namespace

int ptr_list_size(const ptr_list *head)
{
	int size = 0;
	if (!head)
		return 0;
	const ptr_list *node = head;
	do {
		size += node->used_slots - node->deleted_slots;
		node = node->next;
	} while (node != head);
	return size;
}

bool ptr_list_is_empty(const ptr_list *head)
{
	if (!head)
		return true;
	const ptr_list *node = head;
	do {
		if (node->used_slots != node->deleted_slots)
			return false;
		node = node->next;
	} while (node != head);
	return true;
}

bool ptr_list_has_several(const ptr_list *head)
{
	if (!head)
		return false;
	int live = 0;
	const ptr_list *node = head;
	do {
		live += node->used_slots - node->deleted_slots;
		if (live > 1)
			return true;
		node = node->next;
	} while (node != head);
	return false;
}

void *ptr_list_first_entry(const ptr_list *head)
{
	if (!head)
		return nullptr;
	const ptr_list *node = head;
	do {
		for (int i = 0; i < node->used_slots; i++) {
			if (slot_is_entry(node, i))
				return node->slots[i];
		}
		node = node->next;
	} while (node != head);
	return nullptr;
}

void *ptr_list_last_entry(const ptr_list *head)
{
	if (!head)
		return nullptr;
	const ptr_list *node = head;
	do {
		node = node->prev;
		for (int i = node->used_slots - 1; i >= 0; i--) {
			if (slot_is_entry(node, i))
				return node->slots[i];
		}
	} while (node != head);
	return nullptr;
}

void *ptr_list_entry_at(const ptr_list *head, unsigned index)
{
	if (!head)
		return nullptr;
	const ptr_list *node = head;
	do {
		unsigned used = node->used_slots;
		if (index < used)
			return node->slots[index];
		index -= used;
		node = node->next;
	} while (node != head);
	return nullptr;
}

int ptr_list_to_array(const ptr_list *head, void **array, int max)
{
	if (!head || max < 1)
		return 0;
	int total = 0;
	int copied = 0;
	const ptr_list *node = head;
	do {
		int used = node->used_slots;
		int n = used < max - copied ? used : max - copied;
		if (n > 0) {
			memcpy(array + copied, node->slots, n * sizeof(void *));
			copied += n;
		}
		total += used;
		node = node->next;
	} while (node != head);
	return total;
}

void ptr_list_compact(ptr_list **listp)
{
	ptr_list *head = *listp;
	if (!head)
		return;
	ptr_list *last = head->prev;
	ptr_list *new_head = nullptr;
	ptr_list *node = head;
	for (;;) {
		ptr_list *next = node->next;
		bool was_last = node == last;
		if (node->used_slots != 0) {
			if (!new_head)
				new_head = node;
		} else if (next == node) {
			// The only node left goes: the list is empty.
			__free_ptr_list(node);
			*listp = nullptr;
			return;
		} else {
			unlink_node(node);
			__free_ptr_list(node);
		}
		if (was_last)
			break;
		node = next;
	}
	*listp = new_head;
}

void ptr_list_split_node(ptr_list *node)
{
	int used = node->used_slots;
	int moved = used / 2;
	int kept = used - moved;
	ptr_list *fresh = add_node_after(node);

	memcpy(fresh->slots, node->slots + kept, moved * sizeof(void *));
	memset(node->slots + kept, SPLIT_POISON_BYTE, moved * sizeof(void *));
	fresh->used_slots = moved;
	node->used_slots = kept;

	// Emptied slots that move must stay counted as deleted where they land,
	// or the new node would show them as null entries.
	int moved_nulls = 0;
	for (int i = 0; i < moved; i++)
		moved_nulls += fresh->slots[i] == nullptr;
	int moved_deleted = moved_nulls < node->deleted_slots ? moved_nulls : node->deleted_slots;
	fresh->deleted_slots = moved_deleted;
	node->deleted_slots -= moved_deleted;
}

void **__add_ptr_list(ptr_list **listp, void *entry)
{
	return append_entry(listp, entry);
}

void **__add_ptr_list_tag(ptr_list **listp, void *ptr, unsigned long tag)
{
	corvel_assert((3 & (unsigned long)ptr) == 0,
	              "void **__add_ptr_list_tag(struct ptr_list **, void *, unsigned long)");
	corvel_assert((~3 & tag) == 0,
	              "void **__add_ptr_list_tag(struct ptr_list **, void *, unsigned long)");
	return append_entry(listp, reinterpret_cast<void *>(reinterpret_cast<uintptr_t>(ptr) | tag));
}

bool ptr_list_contains(const ptr_list *head, const void *entry)
{
	if (!head)
		return false;
	const ptr_list *node = head;
	do {
		for (int i = 0; i < node->used_slots; i++) {
			if (node->slots[i] == entry)
				return true;
		}
		node = node->next;
	} while (node != head);
	return false;
}

// A count of -1 (or any count not above 0) means every occurrence; a positive
// count stops the walk once it reaches 0.
int delete_ptr_list_entry(ptr_list **listp, void *entry, int count)
{
	ptr_list *head = *listp;
	bool done = false;
	if (head) {
		ptr_list *node = head;
		do {
			for (int i = 0; i < node->used_slots && !done;) {
				if (!slot_matches(node, i, entry)) {
					i++;
					continue;
				}
				remove_slot(node, i);
				done = --count == 0;
			}
			node = node->next;
		} while (node != head && !done);
	}
	corvel_assert(count <= 0, "int delete_ptr_list_entry(struct ptr_list **, void *, int)");
	ptr_list_compact(listp);
	return count;
}

int delete_last_ptr_list_entries(ptr_list **listp, void *entry, int count)
{
	ptr_list *head = *listp;
	if (!head || count <= 0)
		return count;
	ptr_list *node = head->prev;
	for (;;) {
		ptr_list *prev = node->prev;
		bool at_head = node == head;
		for (int i = node->used_slots - 1; i >= 0 && count > 0; i--) {
			if (slot_matches(node, i, entry)) {
				remove_slot(node, i);
				count--;
			}
		}
		if (node->used_slots == 0) {
			bool only = node->next == node;
			drop_emptied_node(listp, node);
			if (only)
				return count;
		}
		if (count == 0 || at_head)
			return count;
		node = prev;
	}
}

namespace {

// The slot of an occurrence of entry, searched one node at a time from both
// ends of the list toward its middle; false when there is none.
bool find_from_ends(ptr_list *head, const void *entry, ptr_list **found, int *index)
{
	ptr_list *front = head, *back = head->prev;
	// The nodes not yet searched run from front on to back.
	for (;;) {
		for (int i = 0; i < front->used_slots; i++) {
			if (slot_matches(front, i, entry)) {
				*found = front;
				*index = i;
				return true;
			}
		}
		if (front == back)
			return false;
		front = front->next;
		for (int i = back->used_slots - 1; i >= 0; i--) {
			if (slot_matches(back, i, entry)) {
				*found = back;
				*index = i;
				return true;
			}
		}
		if (back == front)
			return false;
		back = back->prev;
	}
}

} // namespace

int delete_ptr_list_entries_from_ends(ptr_list **listp, void *entry, int count)
{
	for (; count > 0 && *listp; count--) {
		ptr_list *node;
		int i;
		if (!find_from_ends(*listp, entry, &node, &i))
			break;
		remove_slot(node, i);
		if (node->used_slots == 0)
			drop_emptied_node(listp, node);
	}
	return count;
}

int replace_ptr_list_entry(ptr_list **listp, void *old_entry, void *new_entry, int count)
{
	ptr_list *head = *listp;
	bool done = false;
	if (head) {
		ptr_list *node = head;
		do {
			for (int i = 0; i < node->used_slots && !done; i++) {
				if (!slot_matches(node, i, old_entry))
					continue;
				node->slots[i] = new_entry;
				done = --count == 0;
			}
			node = node->next;
		} while (node != head && !done);
	}
	corvel_assert(count <= 0, "int replace_ptr_list_entry(struct ptr_list **, void *, void *, int)");
	return count;
}

void *ptr_list_undo_last(ptr_list **listp)
{
	ptr_list *head = *listp;
	if (!head)
		return nullptr;
	ptr_list *node = head->prev;
	for (;;) {
		drop_trailing_deleted(node);
		if (node->used_slots > 0) {
			void **slot = &node->slots[--node->used_slots];
			void *entry = *slot;
			*slot = reinterpret_cast<void *>(UNDONE_SLOT_POISON);
			return entry;
		}
		if (node == head)
			return nullptr;
		node = node->prev;
	}
}

void *ptr_list_pop_last(ptr_list **listp)
{
	ptr_list *head = *listp;
	if (!head)
		return nullptr;
	ptr_list *last = head->prev;
	drop_trailing_deleted(last);
	void *entry = nullptr;
	if (last->used_slots > 0)
		entry = last->slots[--last->used_slots];
	if (last->used_slots == 0) {
		if (last == head)
			*listp = nullptr;
		else
			unlink_node(last);
		__free_ptr_list(last);
	}
	return entry;
}

void ptr_list_append_all(const ptr_list *source, ptr_list **destp)
{
	if (!source)
		return;
	// Bounded by the source's extent at the start, so that appending a list
	// to itself copies it once.
	const ptr_list *last = source->prev;
	int last_used = last->used_slots;
	const ptr_list *node = source;
	for (;;) {
		int used = node == last ? last_used : node->used_slots;
		for (int i = 0; i < used; i++) {
			if (slot_is_entry(node, i))
				append_entry(destp, node->slots[i]);
		}
		if (node == last)
			break;
		node = node->next;
	}
}

void ptr_list_move_into(ptr_list **destp, ptr_list *source)
{
	if (!source)
		return;
	if (!*destp) {
		// Taking the source's nodes over: squeezing out their emptied slots
		// leaves the same entries, legal nulls included, as filling a
		// non-empty destination would.
		squeeze_deleted(source);
		ptr_list_compact(&source);
		*destp = source;
		return;
	}
	ptr_list *last = source->prev;
	ptr_list *node = source;
	for (;;) {
		ptr_list *next = node->next;
		bool was_last = node == last;
		for (int i = 0; i < node->used_slots; i++) {
			if (!slot_is_entry(node, i))
				continue;
			void *entry = node->slots[i];
			ptr_list *into = node_with_room(destp, entry == nullptr);
			into->slots[into->used_slots++] = entry;
		}
		__free_ptr_list(node);
		if (was_last)
			break;
		node = next;
	}
}

void ptr_list_splice(ptr_list **destp, ptr_list *source)
{
	if (!source)
		return;
	ptr_list *head = *destp;
	if (!head) {
		*destp = source;
		return;
	}
	ptr_list *last = head->prev;
	ptr_list *source_last = source->prev;
	last->next = source;
	source->prev = last;
	source_last->next = head;
	head->prev = source_last;
}

void ptr_list_free_all(ptr_list **listp)
{
	ptr_list *node = *listp;
	if (!node)
		return;
	node->prev->next = nullptr;
	while (node) {
		ptr_list *next = node->next;
		__free_ptr_list(node);
		node = next;
	}
	*listp = nullptr;
}

// Sorting. Each node is insertion-sorted, then runs of 1, 2, 4 ... nodes are
// merged pairwise. A merge reads both runs in merged order; a node whose
// entries have all been read takes the next merged entries, as many as it
// held, and becomes the next node of the merged run. So every node keeps its
// number of used slots, and entries read but not yet written back are at most
// the partly read slots of the two current nodes plus the one just read:
// fewer than two nodes' worth, which the fixed buffer holds.
namespace {

typedef int (*compare_fn)(const void *, const void *);

void sort_node(ptr_list *node, compare_fn compare)
{
	void **s = node->slots;
	for (int i = 1; i < node->used_slots; i++) {
		if (compare(s[i - 1], s[i]) <= 0)
			continue;
		void *moving = s[i];
		int j = i - 1;
		while (j >= 0 && compare(s[j], moving) > 0) {
			s[j + 1] = s[j];
			j--;
		}
		s[j + 1] = moving;
	}
}

const int MERGE_BUFFER_SLOTS = 2 * PTR_LIST_NODE_SLOTS;

struct merge_state {
	compare_fn compare;
	ptr_list **link;    // where the next written node is linked in
	void *pending[MERGE_BUFFER_SLOTS];   // read, not yet written back (a ring)
	int first;
	int count;
};

// The next unread entry of a run; node == end once the run is read.
struct run_reader {
	ptr_list *node;
	int index;
	ptr_list *end;
};

void write_back(merge_state *m, ptr_list *node)
{
	*m->link = node;
	m->link = &node->next;
	for (int i = 0; i < node->used_slots; i++) {
		node->slots[i] = m->pending[m->first];
		m->first = (m->first + 1) % MERGE_BUFFER_SLOTS;
		m->count--;
	}
}

// Moves past the nodes whose entries have all been read, writing each back.
// A node's next link is read before write_back can change it.
void settle(merge_state *m, run_reader *r)
{
	while (r->node != r->end && r->index == r->node->used_slots) {
		ptr_list *done = r->node;
		r->node = done->next;
		r->index = 0;
		write_back(m, done);
	}
}

void take(merge_state *m, run_reader *r)
{
	m->pending[(m->first + m->count) % MERGE_BUFFER_SLOTS] = r->node->slots[r->index++];
	m->count++;
	settle(m, r);
}

ptr_list *skip_nodes(ptr_list *node, unsigned long n)
{
	while (node && n--)
		node = node->next;
	return node;
}

// The link that points at end, following the chain from link.
ptr_list **link_to(ptr_list **link, const ptr_list *end)
{
	while (*link != end)
		link = &(*link)->next;
	return link;
}

// Merges the run starting at *link and ending before b with the run from b
// to end; returns the link that points at end afterwards.
ptr_list **merge_runs(merge_state *m, ptr_list **link, ptr_list *b, ptr_list *end)
{
	ptr_list *b_first = b;
	while (b_first != end && b_first->used_slots == 0)
		b_first = b_first->next;
	if (b_first == end)
		return link_to(link, end);

	// Leading nodes of the first run that all go before the second run
	// stay where they are.
	void *b_min = b_first->slots[0];
	ptr_list *a = *link;
	while (a != b && (a->used_slots == 0 || m->compare(a->slots[a->used_slots - 1], b_min) < 0)) {
		link = &a->next;
		a = a->next;
	}
	if (a == b)
		return link_to(link, end);

	m->link = link;
	m->first = 0;
	m->count = 0;
	run_reader ra = { a, 0, b };
	run_reader rb = { b, 0, end };
	settle(m, &rb);
	// Ties keep the first run's entry first.
	while (ra.node != ra.end && rb.node != rb.end) {
		void *x = ra.node->slots[ra.index];
		void *y = rb.node->slots[rb.index];
		take(m, m->compare(x, y) > 0 ? &rb : &ra);
	}
	while (ra.node != ra.end)
		take(m, &ra);
	while (rb.node != rb.end)
		take(m, &rb);
	*m->link = end;
	return m->link;
}

} // namespace

void merge_sort_list(ptr_list **listp, int (*compare)(const void *, const void *))
{
	ptr_list *head = *listp;
	if (!head)
		return;
	ptr_list *node = head;
	do {
		if (node->used_slots > 1)
			sort_node(node, compare);
		node = node->next;
	} while (node != head);

	// Merging works on a chain through next ending in null; the prev links
	// and the ring are rebuilt once at the end.
	head->prev->next = nullptr;
	merge_state m;
	m.compare = compare;
	for (unsigned long run = 1; skip_nodes(head, run); run *= 2) {
		ptr_list **link = &head;
		for (;;) {
			ptr_list *b = skip_nodes(*link, run);
			if (!b)
				break;
			link = merge_runs(&m, link, b, skip_nodes(b, run));
		}
	}

	ptr_list *prev = nullptr;
	for (node = head; node; node = node->next) {
		node->prev = prev;
		prev = node;
	}
	head->prev = prev;
	prev->next = head;
	*listp = head;
}
