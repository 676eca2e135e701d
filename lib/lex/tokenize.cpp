// The token scanner and the identifier table.
//
// One stream's characters become a chain of tokens, bracketed by a
// stream-begin and a stream-end token and closed by eof_token_entry.
// Identifiers are interned, so equal names are one record; numbers,
// character constants and strings keep their text as written.

#include <climits>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "lex/lex.h"

token eof_token_entry = { {}, &eof_token_entry, {} };

ident *ident_hash_table[IDENT_HASH_SIZE];
int ident_hits, ident_misses;

// ---------------------------------------------------------------------------
// Tables
// ---------------------------------------------------------------------------

// Texts of the operator codes from 256 on, indexed by code - 256.
constexpr char combinations[SPECIAL_COUNT][4] = {
	"+=", "++", "-=", "--", "->", "*=", "/=", "%=", "<=", ">=",
	"==", "!=", "&&", "&=", "||", "|=", "^=", "##", "<<", ">>",
	"..", "<<=", ">>=", "...", "", "<", ">", "<=", ">=",
};

// Class bits of one byte; bytes without a row here ('$', '@', bytes above
// 127, ...) have no class.
static constexpr unsigned char class_of(int c)
{
	unsigned char bits = 0;
	if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_')
		bits |= CC_LETTER;
	if (c >= '0' && c <= '9')
		bits |= CC_DIGIT | CC_HEX;
	if ((c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'))
		bits |= CC_HEX;
	if (c == 'E' || c == 'e' || c == 'P' || c == 'p')
		bits |= CC_EXPONENT;
	if (c == '.')
		bits |= CC_DOT;
	if (c > 0 && std::string_view("#&+-<=>|.").find(char(c)) != std::string_view::npos)
		bits |= CC_OPERATOR2;
	if (c == '"' || c == '\'')
		bits |= CC_QUOTE;
	return bits;
}

#define CLASS_ROW(b)                                                                    \
	class_of(b + 0), class_of(b + 1), class_of(b + 2), class_of(b + 3), class_of(b + 4),  \
	class_of(b + 5), class_of(b + 6), class_of(b + 7), class_of(b + 8), class_of(b + 9),  \
	class_of(b + 10), class_of(b + 11), class_of(b + 12), class_of(b + 13),               \
	class_of(b + 14), class_of(b + 15)
constexpr unsigned char char_class[256] = {
	CLASS_ROW(0),   CLASS_ROW(16),  CLASS_ROW(32),  CLASS_ROW(48),
	CLASS_ROW(64),  CLASS_ROW(80),  CLASS_ROW(96),  CLASS_ROW(112),
	CLASS_ROW(128), CLASS_ROW(144), CLASS_ROW(160), CLASS_ROW(176),
	CLASS_ROW(192), CLASS_ROW(208), CLASS_ROW(224), CLASS_ROW(240),
};
#undef CLASS_ROW

// The end of input (-1) becomes byte 255, which has no class.
static_assert(char_class[255] == 0);
static inline unsigned cclass(int c)
{
	return char_class[uint8_t(c)];
}

// Two-character operators, found with one probe of a 32-slot table. A row
// with a third character grows into the three-character operator whose
// code is 3 more ("<<" into "<<=").
struct operator_row {
	unsigned char first, second, third;
	short code;
};

// first, second, third, code
static constexpr operator_row two_char_operators[] = {
	{ '+', '=', 0,   SPECIAL_PLUS_ASSIGN },
	{ '+', '+', 0,   SPECIAL_PLUS_PLUS },
	{ '-', '=', 0,   SPECIAL_MINUS_ASSIGN },
	{ '-', '-', 0,   SPECIAL_MINUS_MINUS },
	{ '-', '>', 0,   SPECIAL_ARROW },
	{ '*', '=', 0,   SPECIAL_STAR_ASSIGN },
	{ '/', '=', 0,   SPECIAL_SLASH_ASSIGN },
	{ '%', '=', 0,   SPECIAL_PERCENT_ASSIGN },
	{ '<', '=', 0,   SPECIAL_LESS_EQUAL },
	{ '>', '=', 0,   SPECIAL_GREATER_EQUAL },
	{ '=', '=', 0,   SPECIAL_EQUAL_EQUAL },
	{ '!', '=', 0,   SPECIAL_NOT_EQUAL },
	{ '&', '&', 0,   SPECIAL_AMP_AMP },
	{ '&', '=', 0,   SPECIAL_AMP_ASSIGN },
	{ '|', '|', 0,   SPECIAL_BAR_BAR },
	{ '|', '=', 0,   SPECIAL_BAR_ASSIGN },
	{ '^', '=', 0,   SPECIAL_CARET_ASSIGN },
	{ '#', '#', 0,   SPECIAL_HASH_HASH },
	{ '<', '<', '=', SPECIAL_LESS_LESS },
	{ '>', '>', '=', SPECIAL_GREATER_GREATER },
	{ '.', '.', '.', SPECIAL_DOT_DOT },
};
static_assert(std::size(two_char_operators) == 21);

static constexpr unsigned operator_slot(unsigned first, unsigned second)
{
	uint32_t h = second * 2 + first * 8;
	return (h + (h >> 5)) % 32;
}

static constexpr auto operator_slots = [] {
	struct { operator_row row[32]; } t{};
	for (const operator_row &r : two_char_operators)
		t.row[operator_slot(r.first, r.second)] = r;
	return t;
}();

static constexpr bool operator_table_is_sound()
{
	for (const operator_row &r : two_char_operators) {
		const operator_row &s = operator_slots.row[operator_slot(r.first, r.second)];
		if (s.code != r.code)
			return false;   // two rows share a slot
		const char *text = combinations[r.code - SPECIAL_BASE];
		if (text[0] != r.first || text[1] != r.second || text[2] != 0)
			return false;
		if (r.third) {
			const char *longer = combinations[r.code + 3 - SPECIAL_BASE];
			if (longer[0] != r.first || longer[1] != r.second || longer[2] != r.third)
				return false;
		}
		if (!(char_class[r.second] & CC_OPERATOR2))
			return false;
	}
	return true;
}
static_assert(operator_table_is_sound());

// ---------------------------------------------------------------------------
// Static identifiers
// ---------------------------------------------------------------------------

#define DEFINE_STATIC_IDENT(name, text, reserved) \
	DEFINE_IDENT(name, text, (reserved) ? IDENT_RESERVED : 0);
STATIC_IDENTS(DEFINE_STATIC_IDENT)
#undef DEFINE_STATIC_IDENT

#define STATIC_IDENT_ADDRESS(name, text, reserved) &name,
ident *const static_idents[] = { STATIC_IDENTS(STATIC_IDENT_ADDRESS) };
#undef STATIC_IDENT_ADDRESS
static_assert(std::size(static_idents) == STATIC_IDENT_COUNT);

// ---------------------------------------------------------------------------
// Identifier table
// ---------------------------------------------------------------------------

static inline uint32_t ident_hash_step(uint32_t hash, unsigned char c)
{
	return hash * 11 + c;
}

static inline unsigned ident_chain(uint32_t hash)
{
	return (hash + (hash >> 13)) % IDENT_HASH_SIZE;
}

static uint32_t ident_hash(const char *name, size_t length)
{
	if (length == 0)
		return 0;
	uint32_t hash = uint8_t(name[0]);
	for (size_t i = 1; i < length; i++)
		hash = ident_hash_step(hash, uint8_t(name[i]));
	return hash;
}

static bool fits_a_chunk(size_t length)
{
	return sizeof(ident) + length <= CHUNK_SIZE - sizeof(alloc_blob);
}

// A record for a name of `length` bytes. Names too long for a chunk of the
// identifier allocator (only pasting can make them) get a block of their
// own from the C library.
static ident *new_ident_record(unsigned length)
{
	if (fits_a_chunk(length))
		return __alloc_ident(length);
	void *record = calloc(1, sizeof(ident) + length + 1);
	if (!record)
		die("out of memory");
	return static_cast<ident *>(record);
}

// Finds the name in its chain or appends a new record at the chain's end.
static ident *intern(const char *name, unsigned length, uint32_t hash)
{
	ident **link = &ident_hash_table[ident_chain(hash)];
	for (ident *id; (id = *link) != nullptr; link = &id->hash_next) {
		if (id->length == length && memcmp(id->name, name, length) == 0) {
			ident_hits++;
			return id;
		}
	}
	ident *id = new_ident_record(length);   // zero-filled: the name ends in a zero
	id->length = uint16_t(length);
	memcpy(id->name, name, length);
	*link = id;
	ident_misses++;
	return id;
}

void release_ident_block(ident *id)
{
	if (!fits_a_chunk(id->length))
		free(id);
}

ident *lookup_ident(const char *name, size_t length)
{
	if (length > MAX_IDENT_LENGTH)
		die("identifier too long");
	return intern(name, unsigned(length), ident_hash(name, length));
}

ident *built_in_ident(const char *name)
{
	return lookup_ident(name, strlen(name));
}

void insert_static_ident(ident *record)
{
	ident **head = &ident_hash_table[ident_chain(ident_hash(record->name, record->length))];
	record->hash_next = *head;
	*head = record;
	ident_misses++;
}

token *token_for_ident(int stream, ident *id)
{
	token *t = __alloc_token(0);
	t->pos.type = TOKEN_IDENT;
	t->pos.stream = unsigned(stream) & STREAM_NONE;
	t->ident = id;
	return t;
}

int hex_digit_value(int c)
{
	if (c >= '0' && c <= '9')
		return c - '0';
	if (c >= 'a' && c <= 'f')
		return c - 'a' + 10;
	if (c >= 'A' && c <= 'F')
		return c - 'A' + 10;
	return 256;
}

void report_identifier_stats()
{
	enum { CLASSES = 100 };
	int buckets[CLASSES] = {};
	for (const ident *head : ident_hash_table) {
		int n = 0;
		for (const ident *id = head; id; id = id->hash_next)
			n++;
		buckets[n < CLASSES - 1 ? n : CLASSES - 1]++;
	}
	fprintf(stderr, "identifiers: %d hits, %d misses\n", ident_hits, ident_misses);
	for (int i = 0; i < CLASSES; i++)
		if (buckets[i])
			fprintf(stderr, "%2d: %d buckets\n", i, buckets[i]);
}

// ---------------------------------------------------------------------------
// Scanner
// ---------------------------------------------------------------------------

// Each scan_* function gets the character that started its token (already
// read) and returns the first character after the token: one character of
// look-ahead, -1 at the end of the input.

// Runs of plain bytes are taken straight from the reader's block: bytes that
// its fast path would hand out one by one, each moving the column by one.
// The scanner's inner loops (names, blanks, comments) skip the call per byte
// this way; whatever ends a run goes through next_input_char as before.
struct byte_run {
	const unsigned char *start;
	const unsigned char *end;   // at most the end of the block
};

// Names and numbers are made of plain bytes.
static_assert(char_class[uint8_t('\t')] == 0 && char_class[uint8_t('\n')] == 0 &&
              char_class[uint8_t('\r')] == 0 && char_class[uint8_t('\\')] == 0);

static inline byte_run plain_bytes_ahead(const scan_state *s, size_t limit)
{
	const unsigned char *start = s->buffer + s->offset;
	size_t left = size_t(s->size - s->offset);
	return { start, start + (left < limit ? left : limit) };
}

static inline void take_plain_bytes(scan_state *s, const unsigned char *start, const unsigned char *stop)
{
	int n = int(stop - start);
	s->offset += n;
	s->column += n;
}

// Takes the run of plain bytes for which keep() holds; keep() must be false
// for the reader's special bytes.
template <class Keep>
static inline void skip_plain_bytes(scan_state *s, Keep keep)
{
	byte_run run = plain_bytes_ahead(s, SIZE_MAX);
	const unsigned char *p = run.start;
	while (p < run.end && keep(*p))
		p++;
	take_plain_bytes(s, run.start, p);
}

static token *add_token(scan_state *s, position pos, unsigned type)
{
	token *t = __alloc_token(0);
	pos.type = type;
	t->pos = pos;
	*s->tail = t;
	s->tail = &t->next;
	s->token = t;
	return t;
}

static inline bool is_space(int c)
{
	return c == ' ' || (c >= '\t' && c <= '\r');
}

// A preprocessing number: letters, digits and dots, and a sign right after
// an exponent letter ("1e+5", "0x1p-3" and "1.2.3" are single tokens).
static int scan_number(scan_state *s, position pos, int first, int c)
{
	static char text[MAX_NUMBER_LENGTH];   // up to 4094 characters and a zero
	size_t length = 1;
	text[0] = char(first);
	int prev = first;
	for (;; c = next_input_char(s)) {
		if (!(cclass(c) & (CC_LETTER | CC_DIGIT | CC_DOT)) &&
		    !((c == '+' || c == '-') && (cclass(prev) & CC_EXPONENT)))
			break;
		if (length < MAX_NUMBER_LENGTH - 1)
			text[length] = char(c);
		length++;
		prev = c;
	}
	token *t = add_token(s, pos, TOKEN_NUMBER);
	if (length >= MAX_NUMBER_LENGTH) {
		corvel_error(reader_position(s), "number token exceeds %td characters",
		             ptrdiff_t(MAX_NUMBER_LENGTH));
		t->number_text = static_cast<const char *>(xmemdup("1", 2));
		return c;
	}
	text[length] = 0;
	t->number_text = static_cast<const char *>(xmemdup(text, length + 1));
	return c;
}

// Character constants and strings keep their escapes as written. `type` is
// TOKEN_CHAR, TOKEN_WIDE_CHAR, TOKEN_STRING or TOKEN_WIDE_STRING.
static int scan_constant(scan_state *s, position pos, int delimiter, unsigned type)
{
	static char text[MAX_STRING_LENGTH];
	size_t length = 0;
	auto store = [&](int ch) {
		if (length < MAX_STRING_LENGTH)
			text[length] = char(ch);
		length++;
	};

	int c = next_input_char(s);
	for (;;) {
		if (c == delimiter) {
			c = next_input_char(s);
			break;
		}
		if (c == -1) {
			warning(reader_position(s), "End of file in middle of string");
			return -1;
		}
		if (c == '\n') {
			warning(reader_position(s), "missing terminating %c character", delimiter);
			store(c);
			c = next_input_char(s);
			break;
		}
		store(c);
		if (c != '\\') {
			c = next_input_char(s);
			continue;
		}
		// A backslash escapes the next character, whatever it is.
		c = next_input_char(s);
		if (c == -1)
			continue;
		store(c);
		bool hex_escape = c == 'x';
		c = next_input_char(s);
		if (hex_escape && !(cclass(c) & CC_HEX))
			warning(reader_position(s), "\\x used with no following hex digits");
	}

	if (length > MAX_STRING_LENGTH) {
		warning(reader_position(s), "string too long (%d bytes, %d bytes max)", int(length),
		        int(MAX_STRING_LENGTH));
		length = MAX_STRING_LENGTH;
	}
	token *t = add_token(s, pos, type);
	if ((type == TOKEN_CHAR || type == TOKEN_WIDE_CHAR) && length >= 1 && length <= 4) {
		t->pos.type = type + length;   // TOKEN_CHAR_INLINE_n, TOKEN_WIDE_CHAR_INLINE_n
		memcpy(t->embedded, text, length);
		return c;
	}
	string_record *record = __alloc_string(length + 1);
	record->length = uint32_t(length + 1);
	memcpy(record->data, text, length);
	t->string = record;
	return c;
}

// At most 256 characters; a longer run of letters and digits continues as
// the next identifier. The hash is computed while the name is read.
static int scan_ident(scan_state *s, position pos, int c)
{
	static char name[MAX_IDENT_SCAN];
	unsigned length = 1;
	uint32_t hash = uint8_t(c);
	name[0] = char(c);
	for (;;) {
		byte_run run = plain_bytes_ahead(s, MAX_IDENT_SCAN - length);
		const unsigned char *p = run.start;
		for (; p < run.end && (cclass(*p) & (CC_LETTER | CC_DIGIT)); p++) {
			name[length++] = char(*p);
			hash = ident_hash_step(hash, *p);
		}
		take_plain_bytes(s, run.start, p);
		c = next_input_char(s);
		if (length >= MAX_IDENT_SCAN || !(cclass(c) & (CC_LETTER | CC_DIGIT)))
			break;
		name[length++] = char(c);
		hash = ident_hash_step(hash, uint8_t(c));
	}
	// L'x' and L"x": the L belongs to the wide constant.
	if (length == 1 && name[0] == 'L' && (c == '\'' || c == '"'))
		return scan_constant(s, pos, c, c == '"' ? TOKEN_WIDE_STRING : TOKEN_WIDE_CHAR);
	add_token(s, pos, TOKEN_IDENT)->ident = intern(name, length, hash);
	return c;
}

// The first byte from p on that is a '*' or special to the reader, or end.
// Comments are long runs of plain bytes: 16 at a time where the machine has
// vectors of 16 bytes.
static const unsigned char *comment_stop(const unsigned char *p, const unsigned char *end)
{
#ifdef __SSE2__
	static_assert(std::size(reader_special_bytes) == 4);
	const __m128i star = _mm_set1_epi8('*');
	const __m128i s0 = _mm_set1_epi8(char(reader_special_bytes[0]));
	const __m128i s1 = _mm_set1_epi8(char(reader_special_bytes[1]));
	const __m128i s2 = _mm_set1_epi8(char(reader_special_bytes[2]));
	const __m128i s3 = _mm_set1_epi8(char(reader_special_bytes[3]));
	for (; end - p >= 16; p += 16) {
		__m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
		__m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, star), _mm_cmpeq_epi8(v, s0)),
		                           _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, s1), _mm_cmpeq_epi8(v, s2)),
		                                        _mm_cmpeq_epi8(v, s3)));
		if (int mask = _mm_movemask_epi8(hit))
			return p + __builtin_ctz(unsigned(mask));
	}
