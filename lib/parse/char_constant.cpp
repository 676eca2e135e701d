// Character constants, escape sequences and string concatenation. The
// scanner keeps the text between the quotes undecoded; it is decoded here
// when the expression parser turns the tokens into a value.
#include <cstring>

#include "parse/parse.h"

namespace {

// Simple escapes: the letter after the backslash and the value it stands for.
struct simple_escape {
	char letter;
	unsigned char value;
};

constexpr simple_escape simple_escapes[] = {
	// letter  value
	{ '"', '"' }, { '\'', '\'' }, { '?', '?' }, { '\\', '\\' },
	{ 'a', 7 },   { 'b', 8 },     { 'e', 27 },  { 'f', 12 },
	{ 'n', 10 },  { 'r', 13 },    { 't', 9 },   { 'v', 11 },
};

bool is_octal_digit(char c) { return c >= '0' && c <= '7'; }

// \ooo: at most three digits, never past the end.
const char *decode_octal(const char *p, uint64_t *value, const char *end, int bits, position pos)
{
	uint64_t v = 0;
	for (int n = 0; n < 3 && p < end && is_octal_digit(*p); n++, p++)
		v = v * 8 + unsigned(*p - '0');
	if (bits <= 8 && v >= 256)
		warning(pos, "octal escape sequence out of range");
	*value = v;
	return p;
}

// \x...: a digit that would push bits out of the top of the width warns
// once; the accumulation itself wraps in 64 bits, which is defined.
const char *decode_hex(const char *p, uint64_t *value, const char *end, int bits, position pos)
{
	uint64_t v = 0;
	bool warned = false;
	for (; p < end; p++) {
		int digit = hex_digit_value((unsigned char)*p);
		if (digit > 15)
			break;
		if (!warned && (v >> (bits - 4)) != 0) {
			warning(pos, "hex escape sequence out of range");
			warned = true;
		}
		v = (v << 4) | unsigned(digit);
	}
	*value = v;
	return p;
}

} // namespace

const char *decode_escape(const char *text, unsigned *value, const char *end, int bits,
                          position pos)
{
	const char *p = text;
	if (*p != '\\' || p + 1 >= end) {
		*value = (unsigned char)*p;
		return p + 1;
	}
	p++;
	char c = *p;
	uint64_t v = (unsigned char)c;
	bool known = false;
	for (const simple_escape &e : simple_escapes) {
		if (e.letter == c) {
			v = e.value;
			known = true;
			p++;
			break;
		}
	}
	if (!known) {
		if (is_octal_digit(c)) {
			p = decode_octal(p, &v, end, bits, pos);
		} else if (c == 'x') {
			p = decode_hex(p + 1, &v, end, bits, pos);
		} else {
			warning(pos, "unknown escape sequence: '\\%c'", c);
			p++;
		}
	}
	if (bits < 32)
		v &= (uint64_t(1) << bits) - 1;
	*value = unsigned(v);
	return p;
}

// The value of a character constant is its first character alone; a
// multi-character constant keeps that value after the warning.
void char_constant_value(token *tok, uint64_t *value)
{
	const char *text;
	size_t length;
	token_type kind = token_type_of(tok);
	bool wide = kind >= TOKEN_WIDE_CHAR && kind <= TOKEN_WIDE_CHAR_INLINE_4;
	if (kind == TOKEN_CHAR || kind == TOKEN_WIDE_CHAR) {
		text = tok->string->data;
		length = tok->string->length - 1;
	} else {
		text = tok->embedded;
		length = wide ? kind - TOKEN_WIDE_CHAR : kind - TOKEN_CHAR;
	}
	if (length == 0) {
		corvel_error(tok->pos, "empty character constant");
		*value = 0;
		return;
	}
	int bits = wide ? wchar_ctype->bit_size : bits_in_char;
	unsigned v;
	const char *end = text + length;
	if (decode_escape(text, &v, end, bits, tok->pos) != end)
		warning(tok->pos, "multi-character character constant");
	*value = uint64_t(uint32_t(v));
}

namespace {

// The decoded text of one run of strings; one byte more than the longest
// string, for its terminator.
char string_buffer[MAX_STRING_LENGTH + 1];

bool is_string_token(const token *tok)
{
	return token_type_of(tok) == TOKEN_STRING || token_type_of(tok) == TOKEN_WIDE_STRING;
}

} // namespace

// Adjacent string literals are one string (6.4.5). Characters beyond the
// longest string are counted but not kept; each character keeps the low
// byte of its value, wide strings included.
token *concat_string_constant(token *tok, expression *expr)
{
	bool wide = false;
	token *next = tok;
	for (; is_string_token(next); next = next->next)
		if (token_type_of(next) == TOKEN_WIDE_STRING)
			wide = true;
	int bits = wide ? wchar_ctype->bit_size : bits_in_char;
	size_t count = 0;
	int escapes = 0;
	for (token *t = tok; t != next; t = t->next) {
		const char *p = t->string->data;
		const char *end = p + t->string->length - 1;
		while (p < end) {
			if (*p == '\\' && p + 1 < end)
				escapes++;
			unsigned value;
			p = decode_escape(p, &value, end, bits, t->pos);
			if (count < MAX_STRING_LENGTH)
				string_buffer[count] = char(value);
			count++;
		}
	}
	if (count > MAX_STRING_LENGTH) {
		warning(next->pos, "trying to concatenate %d-character string (%d bytes max)", int(count),
		        int(MAX_STRING_LENGTH));
		count = MAX_STRING_LENGTH;
	}
	string_buffer[count] = '\0';
	string_record *record = tok->string;
	size_t size = count + 1;
	// Unchanged text keeps its record; otherwise the decoded text goes into
	// the first record when that may be rewritten and is long enough.
	if (escapes || size > record->length) {
		if (record->immutable || size > record->length)
			record = __alloc_string(size);
		memcpy(record->data, string_buffer, size);
		record->length = uint32_t(size);
	}
	expr->string = record;
	expr->wide = wide;
	return next;
}
