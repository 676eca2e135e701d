// Printers of C types: the type text of messages and listings, modifier
// words, and the names and literal suffixes of the built-in types.
#include <cstdio>
#include <cstring>
#include <iterator>

#include "ast/ast.h"

namespace {

// Pairs one modifier bit with the word that modifier_string writes when that bit is set.
struct modifier_word {
	uint64_t bit;
	const char *word;
};

// The row order is the order in which words appear in modifier_string's text, so
// MOD_STATIC|MOD_CONST prints as "static const ". A bit with no row prints nothing.
constexpr modifier_word mod_names[] = {
	{ MOD_AUTO, "auto" },
	{ MOD_EXTERN, "extern" },
	{ MOD_REGISTER, "register" },
	{ MOD_STATIC, "static" },
	{ MOD_INLINE, "inline" },
	{ MOD_CONST, "const" },
	{ MOD_RESTRICT, "restrict" },
	{ MOD_VOLATILE, "volatile" },
	{ MOD_ADDRESSABLE, "[addressable]" },
	{ MOD_ASSIGNED, "[assigned]" },
	{ MOD_ATOMIC, "[atomic]" },
	{ MOD_BITWISE, "[bitwise]" },
	{ MOD_EXPLICITLY_SIGNED, "[explicitly-signed]" },
	{ MOD_GNU_INLINE, "[gnu_inline]" },
	{ MOD_NOCAST, "[nocast]" },
	{ MOD_NODEREF, "[noderef]" },
	{ MOD_NORETURN, "[noreturn]" },
	{ MOD_PURE, "[pure]" },
	{ MOD_SAFE, "[safe]" },
	{ MOD_SIGNED, "[signed]" },
	{ MOD_TLS, "[tls]" },
	{ MOD_TOPLEVEL, "[toplevel]" },
	{ MOD_UNSIGNED, "[unsigned]" },
	{ MOD_UNUSED, "[unused]" },
	{ MOD_USERTYPE, "[usertype]" },
};
// Adding or removing a row fails to compile until this count is updated.
static_assert(std::size(mod_names) == 25);

// A built-in symbol, matched by address, with its printed name and the suffix its integer or
// floating literals carry ("" when there is none).
struct typename_row {
	const symbol *type;
	const char *name;
	const char *suffix;
};

// For example, &ulong_ctype gives "unsigned long" with suffix "UL". The __int128 types and double
// have no suffix.
const typename_row typenames[] = {
	{ &char_ctype, "char", "" },
	{ &schar_ctype, "signed char", "" },
	{ &uchar_ctype, "unsigned char", "" },
	{ &short_ctype, "short", "" },
	{ &sshort_ctype, "signed short", "" },
	{ &ushort_ctype, "unsigned short", "" },
	{ &int_ctype, "int", "" },
	{ &sint_ctype, "signed int", "" },
	{ &uint_ctype, "unsigned int", "U" },
	{ &long_ctype, "long", "L" },
	{ &slong_ctype, "signed long", "L" },
	{ &ulong_ctype, "unsigned long", "UL" },
	{ &llong_ctype, "long long", "LL" },
	{ &sllong_ctype, "signed long long", "LL" },
	{ &ullong_ctype, "unsigned long long", "ULL" },
	{ &int128_ctype, "__int128", "" },
	{ &sint128_ctype, "signed __int128", "" },
	{ &uint128_ctype, "unsigned __int128", "" },
	{ &void_ctype, "void", "" },
	{ &bool_ctype, "bool", "" },
	{ &float_ctype, "float", "F" },
	{ &double_ctype, "double", "" },
	{ &ldouble_ctype, "long double", "L" },
	{ &incomplete_ctype, "incomplete type", "" },
	{ &int_type, "abstract int", "" },
	{ &fp_type, "abstract fp", "" },
	{ &label_ctype, "label type", "" },
	{ &bad_ctype, "bad type", "" },
};
static_assert(std::size(typenames) == 28);

// A linear scan by pointer identity returns the first matching row. Any symbol not in the table
// gives nullptr, even one that prints the same.
const typename_row *find_typename(const symbol *sym)
{
	for (const typename_row &row : typenames)
		if (row.type == sym)
			return &row;
	return nullptr;
}

// modifier_string and modifier_name both return this buffer. Each call overwrites the previous
// text, so a caller must use or copy it before the next call.
char modifier_buffer[100];

// show_typename returns a pointer into this area, so its result lasts only until the next
// show_typename call.
char typename_area[TYPE_TEXT_AREA];

} // namespace