#endif
	while (p < end && !reader_special.byte[*p] && *p != '*')
		p++;
	return p;
}

// A comment makes no token: the flags taken for it go back to the reader.
// Newlines inside a block comment do not count as a newline before the next
// token, and the comment itself is not white space.
static int skip_block_comment(scan_state *s, position pos)
{
	s->newline = pos.newline;
	s->whitespace = pos.whitespace;
	int prev = 0;
	for (;;) {
		// Unless a '*' came last, the bytes up to the next '*' cannot end
		// the comment; special bytes are the reader's.
		if (prev != '*') {
			byte_run run = plain_bytes_ahead(s, SIZE_MAX);
			take_plain_bytes(s, run.start, comment_stop(run.start, run.end));
		}
		int c = next_input_char(s);
		if (c == -1) {
			warning(reader_position(s), "End of file in the middle of a comment");
			return -1;
		}
		if (prev == '*' && c == '/')
			break;
		prev = c;
	}
	s->newline = pos.newline;
	return next_input_char(s);
}

// The newline that ends a line comment is read here and sets the reader's
// newline flag.
static int skip_line_comment(scan_state *s, position pos)
{
	s->newline = pos.newline;
	s->whitespace = pos.whitespace;
	int c;
	do {
		skip_plain_bytes(s, [](unsigned char b) { return !reader_special.byte[b]; });
		c = next_input_char(s);
	} while (c != '\n' && c != -1);
	return c == -1 ? -1 : next_input_char(s);
}

