// Foundations of corvel: allocators, input streams, the token scanner and
// identifier table, token display, pointer lists, scopes and symbols.
// This header is the map of the subsystem; each section lists the records
// and functions of one source file.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

// Records specified by later subsystems; only their addresses pass through here.
struct expression;
struct statement;
struct entrypoint;
struct pseudo;
struct symbol_hooks;
struct symbol;
struct scope;
struct stream;
struct token;

typedef pseudo *pseudo_t;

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

// Raw bytes carry no record; the record size is 0 and all of it is "extra".
struct bytes_record {};
template <class T> constexpr size_t record_size = sizeof(T);
template <> constexpr size_t record_size<bytes_record> = 0;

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

// ---------------------------------------------------------------------------
// tokenize.cpp (records): positions, tokens, identifiers, strings
// ---------------------------------------------------------------------------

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

// Operator codes of 256 and more index `combinations`.
enum special_code : int {
	SPECIAL_BASE = 256,
	SPECIAL_PLUS_ASSIGN = SPECIAL_BASE,
	SPECIAL_PLUS_PLUS,
	SPECIAL_MINUS_ASSIGN,
	SPECIAL_MINUS_MINUS,
	SPECIAL_ARROW,
	SPECIAL_STAR_ASSIGN,
	SPECIAL_SLASH_ASSIGN,
	SPECIAL_PERCENT_ASSIGN,
	SPECIAL_LESS_EQUAL,
	SPECIAL_GREATER_EQUAL,
	SPECIAL_EQUAL_EQUAL,
	SPECIAL_NOT_EQUAL,
	SPECIAL_AMP_AMP,
	SPECIAL_AMP_ASSIGN,
	SPECIAL_BAR_BAR,
	SPECIAL_BAR_ASSIGN,
	SPECIAL_CARET_ASSIGN,
	SPECIAL_HASH_HASH,
	SPECIAL_LESS_LESS,
	SPECIAL_GREATER_GREATER,
	SPECIAL_DOT_DOT,
	SPECIAL_LESS_LESS_ASSIGN,
	SPECIAL_GREATER_GREATER_ASSIGN,
	SPECIAL_ELLIPSIS,
	SPECIAL_ARG_SEPARATOR,   // the empty text; never made
	SPECIAL_UNSIGNED_LESS,
	SPECIAL_UNSIGNED_GREATER,
	SPECIAL_UNSIGNED_LESS_EQUAL,
	SPECIAL_UNSIGNED_GREATER_EQUAL,
	SPECIAL_COUNT = SPECIAL_UNSIGNED_GREATER_EQUAL - SPECIAL_BASE + 1,
};

extern const char combinations[SPECIAL_COUNT][4];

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

enum ident_flags : uint8_t {
	IDENT_TAINTED = 0x1,
	IDENT_RESERVED = 0x2,
	IDENT_KEYWORD = 0x4,
};

// The length is kept in 16 bits so that a 256-character name (the longest
// the scanner makes) and longer names made by pasting stay exact.
struct ident {
	ident *hash_next;
	symbol *symbols;
	uint16_t length;
	uint8_t flags;
	char name[];   // the bytes and at least one zero byte
};

enum : unsigned { IDENT_HASH_SIZE = 8192, MAX_IDENT_LENGTH = 65535 };

struct string_record {
	uint32_t length : 31;   // bytes including the terminating zero
	uint32_t immutable : 1;
	char data[];
};

struct token {
	position pos;
	token *next;
	union {
		::ident *ident;
		const char *number_text;
		string_record *string;
		char embedded[4];
		int special;
		unsigned argnum;
		unsigned arg_counts;
	};
};

inline token_type token_type_of(const token *t) { return token_type(t->pos.type); }
// The operator or punctuator `code`.
inline bool is_special(const token *t, int code)
{
	return token_type_of(t) == TOKEN_SPECIAL && t->special == code;
}

DECLARE_ALLOCATOR(ident, ident)
DECLARE_ALLOCATOR(token, token)
DECLARE_ALLOCATOR(string, string_record)
DECLARE_ALLOCATOR(bytes, bytes_record)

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
// tokenize.cpp: the token scanner and identifier table
// ---------------------------------------------------------------------------