// Formats one piece of a type text; the result is cut to the staging area.
static size_t stage(char (&staging)[512], const char *format, va_list args)
{
	int n = vsnprintf(staging, sizeof staging, format, args);
	// vsnprintf reports the full length, even past the buffer, and a negative value on failure. A
	// 600-character result gives 511, the bytes actually stored before the terminator.
	return n < 0 ? 0 : size_t(n) < sizeof staging ? size_t(n) : sizeof staging - 1;
}

// The text grows outwards from the middle of its area; what does not fit
// on one side is dropped rather than written past the area.
void prepend(type_text *text, const char *format, ...)
{
	char staging[512];
	va_list args;
	va_start(args, format);
	size_t len = stage(staging, format, args);
	va_end(args);
	// The room is the distance from the area's start to the text's start. When the staged text is
	// longer, its tail is kept so the part next to the existing text survives: with len 10 and
	// room 4, only the last 4 bytes are copied.
	size_t room = size_t(text->start - text->area);
	size_t keep = len < room ? len : room;
	text->start -= keep;
	memcpy(text->start, staging + (len - keep), keep);
}

void append(type_text *text, const char *format, ...)
{
	char staging[512];
	va_list args;
	va_start(args, format);
	size_t len = stage(staging, format, args);
	va_end(args);
	// One byte is held back before the area's end so compose_type can always write the terminator
	// at end.
	size_t room = size_t(text->area + text->size - 1 - text->end);
	size_t keep = len < room ? len : room;
	memcpy(text->end, staging, keep);
	text->end += keep;
}

const char *modifier_string(uint64_t modifiers)
{
	// Each set bit adds its word and a blank. The trailing blank lets do_show_type prepend this
	// text directly before a type name.
	size_t len = 0;
	modifier_buffer[0] = 0;
	for (const modifier_word &row : mod_names) {
		if (!(modifiers & row.bit))
			continue;
		// Words are cut once 99 bytes are used; the last byte stays for the terminator.
		for (const char *c = row.word; *c && len < sizeof modifier_buffer - 1; c++)
			modifier_buffer[len++] = *c;
		if (len < sizeof modifier_buffer - 1)
			modifier_buffer[len++] = ' ';
	}
	modifier_buffer[len] = 0;
	return modifier_buffer;
}

const char *modifier_name(uint64_t modifiers)
{
	// This is the same text as modifier_string's with its trailing blank removed: "static const".
	// No modifiers give "".
	modifier_string(modifiers);
	size_t len = strlen(modifier_buffer);
	if (len && modifier_buffer[len - 1] == ' ')
		modifier_buffer[len - 1] = 0;
	return modifier_buffer;
}

const char *show_as(const ident *as)
{
	return as ? show_ident(as) : "";
}

const char *builtin_typename(const symbol *sym)
{
	const typename_row *row = find_typename(sym);
	return row ? row->name : nullptr;
}

const char *builtin_type_suffix(const symbol *sym)
{
	const typename_row *row = find_typename(sym);
	return row ? row->suffix : nullptr;
}

const char *builtin_ctypename(const ctype *type)
{
	// This matches the address of the ctype member inside each table symbol, so only a pointer to
	// that exact member finds a name.
	for (const typename_row &row : typenames)
		if (&row.type->ctype == type)
			return row.name;
	return nullptr;
}

// The length shown for an array. A size that a declaration inside a
// function computes at run time is shown as 0, and is no error; any other
// size must be constant.
static long long shown_length(symbol *array)
{
	symbol *count = array_count_symbol(array->array_size);
	if (count && !is_constant_count(count))
		return 0;
	return ast_hooks.expression_value(array_size_expression(array));
}