static int scan_special(scan_state *s, position pos, int c, int next)
{
	int code = c;
	if (cclass(next) & CC_OPERATOR2) {
		const operator_row &r = operator_slots.row[operator_slot(unsigned(c), unsigned(next))];
		if (r.first == c && r.second == next) {
			code = r.code;
			next = next_input_char(s);
			if (r.third && next == r.third) {
				code += 3;
				next = next_input_char(s);
			}
		}
	}
	add_token(s, pos, TOKEN_SPECIAL)->special = code;
	return next;
}

// Scans the token that starts with c.
static int scan_token(scan_state *s, int c)
{
	// The reader's column is that of c: columns count from 1.
	position pos = reader_position(s);
	s->newline = 0;
	s->whitespace = 0;

	unsigned cls = cclass(c);
	if (cls & CC_LETTER)
		return scan_ident(s, pos, c);
	if (cls & CC_DIGIT)
		return scan_number(s, pos, c, next_input_char(s));
	if (c == '"')
		return scan_constant(s, pos, c, TOKEN_STRING);
	if (c == '\'')
		return scan_constant(s, pos, c, TOKEN_CHAR);

	int next = next_input_char(s);
	if (c == '.' && (cclass(next) & CC_DIGIT))
		return scan_number(s, pos, c, next);
	if (c == '/' && next == '*')
		return skip_block_comment(s, pos);
	if (c == '/' && next == '/')
		return skip_line_comment(s, pos);
	return scan_special(s, pos, c, next);
}

