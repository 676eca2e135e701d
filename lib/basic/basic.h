// The basic stage: internal faults, long double constants, block allocators,
// source positions, input streams and the character reader, pointer lists,
// diagnostics, targets and options. Every other stage builds on it.
// This header is the map of the stage; each section lists the records and
// functions of one source file.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Records of the stages above; only their addresses pass through here.
struct asm_operand;
struct builtin_fn;
struct ident;
struct symbol;
struct token;

#define CORVEL_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))

// ---------------------------------------------------------------------------
// assert.cpp: internal faults
// ---------------------------------------------------------------------------

// An internal fault quotes the failing function's C prototype (the spelling
// users of the library know, not the C++ compiler's) and the expression.
[[noreturn]] void assertion_failed(const char *file, unsigned line, const char *prototype,
                                   const char *expression);

#define corvel_assert(expr, prototype) \
	((expr) ? (void)0 : assertion_failed(__FILE__, __LINE__, prototype, #expr))

// ---------------------------------------------------------------------------
// long_double.cpp: target floating constants
// ---------------------------------------------------------------------------

// The target's long double is IEEE binary128 on every target we model; the
// host's long double is not (80-bit on x86-64), so constants use __float128.
typedef __float128 long_double;
// The same value stored with 8-byte alignment, for records that hold one
// among pointers: it keeps them from padding up to 16-byte alignment. Read
// and write such a field by value only; never take its address.
typedef __float128 long_double_field __attribute__((aligned(8)));

long_double parse_long_double(const char *text, char **end);
// Formats like snprintf with one long double argument; the format uses the
// 'Q' length modifier ("%.36Qg").
int format_long_double(char *buffer, size_t size, const char *format, long_double value);

// ---------------------------------------------------------------------------
// large_stack.cpp: the stack the programs run on
// ---------------------------------------------------------------------------

// Bytes of stack reserved for the programs' work; the parser sizes its limit
// on the height of trees from it (MAX_TREE_HEIGHT, lib/parse/parse.h).
constexpr size_t LARGE_STACK_BYTES = size_t(1) << 30;

// Runs fn(arg) on a new thread with LARGE_STACK_BYTES of stack while the
// caller waits, and returns what fn returned. A fatal error inside fn ends
// the program as it would on the calling thread.
int run_with_large_stack(int (*fn)(void *), void *arg);

// The same for a callable without arguments that returns an int.
template <class F> int run_with_large_stack(F &&body)
{
	return run_with_large_stack([](void *p) { return (*static_cast<decltype(&body)>(p))(); },
	                            static_cast<void *>(&body));
}

// ---------------------------------------------------------------------------
// allocate.cpp: block allocators
// ---------------------------------------------------------------------------

struct alloc_blob {
	alloc_blob *next;
	uint32_t bytes_left;
	uint32_t next_offset;   // counted from the end of this header
};
static_assert(sizeof(alloc_blob) == 16);

struct allocator {
	const char *name;
	alloc_blob *blobs;
	uint32_t alignment;
	uint32_t chunk_size;
	void *free_list;
	uint32_t allocations;
	uint64_t total_bytes;
	uint64_t useful_bytes;
};

struct allocator_stats {
	const char *name;
	int32_t allocations;
	uint64_t total_bytes;
	uint64_t useful_bytes;
};

enum : uint32_t { CHUNK_SIZE = 32768 };

// A dropped chunk is kept for the next allocation, cleared again; under
// AddressSanitizer it goes back to the system, so that a stale record faults.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool chunks_are_reused = false;
#else
constexpr bool chunks_are_reused = true;
#endif

// allocate() for the common case, a record carved from the newest chunk, is
// inline; the free list and new chunks take the call.
void *allocate_slow(allocator *a, size_t size);
inline void *allocate(allocator *a, size_t size)
{
	alloc_blob *blob = a->blobs;
	size_t rounded = (size + a->alignment - 1) & ~size_t(a->alignment - 1);
	if (a->free_list || !blob || blob->bytes_left < rounded)
		return allocate_slow(a, size);
	a->allocations++;
	a->useful_bytes += size;
	char *record = reinterpret_cast<char *>(blob + 1) + blob->next_offset;
	blob->bytes_left -= uint32_t(rounded);
	blob->next_offset += uint32_t(rounded);
	return record;
}
void free_one_entry(allocator *a, void *record);
void drop_all_allocations(allocator *a);
void protect_allocations(allocator *a);
void show_allocations(allocator *a);
void get_allocator_stats(allocator *a, allocator_stats *out);

void *map_chunk(size_t size);
void unmap_chunk(void *address, size_t size);

// The state of one allocator at a moment, with a copy of every record it had
// handed out by then. `mark_allocations` takes it and protects those records;
// `return_to_mark` drops every chunk mapped since and writes the copy back,
// so the records and the allocator are again exactly as they were marked.
struct allocator_mark {
	allocator saved;      // the allocator record at the mark
	alloc_blob **chunks;  // its chunks then (C library memory)
	char *bytes;          // their contents then, chunk after chunk
	size_t chunk_count;
};
void mark_allocations(allocator *a, allocator_mark *mark);
void return_to_mark(allocator *a, const allocator_mark *mark);

// Raw bytes carry no record; the record size is 0 and all of it is "extra".
struct bytes_record {};
template <class T> inline constexpr size_t record_size = sizeof(T);
template <> inline constexpr size_t record_size<bytes_record> = 0;

// The six per-type functions of one record type: __alloc_X, __free_X,
// show_X_alloc, get_X_stats, clear_X_alloc, protect_X_alloc.
#define DECLARE_ALLOCATOR(x, type)                                       \
	extern allocator x##_allocator;                                  \
	inline type *__alloc_##x(size_t extra)                           \
	{                                                                \
		return static_cast<type *>(allocate(&x##_allocator, record_size<type> + extra)); \
	}                                                                \
	inline void __free_##x(type *record) { free_one_entry(&x##_allocator, record); } \
	inline void show_##x##_alloc() { show_allocations(&x##_allocator); }            \
	inline void get_##x##_stats(allocator_stats *out) { get_allocator_stats(&x##_allocator, out); } \
	inline void clear_##x##_alloc() { drop_all_allocations(&x##_allocator); }       \
	inline void protect_##x##_alloc() { protect_allocations(&x##_allocator); }

#define DEFINE_ALLOCATOR(x, display_name, align) \
	allocator x##_allocator = { display_name, nullptr, align, CHUNK_SIZE, nullptr, 0, 0, 0 }

// Text functions on the "bytes" allocator.
void *xmemdup(const void *source, size_t length);
char *xstrdup(const char *text);
char *alloc_vprintf(const char *format, va_list args) CORVEL_PRINTF(1, 0);
char *alloc_printf(const char *format, ...) CORVEL_PRINTF(1, 2);
DECLARE_ALLOCATOR(bytes, bytes_record)

// ---------------------------------------------------------------------------
// Source positions: the scanner gives each token one, diagnostics print them
// ---------------------------------------------------------------------------

// The kind of token at a position; a position carries it, so that a
// silent error position can be told from the others.
enum token_type : unsigned {
	TOKEN_END_OF_INPUT,
	TOKEN_SILENT_ERROR,
	TOKEN_SYNTAX_ERROR,
	TOKEN_IDENT,
	TOKEN_ZERO_IDENT,
	TOKEN_NUMBER,
	TOKEN_CHAR,
	TOKEN_CHAR_INLINE_1,
	TOKEN_CHAR_INLINE_2,
	TOKEN_CHAR_INLINE_3,
	TOKEN_CHAR_INLINE_4,
	TOKEN_WIDE_CHAR,
	TOKEN_WIDE_CHAR_INLINE_1,
	TOKEN_WIDE_CHAR_INLINE_2,
	TOKEN_WIDE_CHAR_INLINE_3,
	TOKEN_WIDE_CHAR_INLINE_4,
	TOKEN_STRING,
	TOKEN_WIDE_STRING,
	TOKEN_SPECIAL,
	TOKEN_STREAM_BEGIN,
	TOKEN_STREAM_END,
	TOKEN_MACRO_ARG,
	TOKEN_STRINGIFY_ARG,
	TOKEN_PASTE_ARG,
	TOKEN_PASTE,
	TOKEN_VA_COMMA,
	TOKEN_UNTAINT,
	TOKEN_ARG_COUNT,
	TOKEN_COND_ACTIVE,
	TOKEN_COND_SKIPPED,
	TOKEN_COND_ELSE,
};

// One 64-bit value, passed by value.
struct position {
	uint64_t type : 6;
	uint64_t stream : 14;
	uint64_t newline : 1;
	uint64_t whitespace : 1;
	uint64_t column : 10;
	uint64_t line : 31;
	uint64_t noexpand : 1;
};
static_assert(sizeof(position) == 8);

enum : unsigned { STREAM_NONE = 16383 };   // all ones in the stream field

inline bool is_silent(position pos) { return pos.type == TOKEN_SILENT_ERROR; }

// ---------------------------------------------------------------------------
// stream.cpp: input streams and the character reader
// ---------------------------------------------------------------------------

struct stream {
	int32_t fd;
	const char *name;
	const char *directory;
	const char **next_path;
	position include_pos;
	int32_t guard_verdict;
	int32_t outside_guard;
	int32_t hash_next;
	int32_t once;
	ident *guard_macro;
	token *guard_ifndef;
	token *cond_stack;
};

extern stream *input_streams;
extern int input_stream_nr;
extern int input_stream_capacity;
extern int stream_hash_table[64];

enum : int { MAX_STREAMS = STREAM_NONE };   // stream numbers 0 .. 16382

enum : int { SCAN_BUFFER_SIZE = 8192 };

struct scan_state {
	int fd;
	int offset;
	int size;
	int column;
	int line;
	int stream;
	int newline;
	int whitespace;
	::token **tail;
	::token *token;
	unsigned char *buffer;
	// Reader state across calls; all false at the start.
	bool cr_pending;   // a carriage return ended the buffer: a line feed first in the next block belongs to it
	bool exhausted;    // no bytes are left to read (end of file, failed read, or a memory text)
	bool ended;        // -1 was returned; later calls return -1 again without warnings
};

int init_stream(const position *include_pos, const char *name, int fd, const char **next_path);
int hash_stream(const char *name);

// Retired streams: the streams from a number on can be forgotten once no
// position refers to them any more, and their numbers are handed out again.
void retire_streams(int first);
const char *stream_name(int stream);
int stream_prev(int stream);
int next_input_char_slow(scan_state *state);
struct byte_set {
	bool byte[256];
};
// The bytes that leave the reader's fast path, and their table.
constexpr unsigned char reader_special_bytes[] = { '\t', '\n', '\r', '\\' };
extern const byte_set reader_special;

// Called once per character: every byte but tab, newline, carriage return
// and backslash takes the fast path here; the rest (and refills and the end
// of input) the slow one.
inline int next_input_char(scan_state *state)
{
	if (state->offset < state->size) {
		unsigned char c = state->buffer[state->offset];
		if (!reader_special.byte[c]) {
			state->offset++;
			state->column++;
			return c;
		}
	}
	return next_input_char_slow(state);
}

// The reader's position: the stream, the pending flags and where the
// reader stands.
inline position reader_position(const scan_state *state)
{
	return position{ .type = 0,
		         .stream = unsigned(state->stream) & STREAM_NONE,
		         .newline = state->newline != 0,
		         .whitespace = state->whitespace != 0,
		         .column = unsigned(state->column) & 1023,
		         .line = unsigned(state->line) & 0x7fffffff,
		         .noexpand = 0 };
}

// ---------------------------------------------------------------------------
// ptr_list.cpp: pointer lists
// ---------------------------------------------------------------------------

enum : int { PTR_LIST_NODE_SLOTS = 13 };

struct ptr_list {
	int8_t used_slots;
	uint8_t deleted_slots;
	ptr_list *prev;
	ptr_list *next;
	void *slots[PTR_LIST_NODE_SLOTS];
};

DECLARE_ALLOCATOR(ptr_list, ptr_list)

int ptr_list_size(const ptr_list *head);
bool ptr_list_is_empty(const ptr_list *head);
bool ptr_list_has_several(const ptr_list *head);
// The first / last entry that a walk visits; null when a walk visits none.
void *ptr_list_first_entry(const ptr_list *head);
void *ptr_list_last_entry(const ptr_list *head);
void *ptr_list_entry_at(const ptr_list *head, unsigned index);
// Copies the used slots (emptied ones too) into array, at most max of them,
// and returns the used slots of the whole list, which may exceed max: copy
// min(result, max) entries, never loop to the result.
int ptr_list_to_array(const ptr_list *head, void **array, int max);
void ptr_list_compact(ptr_list **listp);
// Moves the upper half of node's used slots into a new node linked after it;
// slots emptied by walks stay counted as deleted in the node they land in.
void ptr_list_split_node(ptr_list *node);
void **__add_ptr_list(ptr_list **listp, void *entry);
void **__add_ptr_list_tag(ptr_list **listp, void *entry, unsigned long tag);
bool ptr_list_contains(const ptr_list *head, const void *entry);
int delete_ptr_list_entry(ptr_list **listp, void *entry, int count);
// Deletes up to count occurrences, the last ones first, and frees the nodes
// it empties; returns count minus the number deleted. Entries appended
// lately go without a walk over the whole list.
int delete_last_ptr_list_entries(ptr_list **listp, void *entry, int count);
// Deletes up to count occurrences, each searched from both ends of the list
// toward its middle, and frees the nodes it empties; returns count minus
// the number deleted. All occurrences are the same pointer, so the list
// that is left does not depend on which go; an entry near either end goes
// without a walk over the whole list.
int delete_ptr_list_entries_from_ends(ptr_list **listp, void *entry, int count);
int replace_ptr_list_entry(ptr_list **listp, void *old_entry, void *new_entry, int count);
void *ptr_list_undo_last(ptr_list **listp);
void *ptr_list_pop_last(ptr_list **listp);
void ptr_list_append_all(const ptr_list *source, ptr_list **destp);
// Consumes source's nodes; its entries deleted by walks are dropped, null
// entries kept, whether or not the destination was empty.
void ptr_list_move_into(ptr_list **destp, ptr_list *source);
// Links source's nodes, as they are, after the last node of the destination:
// the same entries in the same slots, in constant time. Whoever kept the
// address of a slot of either list may still use it.
void ptr_list_splice(ptr_list **destp, ptr_list *source);
void ptr_list_free_all(ptr_list **listp);
// Stable; allocates nothing; every node keeps its used_slots. Slots emptied by
// walks are sorted as null entries, so sort lists that have none.
void merge_sort_list(ptr_list **listp, int (*compare)(const void *, const void *));

// Typed lists. A list<T> is a head pointer, null when empty; records hold it
// by value, so a zero-filled record holds an empty list. The functions below
// are the typed faces of the raw operations above.
//
// Walks:
//   for (T *x : l) ...                  forward, read-only
//   for (T *x : reverse(l)) ...         backward, read-only
//   for (auto it = walk(l); it; ++it) { T *x = *it; ... }
//     it.remove()           deletes the current entry (its slot becomes null and
//                           counts as deleted; later entries keep their places)
//     it.replace(y)         overwrites the current entry
//     it.insert_before(y)   inserts y before the current entry; the walk stays on
//                           the current entry
//     it.slot()             the address of the current slot
//   reverse_walk(l) gives the same cursor, moving backwards.
// Every walk visits the nodes along the ring from the head and, in each node,
// slots 0 .. used_slots-1; a null entry is skipped only in a node that has
// deleted slots, since there a null may be a deleted entry.
template <class T>
struct list {
	ptr_list *head;
};

// Cursor over one list, forward or backward.
template <class T, bool Backward = false>
struct list_cursor {
	ptr_list *head;
	ptr_list *node;
	int index;

	static list_cursor start(ptr_list *h)
	{
		list_cursor c = { h, h, 0 };
		if (!h)
			return c;
		if (Backward) {
			c.node = h->prev;
			c.index = c.node->used_slots;
		} else {
			c.index = -1;
		}
		c.advance();
		return c;
	}
	bool live_slot() const
	{
		return node->deleted_slots == 0 || node->slots[index] != nullptr;
	}
	// Moves to the next visited slot, or to the end (node null).
	void advance()
	{
		for (;;) {
			if (Backward) {
				if (--index >= 0) {
					if (live_slot())
						return;
					continue;
				}
				if (node == head) {
					node = nullptr;
					return;
				}
				node = node->prev;
				index = node->used_slots;
			} else {
				if (++index < node->used_slots) {
					if (live_slot())
						return;
					continue;
				}
				node = node->next;
				if (node == head) {
					node = nullptr;
					return;
				}
				index = -1;
			}
		}
	}
	explicit operator bool() const { return node != nullptr; }
	T *operator*() const { return static_cast<T *>(node->slots[index]); }
	list_cursor &operator++()
	{
		advance();
		return *this;
	}
	bool operator!=(const list_cursor &other) const
	{
		return node != other.node || (node && index != other.index);
	}
	T **slot() const { return reinterpret_cast<T **>(&node->slots[index]); }
	void replace(T *entry) { node->slots[index] = entry; }
	void remove()
	{
		node->slots[index] = nullptr;
		node->deleted_slots++;
	}
	void insert_before(T *entry)
	{
		if (node->used_slots >= PTR_LIST_NODE_SLOTS) {
			ptr_list_split_node(node);
			if (index >= node->used_slots) {
				index -= node->used_slots;
				node = node->next;
			}
		}
		for (int i = node->used_slots; i > index; i--)
			node->slots[i] = node->slots[i - 1];
		node->slots[index] = entry;
		node->used_slots++;
		index++;
	}
};

template <class T>
struct list_range {
	ptr_list *head;
	list_cursor<T> begin() const { return list_cursor<T>::start(head); }
	list_cursor<T> end() const { return list_cursor<T>{ head, nullptr, 0 }; }
};
template <class T>
struct list_reverse_range {
	ptr_list *head;
	list_cursor<T, true> begin() const { return list_cursor<T, true>::start(head); }
	list_cursor<T, true> end() const { return list_cursor<T, true>{ head, nullptr, 0 }; }
};

template <class T>
list_cursor<T> begin(const list<T> &l) { return list_cursor<T>::start(l.head); }
template <class T>
list_cursor<T> end(const list<T> &l) { return list_cursor<T>{ l.head, nullptr, 0 }; }
template <class T>
list_reverse_range<T> reverse(const list<T> &l) { return { l.head }; }
template <class T>
list_cursor<T> walk(const list<T> &l) { return list_cursor<T>::start(l.head); }
template <class T>
list_cursor<T, true> reverse_walk(const list<T> &l) { return list_cursor<T, true>::start(l.head); }

template <class T>
T **add_ptr_list(list<T> *l, T *entry) { return reinterpret_cast<T **>(__add_ptr_list(&l->head, entry)); }
template <class T>
T **add_ptr_list_tag(list<T> *l, T *entry, unsigned long tag)
{
	return reinterpret_cast<T **>(__add_ptr_list_tag(&l->head, entry, tag));
}
template <class T> int ptr_list_size(list<T> l) { return ptr_list_size(l.head); }
template <class T> bool ptr_list_is_empty(list<T> l) { return ptr_list_is_empty(l.head); }

// A list as it stands, to tell later whether it changed: an append changes
// its last node or that node's count; its first entry tells it from another
// list built later in the same nodes.
struct ptr_list_state {
	const ptr_list *head;
	const ptr_list *last;
	int used;
	const void *first;

	static ptr_list_state of(const ptr_list *head)
	{
		if (!head)
			return { nullptr, nullptr, 0, nullptr };
		return { head, head->prev, head->prev->used_slots, ptr_list_first_entry(head) };
	}
	template <class T>
	static ptr_list_state of(list<T> l) { return of(l.head); }
	bool operator==(const ptr_list_state &) const = default;
};
template <class T> bool ptr_list_has_several(list<T> l) { return ptr_list_has_several(l.head); }
template <class T> T *first_entry(list<T> l) { return static_cast<T *>(ptr_list_first_entry(l.head)); }
template <class T> T *last_entry(list<T> l) { return static_cast<T *>(ptr_list_last_entry(l.head)); }
template <class T> T *entry_at(list<T> l, unsigned i) { return static_cast<T *>(ptr_list_entry_at(l.head, i)); }
template <class T> bool ptr_list_contains(list<T> l, const T *e) { return ptr_list_contains(l.head, e); }
template <class T> int delete_ptr_list_entry(list<T> *l, T *e, int count) { return delete_ptr_list_entry(&l->head, e, count); }
template <class T> int delete_last_entries(list<T> *l, T *e, int count) { return delete_last_ptr_list_entries(&l->head, e, count); }
template <class T> int delete_entries_from_ends(list<T> *l, T *e, int count)
{
	return delete_ptr_list_entries_from_ends(&l->head, e, count);
}
template <class T> int replace_ptr_list_entry(list<T> *l, T *o, T *n, int count)
{
	return replace_ptr_list_entry(&l->head, o, n, count);
}
template <class T> T *undo_last(list<T> *l) { return static_cast<T *>(ptr_list_undo_last(&l->head)); }
template <class T> T *pop_last(list<T> *l) { return static_cast<T *>(ptr_list_pop_last(&l->head)); }
template <class T> void append_all(list<T> source, list<T> *dest) { ptr_list_append_all(source.head, &dest->head); }
template <class T> void move_into(list<T> *dest, list<T> *source)
{
	ptr_list_move_into(&dest->head, source->head);
	source->head = nullptr;
}
template <class T> void splice(list<T> *dest, list<T> *source)
{
	ptr_list_splice(&dest->head, source->head);
	source->head = nullptr;
}
template <class T> void free_all(list<T> *l) { ptr_list_free_all(&l->head); }
template <class T> void compact(list<T> *l) { ptr_list_compact(&l->head); }
// The comparison is a template argument so that it is called with its own
// type: sort_list<symbol, compare_symbols>(&list).
template <class T, int (*Compare)(const T *, const T *)>
void sort_list(list<T> *l)
{
	merge_sort_list(&l->head, [](const void *a, const void *b) {
		return Compare(static_cast<const T *>(a), static_cast<const T *>(b));
	});
}

// Tagged entries carry two bits in their low bits.
template <class T> T *untag(T *entry) { return reinterpret_cast<T *>(reinterpret_cast<uintptr_t>(entry) & ~uintptr_t(3)); }
template <class T> unsigned long tag_of(T *entry) { return reinterpret_cast<uintptr_t>(entry) & 3; }

// ---------------------------------------------------------------------------
// diagnostics.cpp: compiler-style messages and error limits
// ---------------------------------------------------------------------------

// Bit 0: an error since it was last cleared; bit 1: a file was read with errors.
extern int has_error;
// Name of the file being processed; compared by identity with stream names.
extern const char *base_filename;
// How many messages were asked for, printed or not: a step that wants to
// know whether another said anything compares it before and after.
extern uint32_t diagnostic_count;

void info(position pos, const char *format, ...) CORVEL_PRINTF(2, 3);
void warning(position pos, const char *format, ...) CORVEL_PRINTF(2, 3);
void corvel_error(position pos, const char *format, ...) CORVEL_PRINTF(2, 3);
[[noreturn]] void error_die(position pos, const char *format, ...) CORVEL_PRINTF(2, 3);
[[noreturn]] void die(const char *format, ...) CORVEL_PRINTF(1, 2);
// Called by `error_die` and `die` after their message, before the program
// ends with status 1; null in the programs. A caller that reads many
// inputs in one process (the fuzz target) installs one that unwinds back
// to it instead of returning.
extern void (*fatal_hook)();
// The stream name is about to go away with its stream: the next stream name
// at the same address must not count as the one the last note was for.
void forget_stream_name(const char *name);

// The error step of corvel_error with the arguments already gathered.
void corvel_verror(position pos, const char *format, va_list args);

// ---------------------------------------------------------------------------
// target.cpp: target selection; the descriptions themselves are rows
// that the checker fills (lib/check/target_*.cpp)
// ---------------------------------------------------------------------------

enum machine_kind : int {
	MACH_ARM, MACH_ARM64, MACH_I386, MACH_X86_64, MACH_MIPS32, MACH_MIPS64, MACH_PPC32,
	MACH_PPC64, MACH_RISCV32, MACH_RISCV64, MACH_SPARC32, MACH_SPARC64, MACH_S390,
	MACH_S390X, MACH_ALPHA, MACH_BFIN, MACH_H8300, MACH_M68K, MACH_MICROBLAZE, MACH_NDS32,
	MACH_NIOS2, MACH_OPENRISC, MACH_SH, MACH_XTENSA, MACH_UNKNOWN,
};
enum : int { MACHINE_COUNT = MACH_UNKNOWN };

enum data_model : int {
	DATA_MODEL_32 = 0,
	DATA_MODEL_X32 = 1,
	DATA_MODEL_LP64 = 2,
	DATA_MODEL_LLP64 = 3,
};

enum os_kind : int {
	OS_NONE = 1, OS_UNIX, OS_CYGWIN, OS_DARWIN, OS_FREEBSD, OS_LINUX, OS_NETBSD, OS_OPENBSD, OS_SUNOS,
};

enum cmodel_kind : int {
	CMODEL_NONE, CMODEL_KERNEL, CMODEL_LARGE, CMODEL_MEDANY, CMODEL_MEDIUM, CMODEL_MEDLOW,
	CMODEL_PIC, CMODEL_SMALL, CMODEL_TINY,
};

enum float_abi_kind : int { FLOAT_ABI_HARD, FLOAT_ABI_SOFT, FLOAT_ABI_SOFTFP };

struct target_desc {
	int32_t machine;
	int32_t data_model;
	uint8_t big_endian : 1;
	uint8_t unsigned_char : 1;
	uint8_t size_t_long : 1;
	uint8_t has_int128 : 1;
	uint64_t default_flags;
	symbol *wchar;
	symbol *wint;
	int32_t long_double_bits;
	int32_t max_fp_align;
	const target_desc *sibling_32;
	const target_desc *sibling_x32;
	const target_desc *sibling_64;
	const builtin_fn *builtins;
	void (*init)(const target_desc *target);
	void (*parse_march)(const char *arg);
	void (*predefine_arch)(const target_desc *target);
	const char *(*asm_constraint_arch)(asm_operand *op, int c, const char *rest);
};

extern const target_desc *arch_target;
extern const target_desc target_default;
extern const target_desc *targets[MACHINE_COUNT];

int parse_arch_name(const char *name);
void parse_os_name(const char *name);
void target_config(int machine);

// ---------------------------------------------------------------------------
// options.cpp: option variables, option tables, their row handlers and
// the table matchers
// ---------------------------------------------------------------------------

enum standard_kind : int {
	STANDARD_C89 = 2,
	STANDARD_GNU89 = 3,
	STANDARD_C94 = 4,
	STANDARD_C99 = 6,
	STANDARD_GNU99 = 7,
	STANDARD_C11 = 8,
	STANDARD_GNU11 = 9,
	STANDARD_C17 = 10,
	STANDARD_GNU17 = 11,
};

enum : int { MAX_CMDLINE_INCLUDE = 20 };

extern int do_output;
extern int gcc_major, gcc_minor, gcc_patchlevel;
extern const char *diag_prefix;
extern const char *gcc_base_dir;
extern const char *multiarch_dir;
extern int standard;                  // a standard_kind
extern int arch_float_abi;            // a float_abi_kind
extern int arch_m64;                  // a data_model
extern int arch_os;                   // an os_kind
extern int arch_cmodel;               // a cmodel_kind
extern int arch_big_endian;
extern int arch_msize_long;
extern int fhosted;
extern uint32_t fmax_errors;          // all ones: unlimited
extern int32_t fmax_warnings;         // -1: unlimited
extern uint64_t fmemcpy_max_count;
extern uint64_t fpass_mask;           // pass bits 2, 4, 8
extern uint64_t fdump_ir;             // dump bits 2, 4, 16
extern int tabstop;
extern int preprocess_only;
extern int dump_macro_defs, dump_macros_only;
extern int optimize_level, optimize_size;
extern int verbose;
extern const char *outfile;
extern const char *cmdline_include[MAX_CMDLINE_INCLUDE];
extern int cmdline_include_nr;
extern int fpic, fpie;                // levels 0, 1 (-fpic, -fpie), 2 (-fPIC, -fPIE)
extern int fshort_wchar;
extern int funsigned_bitfields;
extern int funsigned_char;
extern int fmem_report;
extern const char *const version_string;

// The -W switches, in table order: option name, variable, default.
// A switch holds 0 (off), 1 (on) or 2 (forced off by a "no" form) until
// handle_switch_finalize turns 2 into 0; -1 leaves the choice to the
// language standard.
#define WARNING_SWITCHES(X)                                                                   \
	X("address", Waddress, 0)                                                             \
	X("address-space", Waddress_space, 1)                                                 \
	X("bitwise", Wbitwise, 1)                                                             \
	X("bitwise-pointer", Wbitwise_pointer, 0)                                             \
	X("cast-from-as", Wcast_from_as, 0)                                                   \
	X("cast-to-as", Wcast_to_as, 0)                                                       \
	X("cast-truncate", Wcast_truncate, 1)                                                 \
	X("constant-suffix", Wconstant_suffix, 0)                                             \
	X("constexpr-not-const", Wconstexpr_not_const, 0)                                     \
	X("context", Wcontext, 1)                                                             \
	X("decl", Wdecl, 1)                                                                   \
	X("declaration-after-statement", Wdeclaration_after_statement, -1)                    \
	X("default-bitfield-sign", Wdefault_bitfield_sign, 0)                                 \
	X("designated-init", Wdesignated_init, 1)                                             \
	X("do-while", Wdo_while, 0)                                                           \
	X("enum-mismatch", Wenum_mismatch, 1)                                                 \
	X("external-function-has-definition", Wexternal_function_has_definition, 1)           \
	X("flexible-array-array", Wflexible_array_array, 1)                                   \
	X("flexible-array-nested", Wflexible_array_nested, 0)                                 \
	X("flexible-array-sizeof", Wflexible_array_sizeof, 0)                                 \
	X("flexible-array-union", Wflexible_array_union, 0)                                   \
	X("implicit-int", Wimplicit_int, 1)                                                   \
	X("init-cstring", Winit_cstring, 0)                                                   \
	X("int-to-pointer-cast", Wint_to_pointer_cast, 1)                                     \
	X("memcpy-max-count", Wmemcpy_max_count, 1)                                           \
	X("non-pointer-null", Wnon_pointer_null, 1)                                           \
	X("newline-eof", Wnewline_eof, 1)                                                     \
	X("old-initializer", Wold_initializer, 1)                                             \
	X("old-style-definition", Wold_style_definition, 1)                                   \
	X("one-bit-signed-bitfield", Wone_bit_signed_bitfield, 1)                             \
	X("override-init", Woverride_init, 1)                                                 \
	X("override-init-all", Woverride_init_all, 0)                                         \
	X("paren-string", Wparen_string, 0)                                                   \
	X("past-deep-designator", Wpast_deep_designator, 0)                                   \
	X("pedantic", Wpedantic, 0)                                                           \
	X("pointer-to-int-cast", Wpointer_to_int_cast, 1)                                     \
	X("ptr-subtraction-blows", Wptr_subtraction_blows, 0)                                 \
	X("return-void", Wreturn_void, 0)                                                     \
	X("shadow", Wshadow, 0)                                                               \
	X("shift-count-negative", Wshift_count_negative, 1)                                   \
	X("shift-count-overflow", Wshift_count_overflow, 1)                                   \
	X("sizeof-bool", Wsizeof_bool, 0)                                                     \
	X("strict-prototypes", Wstrict_prototypes, 1)                                         \
	X("pointer-arith", Wpointer_arith, 0)                                                 \
	X("corvel-error", Wcorvel_error, 2)                                                   \
	X("tautological-compare", Wtautological_compare, 0)                                   \
	X("transparent-union", Wtransparent_union, 0)                                         \
	X("typesign", Wtypesign, 0)                                                           \
	X("undef", Wundef, 0)                                                                 \
	X("uninitialized", Wuninitialized, 1)                                                 \
	X("union-cast", Wunion_cast, 0)                                                       \
	X("universal-initializer", Wuniversal_initializer, 0)                                 \
	X("unknown-attribute", Wunknown_attribute, 0)                                         \
	X("vla", Wvla, 1)

// The -v debug switches: option name and variable; all start off.
#define DEBUG_SWITCHES(X)                   \
	X("compound", debug_compound)       \
	X("dead", debug_dead)               \
	X("domtree", debug_domtree)         \
	X("entry", debug_entry)             \
	X("ir", debug_ir)                   \
	X("postorder", debug_postorder)

#define DECLARE_WARNING_SWITCH(name, variable, initial) extern int variable;
WARNING_SWITCHES(DECLARE_WARNING_SWITCH)
#undef DECLARE_WARNING_SWITCH
#define DECLARE_DEBUG_SWITCH(name, variable) extern int variable;
DEBUG_SWITCHES(DECLARE_DEBUG_SWITCH)
#undef DECLARE_DEBUG_SWITCH

enum : int { WARNING_SWITCH_COUNT = 54, DEBUG_SWITCH_COUNT = 6 };

// Bits of option_flag::mask for rows without a handler.
enum : uint32_t { FLAG_INVERT = 0x1, FLAG_FIXED_VALUE = 0x2 };

struct option_flag;
// A row handler gets the whole argument (with its '-'), the text after the
// row's name, the row and whether the "no-" form was given; non-zero when
// it handled the option.
typedef int (*option_handler)(const char *argument, const char *rest, const option_flag *row,
                              int negated);

// One row of a flag table (-f, -m, -p) or of the -W and -v switch tables.
// A trailing '=' belongs to the name; a table ends with a row without name.
struct option_flag {
	const char *name;
	int *flag;                  // the variable the row sets, or none
	option_handler handler;
	uint32_t mask;              // FLAG_ bits, or the handler's parameter
	int32_t value;              // the fixed value
};

// One row of a value table: "*" matches any value, "?" ends the table and
// rejects every value that reached it; otherwise a row without name ends it.
struct option_value {
	const char *name;
	int32_t value;
};

// A long option ("--name"); the handler gets the text after the name and
// the slot, and returns the last slot it used.
struct long_option {
	const char *name;
	bool takes_argument;
	char **(*handler)(const char *text, char **slot);
};

extern const option_flag f_option_table[];
extern const option_flag m_option_table[];
extern const option_flag p_option_table[];
extern const option_flag warning_option_table[];
extern const option_flag debug_option_table[];
extern const long_option long_option_table[];
extern const option_value standard_table[];   // the dialect names of -std=

int match_flag_table(const char *argument, const char *word, const option_flag *table);
int match_value_table(const char *argument, const char *text, const option_value *table,
                      int *variable);