enum char_class_bits : unsigned char {
	CC_LETTER = 0x1,
	CC_DIGIT = 0x2,
	CC_HEX = 0x4,
	CC_EXPONENT = 0x8,
	CC_DOT = 0x10,
	CC_OPERATOR2 = 0x20,
	CC_QUOTE = 0x40,
};
extern const unsigned char char_class[256];

extern token eof_token_entry;
extern ident *ident_hash_table[IDENT_HASH_SIZE];
extern int ident_hits, ident_misses;

enum : int { MAX_NUMBER_LENGTH = 4095, MAX_STRING_LENGTH = 8191, MAX_IDENT_SCAN = 256 };

token *tokenize(const position *include_pos, const char *name, int fd, token *end_token,
                const char **next_path);
token *tokenize_buffer(const char *text, unsigned long length, token **end_token);
ident *built_in_ident(const char *name);
ident *lookup_ident(const char *name, size_t length);
void insert_static_ident(ident *record);
token *token_for_ident(int stream, ident *id);
int hex_digit_value(int c);
void report_identifier_stats();

// The static identifiers, compared by address elsewhere.
#define STATIC_IDENTS(X)                                                         \
	X(sizeof_ident, "sizeof", 1) X(if_ident, "if", 1) X(else_ident, "else", 1) X(return_ident, "return", 1) \
	X(switch_ident, "switch", 1) X(case_ident, "case", 1) X(default_ident, "default", 1)               \
	X(break_ident, "break", 1) X(continue_ident, "continue", 1) X(for_ident, "for", 1)                 \
	X(while_ident, "while", 1) X(do_ident, "do", 1) X(goto_ident, "goto", 1) X(struct_ident, "struct", 0)    \
	X(union_ident, "union", 0) X(enum_ident, "enum", 0) X(__attribute_ident, "__attribute", 0)         \
	X(__attribute___ident, "__attribute__", 0) X(volatile_ident, "volatile", 0)                  \
	X(__volatile_ident, "__volatile", 0) X(__volatile___ident, "__volatile__", 0)                \
	X(double_ident, "double", 0) X(static_ident, "static", 0) X(restrict_ident, "restrict", 0)         \
	X(__restrict_ident, "__restrict", 0) X(__restrict___ident, "__restrict__", 0)                \
	X(_Bool_ident, "_Bool", 0) X(_Complex_ident, "_Complex", 1) X(_Imaginary_ident, "_Imaginary", 1)   \
	X(_Alignas_ident, "_Alignas", 0) X(_Alignof_ident, "_Alignof", 1) X(_Atomic_ident, "_Atomic", 0)   \
	X(_Generic_ident, "_Generic", 1) X(_Noreturn_ident, "_Noreturn", 0)                          \
	X(_Static_assert_ident, "_Static_assert", 1) X(_Thread_local_ident, "_Thread_local", 0)      \
	X(L_ident, "L", 0) X(asm_ident, "asm", 0) X(__asm_ident, "__asm", 1) X(__asm___ident, "__asm__", 1)      \
	X(alignof_ident, "alignof", 0) X(__alignof_ident, "__alignof", 1)                            \
	X(__alignof___ident, "__alignof__", 1) X(__sizeof_ptr___ident, "__sizeof_ptr__", 1)          \
	X(__builtin_types_compatible_p_ident, "__builtin_types_compatible_p", 1)               \
	X(__builtin_offsetof_ident, "__builtin_offsetof", 1) X(__label___ident, "__label__", 1)      \
	X(defined_ident, "defined", 0) X(once_ident, "once", 0) X(c_alignas_ident, "c_alignas", 0)         \
	X(c_alignof_ident, "c_alignof", 0) X(c_generic_selections_ident, "c_generic_selections", 0)  \
	X(c_static_assert_ident, "c_static_assert", 0) X(pragma_ident, "__pragma__", 0)              \
	X(__VA_ARGS___ident, "__VA_ARGS__", 0) X(__func___ident, "__func__", 0)                      \
	X(__FUNCTION___ident, "__FUNCTION__", 0) X(__PRETTY_FUNCTION___ident, "__PRETTY_FUNCTION__", 0) \
	X(__context___ident, "__context__", 1) X(__range___ident, "__range__", 1)                    \
	X(memset_ident, "memset", 0) X(memcpy_ident, "memcpy", 0) X(copy_to_user_ident, "copy_to_user", 0) \
	X(copy_from_user_ident, "copy_from_user", 0) X(main_ident, "main", 0)                        \
	X(__assume_ident, "__assume", 0) X(__assert_ident, "__assert", 0)                            \
	X(__assert_eq_ident, "__assert_eq", 0) X(__assert_const_ident, "__assert_const", 0)