static scan_state start_reader(int stream, int fd, unsigned char *buffer, int size)
{
	scan_state s = {};
	s.fd = fd;
	s.size = size;
	s.line = 1;
	s.stream = stream;
	s.newline = 1;
	s.buffer = buffer;
	return s;
}

// Scans the whole stream; returns the stream-begin token and the stream-end
// token through `end`.
static token *scan_stream(scan_state *s, token *after_end, token **end)
{
	token *begin = nullptr;
	s->tail = &begin;
	position pos{};
	pos.stream = unsigned(s->stream) & STREAM_NONE;
	pos.line = 1;
	pos.newline = 1;
	add_token(s, pos, TOKEN_STREAM_BEGIN);

	int c = next_input_char(s);
	while (c != -1) {
		if (is_space(c)) {
			s->whitespace = 1;
			skip_plain_bytes(s, [](unsigned char b) { return b == ' '; });
			c = next_input_char(s);
			continue;
		}
		c = scan_token(s, c);
	}

	// eof_token_entry always tells where the latest stream ended.
	pos = reader_position(s);
	pos.newline = 1;
	*end = add_token(s, pos, TOKEN_STREAM_END);
	(*end)->next = after_end ? after_end : &eof_token_entry;
	eof_token_entry.pos = pos;
	eof_token_entry.pos.type = TOKEN_END_OF_INPUT;
	eof_token_entry.next = &eof_token_entry;
	return begin;
}

int scanning_fd = -1;

token *tokenize(const position *include_pos, const char *name, int fd, token *end_token,
                const char **next_path)
{
	scanning_fd = fd;
	int nr = init_stream(include_pos, name, fd, next_path);
	unsigned char buffer[SCAN_BUFFER_SIZE];
	scan_state s = start_reader(nr, fd, buffer, 0);
	token *end;
	token *begin = scan_stream(&s, end_token, &end);
	scanning_fd = -1;
	return begin;
}

token *tokenize_buffer(const char *text, unsigned long length, token **end_token)
{
	corvel_assert(length <= INT_MAX,
	              "struct token *tokenize_buffer(const char *, unsigned long, struct token **)");
	// A negative descriptor: the reader never writes to or reads into the text.
	scan_state s = start_reader(0, -1, reinterpret_cast<unsigned char *>(const_cast<char *>(text)),
	                            int(length));
	return scan_stream(&s, nullptr, end_token);
}