// The walk follows base_type from the declared symbol. Names, array lengths and function
// parentheses are appended on the right; pointers, modifiers and type names are prepended on the
// left. A node x with MOD_CONST over int gives "x", then "const x", then "int const x".
void do_show_type(symbol *sym, type_text *text)
{
	// Modifiers and an address space gathered from nodes, arrays and bitfields wait here. They are
	// printed on the left when the walk reaches any other kind.
	uint64_t pending = 0;
	ident *pending_as = nullptr;
	// A pointer sets after_pointer, so a following function or array wraps the text so far in "( "
	// and " )". For example, int (*f)() prints as "int ( *f )( ... )".
	bool after_pointer = false, restricted = false, fouled = false;

	// Repeating the same address space is accepted. Two different spaces report an error and print
	// bad_address_space from then on.
	auto take_as = [&](symbol *s) {
		ident *as = s->ctype.address_space;
		if (!as)
			return;
		if (!pending_as) {
			pending_as = as;
		} else if (pending_as != as) {
			corvel_error(s->pos, "multiple address spaces given");
			pending_as = &bad_address_space;
		}
	};
	auto prepend_spaced = [&](const char *word) {
		// A name goes before what is there, after a blank when there is text.
		if (text->start != text->end)
			prepend(text, " ");
		prepend(text, "%s", word);
	};

	for (; sym; sym = sym->ctype.base_type) {
		if (sym->type != SYM_NODE && sym->type != SYM_ARRAY && sym->type != SYM_BITFIELD) {
			if (pending_as)
				prepend(text, "%s ", show_ident(pending_as));
			// The sign bits are dropped before enums and base types.
			if (sym->type == SYM_ENUM || sym->type == SYM_BASETYPE)
				pending &= ~(MOD_SIGNED | MOD_UNSIGNED | MOD_EXPLICITLY_SIGNED);
			prepend(text, "%s", modifier_string(pending));
			pending = 0;
			pending_as = nullptr;
		}
		// Every step checks the table first, and a built-in type ends the walk.
		if (const char *name = builtin_typename(sym)) {
			prepend_spaced(name);
			break;
		}
		switch (sym->type) {
		case SYM_NODE:
			if (sym->ident)
				append(text, "%s", show_ident(sym->ident));
			pending |= sym->ctype.modifiers;
			take_as(sym);
			continue;
		case SYM_POINTER:
			prepend(text, "*");
			// This assignment replaces rather than merges. The modifiers above the pointer were
			// already printed at the check at the top of the loop, so pending now holds the
			// pointer's own, which are printed before its target.
			pending = sym->ctype.modifiers;
			pending_as = sym->ctype.address_space;
			examine_pointer_target(sym);
			after_pointer = true;
			continue;
		case SYM_FUNCTION:
			if (after_pointer) {
				prepend(text, "( ");
				append(text, " )");
			}
			// Parameters are never listed.
			append(text, "( ... )");
			after_pointer = false;
			continue;
		case SYM_ARRAY:
			take_as(sym);
			if (after_pointer) {
				prepend(text, "( ");
				append(text, " )");
			}
			pending |= sym->ctype.modifiers;
			// A length known only at run time prints as [0].
			append(text, "[%lld]", shown_length(sym));
			after_pointer = false;
			continue;
		case SYM_BITFIELD:
			take_as(sym);
			pending |= sym->ctype.modifiers;
			append(text, ":%d", sym->bit_size);
			continue;
		case SYM_ENUM:
			// The walk continues to the enum's base type, which is prepended before this text.
			prepend(text, "enum %s ", show_ident(sym->ident));
			continue;
		case SYM_STRUCT:
		// Structs and unions end the walk, through the break that follows the switch.
		case SYM_UNION: {
			char tag[300];
			snprintf(tag, sizeof tag, "%s %s", sym->type == SYM_STRUCT ? "struct" : "union",
			         show_ident(sym->ident));
			prepend_spaced(tag);
			break;
		}
		// A named restrict type ends the walk. An unnamed one only sets a flag, and its word is
		// put leftmost after the loop.
		case SYM_RESTRICT:
			if (sym->ident) {
				char name[300];
				snprintf(name, sizeof name, "restricted %s", show_ident(sym->ident));
				prepend_spaced(name);
				break;
			}
			restricted = true;
			continue;
		case SYM_FOULED:
			fouled = true;
			continue;
		case SYM_LABEL:
			// Named by where it stands, not by its address, so that output is
			// the same from run to run.
			append(text, "label(%s:%d:%d)", show_ident(sym->ident), int(sym->pos.line), int(sym->pos.column));
			// Returning here skips the "restricted"/"fouled" prefixes and the trailing-blank trim.
			return;
		default: {
			char unknown[32];
			snprintf(unknown, sizeof unknown, "unknown type %d", int(sym->type));
			prepend_spaced(unknown);
			break;
		}
		}
		// Every case that leaves the switch without continue ends the walk here.
		break;
	}
	// Because "fouled " is prepended last, it comes first: "fouled restricted ...".
	if (restricted)
		prepend(text, "restricted ");
	if (fouled)
		prepend(text, "fouled ");
	// When the text was empty, a prepended "enum e " leaves a blank at the very end, and this
	// removes it.
	if (text->end > text->start && text->end[-1] == ' ')
		text->end--;
}