#define DECLARE_STATIC_IDENT(name, text, reserved) extern ident name;
STATIC_IDENTS(DECLARE_STATIC_IDENT)
#undef DECLARE_STATIC_IDENT

extern ident *const static_idents[];
enum : int { STATIC_IDENT_COUNT = 69 };

// ---------------------------------------------------------------------------
// show_token.cpp: token and identifier display
// ---------------------------------------------------------------------------

const char *show_special(int code);
const char *show_ident(const ident *id);
const char *show_string(const string_record *s);
const char *show_token(const token *t);
const char *quote_token(const token *t);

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
int replace_ptr_list_entry(ptr_list **listp, void *old_entry, void *new_entry, int count);
void *ptr_list_undo_last(ptr_list **listp);
void *ptr_list_pop_last(ptr_list **listp);
void ptr_list_append_all(const ptr_list *source, ptr_list **destp);
// Consumes source's nodes; its entries deleted by walks are dropped, null
// entries kept, whether or not the destination was empty.
void ptr_list_move_into(ptr_list **destp, ptr_list *source);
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

typedef list<symbol> symbol_list;
typedef list<statement> statement_list;
typedef list<expression> expression_list;
typedef list<ident> ident_list;
struct context;
typedef list<context> context_list;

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
template <class T> bool ptr_list_has_several(list<T> l) { return ptr_list_has_several(l.head); }
template <class T> T *first_entry(list<T> l) { return static_cast<T *>(ptr_list_first_entry(l.head)); }
template <class T> T *last_entry(list<T> l) { return static_cast<T *>(ptr_list_last_entry(l.head)); }
template <class T> T *entry_at(list<T> l, unsigned i) { return static_cast<T *>(ptr_list_entry_at(l.head, i)); }
template <class T> bool ptr_list_contains(list<T> l, const T *e) { return ptr_list_contains(l.head, e); }
template <class T> int delete_ptr_list_entry(list<T> *l, T *e, int count) { return delete_ptr_list_entry(&l->head, e, count); }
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
// scope.cpp: scopes
// ---------------------------------------------------------------------------

struct scope {
	symbol_list symbols;
	scope *enclosing;
};

DECLARE_ALLOCATOR(scope, scope)

extern scope builtin_scope_record;
extern scope *block_scope, *function_scope, *file_scope, *global_scope, *label_scope;

scope *new_file_scope();
void open_file_scope();
void close_file_scope();
void push_block_scope();
void pop_block_scope();
void push_function_scope();
void pop_function_scope();
void push_label_scope();
void pop_label_scope();
void add_symbol_to_scope(symbol *sym, scope *s);
void set_symbol_block_scope(symbol *sym);
void move_symbol_to_scope(symbol *sym, scope *s);
bool scope_is_not_current_block(scope *s);
bool scope_is_visible_from(scope *outer, scope *inner);

// ---------------------------------------------------------------------------
// symbol.cpp: symbols, their kinds and namespaces, binding and lookup
// ---------------------------------------------------------------------------

enum symbol_kind : uint8_t {
	SYM_UNINITIALIZED,
	SYM_PREPROCESSOR,
	SYM_BASETYPE,
	SYM_NODE,
	SYM_POINTER,
	SYM_FUNCTION,
	SYM_ARRAY,
	SYM_STRUCT,
	SYM_UNION,
	SYM_ENUM,
	SYM_TYPEOF,
	SYM_BITFIELD,
	SYM_LABEL,
	SYM_RESTRICT,
	SYM_FOULED,
	SYM_KEYWORD,
	SYM_BAD,
};

enum symbol_namespace : unsigned {
	NS_NONE = 0,
	NS_MACRO = 1,
	NS_TYPENAME = 2,
	NS_TAG = 4,
	NS_LABEL = 8,
	NS_ORDINARY = 16,
	NS_JUMP_TARGET = 32,
	NS_DIRECTIVE = 64,
	NS_UNDEF = 128,
	NS_KEYWORD = 256,
};

