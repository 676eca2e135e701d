// The lex stage: characters to tokens. The token records, the scanner, the
// identifier table and the display of tokens. Each section lists the records
// and functions of one source file.
#pragma once

#include <string_view>

#include "basic/basic.h"

// ---------------------------------------------------------------------------
// tokenize.cpp (records): tokens, identifiers, strings
// ---------------------------------------------------------------------------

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

// An identifier defined with its name at compile time. g++ initializes the
// flexible array member as an extension; clang++ refuses to in C++, so
// there the record is one of the same layout with a sized name and the
// ident an alias of it (at global scope only: the alias names the record's
// unmangled symbol). g++'s AddressSanitizer would take such an alias for
// an object of sizeof(ident) bytes and report every read of its name.
#if defined(__clang__)
template <size_t N>
struct ident_record {
	ident *hash_next;
	symbol *symbols;
	uint16_t length;
	uint8_t flags;
	char name[N];
};
static_assert(offsetof(ident_record<1>, name) == offsetof(ident, name));
#define DEFINE_IDENT(var, text, ident_flags)                                              \
	ident_record<sizeof(text)> var##_record = { nullptr, nullptr, sizeof(text) - 1,     \
	                                            uint8_t(ident_flags), text };           \
	extern ident var __attribute__((alias(#var "_record")))
#else
#define DEFINE_IDENT(var, text, ident_flags) \
	ident var = { nullptr, nullptr, sizeof(text) - 1, uint8_t(ident_flags), text }
#endif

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

typedef list<ident> ident_list;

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
// The descriptor `tokenize` is reading, -1 between readings: a fatal error
// in the middle leaves it open to whoever goes on after it.
extern int scanning_fd;
token *tokenize_buffer(const char *text, unsigned long length, token **end_token);
ident *built_in_ident(const char *name);
ident *lookup_ident(const char *name, size_t length);
// An identifier is forgotten with the file that made it: its record goes
// with the identifier allocator's chunks, except for a name too long for
// one, whose block of its own this gives back.
void release_ident_block(ident *id);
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
// The same texts with their lengths, for output that must keep every byte:
// a string or character constant may hold a zero byte.
std::string_view show_token_text(const token *t);
std::string_view quote_token_text(const token *t);