static const char *compose_type(symbol *sym, char *area)
{
	// Starting in the middle gives prepend and append half of the area each.
	type_text text = { area, TYPE_TEXT_AREA, area + TYPE_TEXT_AREA / 2, area + TYPE_TEXT_AREA / 2 };
	do_show_type(sym, &text);
	*text.end = 0;
	return text.start;
}

const char *show_typename(symbol *sym)
{
	return compose_type(sym, typename_area);
}

void show_type(symbol *sym)
{
	// A local area leaves show_typename's shared area untouched.
	char area[TYPE_TEXT_AREA];
	printf("%s", compose_type(sym, area));
}

// ---------------------------------------------------------------------------
// debug_symbol
// ---------------------------------------------------------------------------

namespace {

// Kind tags, by symbol kind.
constexpr const char *kind_tags[] = {
	"none", "cpp.", "base", "node", "ptr.", "fn..", "arry", "strt", "unin",
	"enum", "tpof", "bitf", "labl", "rstr", "foul", "kwrd", "bad.",
};
static_assert(std::size(kind_tags) == SYM_BAD + 1);

// "%.*s" prints at most these 34 blanks, so deeper indents are capped.
constexpr char indentation[] = "                                  ";
static_assert(sizeof indentation - 1 == 34);

} // namespace

// Counts records in the allocator's blocks, so it costs a walk over them:
// for debug output only.
long symbol_creation_number(const symbol *sym)
{
	const allocator &a = symbol_allocator;
	// Records are spaced by the symbol's size rounded up to the alignment: size 100 with alignment
	// 8 gives 104. The mask is correct only for power-of-two alignments.
	size_t rounded = (sizeof(symbol) + a.alignment - 1) & ~size_t(a.alignment - 1);
	size_t header = (sizeof(alloc_blob) + a.alignment - 1) & ~size_t(a.alignment - 1);
	const char *address = reinterpret_cast<const char *>(sym);
	long number = 0;
	bool found = false;
	// Blobs run from the newest to the oldest: count every record of the
	// blobs older than the one that holds the symbol.
	for (const alloc_blob *blob = a.blobs; blob; blob = blob->next) {
		const char *first = reinterpret_cast<const char *>(blob) + header;
		// The used part of a blob ends next_offset bytes past its struct.
		const char *end = reinterpret_cast<const char *>(blob + 1) + blob->next_offset;
		long count = long(size_t(end - first) / rounded);
		if (found) {
			number += count;
		} else if (address >= first && address < end) {
			// Numbering within the holding blob starts at 1. The older blobs met later add their
			// full counts.
			number = long(size_t(address - first) / rounded) + 1;
			found = true;
		}
	}
	// A symbol found in no blob gives 0.
	return found ? number : 0;
}

namespace {

void debug_symbol_at(symbol *sym, int indent)
{
	// Each base_type step indents two more blanks.
	for (; sym; sym = sym->ctype.base_type, indent += 2) {
		// Kinds past SYM_BAD print as "bad." instead of indexing past the table.
		const char *tag = sym->type <= SYM_BAD ? kind_tags[sym->type] : "bad.";
		const char *builtin = builtin_typename(sym);
		fprintf(stderr, "%.*s%s%3d:%lu %s%s (as: %s) #%ld (%s:%d:%d) %s\n", indent, indentation,
		        tag, sym->bit_size, (unsigned long)sym->ctype.alignment,
		        modifier_string(sym->ctype.modifiers),
		        sym->ident ? show_ident(sym->ident) : "<noident>", show_as(sym->ctype.address_space),
		        symbol_creation_number(sym), stream_name(sym->pos.stream), int(sym->pos.line),
		        int(sym->pos.column), builtin ? builtin : "");
		int i = 0;
		for (context *c : sym->ctype.contexts) {
			fprintf(stderr, "< context%d: in=%d, out=%d\n", i, c->in, c->out);
			fprintf(stderr, "  end context%d >\n", i);
			i++;
		}
		if (sym->type == SYM_FUNCTION) {
			i = 0;
			// Arguments are printed recursively from indent 0, between "< argN:" and "end argN >"
			// markers.
			for (symbol *arg : sym->arguments) {
				fprintf(stderr, "< arg%d:\n", i);
				debug_symbol_at(arg, 0);
				fprintf(stderr, "  end arg%d >\n", i);
				i++;
			}
		}
	}
}

} // namespace

void debug_symbol(symbol *sym)
{
	// The whole base_type chain is written to stderr, one line per symbol.
	debug_symbol_at(sym, 0);
}