enum macro_strength : unsigned {
	MACRO_WEAK = 0,
	MACRO_NORMAL = 1,
	MACRO_STRONG = 2,
};

// Modifier bits of a ctype.
enum : uint64_t {
	MOD_AUTO = 0x1,
	MOD_REGISTER = 0x2,
	MOD_STATIC = 0x4,
	MOD_EXTERN = 0x8,
	MOD_TOPLEVEL = 0x10,
	MOD_TLS = 0x20,
	MOD_INLINE = 0x40,
	MOD_ASSIGNED = 0x80,
	MOD_ADDRESSABLE = 0x100,
	MOD_CONST = 0x200,
	MOD_VOLATILE = 0x400,
	MOD_RESTRICT = 0x800,
	MOD_ATOMIC = 0x1000,
	MOD_SIGNED = 0x2000,
	MOD_UNSIGNED = 0x4000,
	MOD_EXPLICITLY_SIGNED = 0x8000,
	MOD_GNU_INLINE = 0x10000,
	MOD_USERTYPE = 0x20000,
	MOD_UNUSED = 0x400000,
	MOD_SAFE = 0x800000,
	MOD_PURE = 0x1000000,
	MOD_BITWISE = 0x2000000,
	MOD_NOCAST = 0x4000000,
	MOD_NODEREF = 0x8000000,
	MOD_NORETURN = 0x10000000,
	MOD_EXTERNALLY_VISIBLE = 0x20000000,
};

// Storage bits that a node chain does not pass on to the symbol it folds into.
constexpr uint64_t MOD_NON_INHERITED = MOD_AUTO | MOD_REGISTER | MOD_STATIC | MOD_EXTERN |
                                       MOD_TOPLEVEL | MOD_INLINE;
static_assert(MOD_NON_INHERITED == 0x5F);

struct context {
	::expression *expression;
	int32_t in;
	int32_t out;
};

DECLARE_ALLOCATOR(context, context)

struct ctype {
	symbol *base_type;
	uint64_t modifiers;
	uint64_t alignment;
	context_list contexts;
	ident *address_space;
};

// Bits of symbol::flags; bits 0-7 are the bit offset of a bit-field.
enum : uint32_t {
	SYMBOL_BIT_OFFSET_MASK = 0xff,
	SYMBOL_NOT_LINEARIZABLE = 1u << 8,
	SYMBOL_VARIADIC = 1u << 9,
	SYMBOL_INIT_LINEARIZED = 1u << 10,
	SYMBOL_EXAMINED = 1u << 11,
	SYMBOL_INLINING = 1u << 12,
	SYMBOL_EVALUATED = 1u << 13,
	SYMBOL_HAS_FLEX_ARRAY = 1u << 14,
	// Set only while a member lookup of the checker runs, on the
	// aggregates it has entered.
	SYMBOL_MEMBERS_WALKED = 1u << 15,
	SYMBOL_DESIGNATED_INIT = 1u << 16,
	SYMBOL_FORCED_ARG = 1u << 17,
	SYMBOL_QUEUED_INLINE = 1u << 18,
	SYMBOL_BUILTIN = 1u << 19,
	SYMBOL_TO_RENAME = 1u << 20,
	SYMBOL_PACKED = 1u << 21,
	SYMBOL_TRANSPARENT_UNION = 1u << 22,
	SYMBOL_RANK_SHIFT = 23,
	SYMBOL_RANK_MASK = 7u << 23,
};

enum : uint8_t {
	DISSECT_EXAMINED = 0x1,
	DISSECT_MEMBERS_REPORTED = 0x2,
	// Set only while a walk of the cross-reference walker through nested
	// members runs, on the aggregates it has entered.
	DISSECT_MEMBERS_WALKED = 0x4,
};

// Hooks of dynamic macros and directives; their routines belong to the preprocessor.
// An argument hook gets the name token and the macro's argument records.
struct macro_argument;
typedef void (*macro_expand_simple_fn)(token *tok, symbol *sym);
typedef int (*macro_expand_args_fn)(token *tok, macro_argument *args);
typedef int (*directive_handler_fn)(int stream, token **line, token *tok);
struct basic_block;

struct symbol {
	symbol_kind type;
	unsigned ns : 9;   // the symbol's namespace bits ("namespace" is taken in C++)
	unsigned used : 1;
	unsigned macro_strength : 2;
	unsigned enumerator : 1;
	unsigned bound : 1;
	position pos;
	position end_position;
	::ident *ident;
	symbol *next_same_ident;
	symbol *replacement;
	::scope *scope;
	union {
		symbol *earlier_decl;
		symbol *next_member;
	};
	symbol_hooks *hooks;
	union {
		struct {   // NS_MACRO
			token *expansion;
			token *arglist;
			::scope *used_in;
			macro_expand_simple_fn expand_simple;
			macro_expand_args_fn expand_with_args;
		};
		struct {   // NS_DIRECTIVE
			directive_handler_fn handler;
			int32_t normal;
		};
		struct {   // SYM_LABEL
			::scope *label_use_scope;
			position label_use_pos;
			uint64_t label_modifiers;
		};
		struct {   // objects and types
			int64_t offset;
			int32_t bit_size;
			uint32_t flags;
			expression *array_size;
			::ctype ctype;
			symbol_list arguments;
			::statement *statement;   // function body, label statement, switch
			symbol_list symbols;
			::statement *inline_body;
			symbol_list inline_symbols;
			expression *initializer;
			::entrypoint *entrypoint;
			symbol *definition;
			union {
				basic_block *label_block;
				struct {
					uint8_t dissect_kind;
					uint8_t dissect_state;
				};
			};
			pseudo_t pseudo;
		};
	};
};

// A label's statement shares the place of an object's: the label layout is
// only three fields long, so `statement` lies beyond them in both.
static_assert(offsetof(symbol, statement) > offsetof(symbol, label_modifiers));

DECLARE_ALLOCATOR(symbol, symbol)

inline int symbol_rank(const symbol *sym)
{
	int r = (sym->flags >> SYMBOL_RANK_SHIFT) & 7;
	return r >= 4 ? r - 8 : r;
}
inline void set_symbol_rank(symbol *sym, int rank)
{
	sym->flags = (sym->flags & ~SYMBOL_RANK_MASK) | ((uint32_t(rank) & 7) << SYMBOL_RANK_SHIFT);
}

extern symbol_list translation_unit_used_list;
extern ident bad_address_space;

symbol *alloc_symbol(position pos, int kind);
context *new_context_record();
symbol *lookup_symbol(ident *id, unsigned ns_mask);
void bind_symbol(symbol *sym, ident *id, unsigned ns);
void attach_symbol_to_ident(symbol *sym, ident *id, unsigned ns, scope *s);
symbol *create_symbol(int stream, const char *name, int kind, unsigned ns);
void link_earlier_declaration(symbol *sym);
void merge_node_qualifiers(symbol *sym, symbol *base);
symbol *note_inline_use(symbol *sym);
const char *symbol_kind_name(unsigned kind);
void init_symbols();

// ---------------------------------------------------------------------------
// ctype.cpp: the built-in C types and their table
// examine_type.cpp: type examination (sizes, alignment, member layout)
// ---------------------------------------------------------------------------

// Type-size variables; target_init adjusts them before init_ctype reads them.
extern int bits_in_bool, bits_in_char, bits_in_short, bits_in_int, bits_in_long, bits_in_longlong;
extern int max_int_alignment;
extern int bits_in_float, bits_in_double, bits_in_longdouble, max_fp_alignment;
extern int bits_in_pointer, pointer_alignment;
extern int bits_in_enum, enum_alignment;
extern int max_alignment;

// The abstract bases of every integer and every floating type.
extern symbol int_type, fp_type;

#define BUILTIN_CTYPES(X)                                                                  \
	X(bool_ctype) X(void_ctype) X(type_ctype) X(incomplete_ctype) X(auto_type_ctype)   \
	X(bad_ctype) X(char_ctype) X(schar_ctype) X(uchar_ctype) X(short_ctype)            \
	X(sshort_ctype) X(ushort_ctype) X(int_ctype) X(sint_ctype) X(uint_ctype)           \
	X(long_ctype) X(slong_ctype) X(ulong_ctype) X(llong_ctype) X(sllong_ctype)         \
	X(ullong_ctype) X(int128_ctype) X(sint128_ctype) X(uint128_ctype) X(float_ctype)   \
	X(double_ctype) X(ldouble_ctype) X(float32_ctype) X(float32x_ctype)                \
	X(float64_ctype) X(float64x_ctype) X(float128_ctype) X(string_ctype) X(ptr_ctype)  \
	X(null_ctype) X(label_ctype) X(symbol_address_ctype) X(schar_pointer_ctype)        \
	X(short_pointer_ctype) X(int_pointer_ctype) X(uint_pointer_ctype)                  \
	X(long_pointer_ctype) X(ulong_pointer_ctype) X(llong_pointer_ctype)                \
	X(ullong_pointer_ctype) X(size_t_pointer_ctype) X(intmax_pointer_ctype)            \
	X(ptrdiff_pointer_ctype) X(const_ptr_ctype) X(const_string_ctype)                  \
	X(const_wchar_pointer_ctype) X(const_void_ctype) X(const_char_ctype)               \
	X(const_wchar_ctype) X(volatile_void_ctype) X(volatile_ptr_ctype)                  \
	X(volatile_bool_ctype) X(volatile_bool_pointer_ctype)

#define DECLARE_CTYPE(name) extern symbol name;
BUILTIN_CTYPES(DECLARE_CTYPE)
#undef DECLARE_CTYPE

// Type aliases: each designates one of the built-in types above.
#define CTYPE_ALIASES(X)                                                                   \
	X(size_t_ctype) X(ssize_t_ctype) X(ptrdiff_ctype) X(intptr_ctype) X(uintptr_ctype) \
	X(intmax_ctype) X(uintmax_ctype) X(int64_ctype) X(uint64_ctype) X(int32_ctype)     \
	X(uint32_ctype) X(wchar_ctype) X(wint_ctype) X(fast8_ctype) X(ufast8_ctype)        \
	X(fast16_ctype) X(ufast16_ctype) X(fast32_ctype) X(ufast32_ctype) X(fast64_ctype)  \
	X(ufast64_ctype) X(sig_atomic_ctype)

#define DECLARE_CTYPE_ALIAS(name) extern symbol *name;
CTYPE_ALIASES(DECLARE_CTYPE_ALIAS)
#undef DECLARE_CTYPE_ALIAS

extern symbol_list restricted_types, fouled_types;

void init_ctype();

struct layout_state {
	uint64_t max_align;
	uint64_t next_bit;
	int round_to_alignment;
	uint8_t has_flex;
	uint8_t packed;
	symbol *flex_member;
};

symbol *examine_type_size(symbol *sym);
symbol *examine_node_layout(symbol *sym);
symbol *resolve_base_type(symbol *sym);
symbol *examine_pointer_target(symbol *sym);
void examine_aggregate_layout(symbol *sym, int is_struct);
void place_struct_member(symbol *member, layout_state *state);
void place_union_member(symbol *member, layout_state *state);
void examine_anonymous_member(symbol *member);
void new_fouled_twin(symbol *type);
symbol *find_fouled_twin(symbol *type);

// ---------------------------------------------------------------------------
// target.cpp: target selection and data models
// target_builtin.cpp: the descriptions of arm, arm64, bfin, i386, x86-64, x32
// ---------------------------------------------------------------------------

struct builtin_fn;
struct asm_operand;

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
extern const target_desc target_arm, target_arm64, target_bfin, target_i386, target_x86_64, target_x32;

int parse_arch_name(const char *name);
void parse_os_name(const char *name);
void target_config(int machine);
void target_init();

// ---------------------------------------------------------------------------
// options.cpp: option variables, option tables and their row handlers
// command_line.cpp: handle_switch, the table matchers, handle_switch_finalize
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

// `slot` points into an argument vector that ends with a null pointer (as
// main's does), `option` is *slot without its leading '-'. Returns the
// last slot used: `slot`, or the next one when the option took a value.
char **handle_switch(char *option, char **slot);
void handle_switch_finalize();
int match_flag_table(const char *argument, const char *word, const option_flag *table);
int match_value_table(const char *argument, const char *text, const option_value *table,
                      int *variable);
