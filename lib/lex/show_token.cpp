// Token and identifier display: operator codes, identifiers, string
// constants and whole tokens rendered as text for messages, the -E output,
// macro dumps and stringification by the # operator.
//
// Every function returns a static buffer that the next call of the same kind
// may overwrite; callers print the result at once or copy it. Nothing here
// allocates. Buffers are sized for the largest constant the scanner makes
// (MAX_STRING_LENGTH bytes); a larger record (joined strings, say) is cut,
// never overrun, and the cut text still ends with its closing quote.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "lex/lex.h"

namespace {

// Room for one operator: up to three characters and the zero.
char special_buffer[4];

// Four identifier texts used in turn, so that up to four identifiers can
// appear in one message. Each holds the longest name the scanner makes
// (MAX_IDENT_SCAN characters) and its zero; a longer name, which only
// pasting makes, is not copied: the record's own name is returned, which is
// zero-terminated and lives for the whole run.
enum : size_t { IDENT_BUFFER_SIZE = MAX_IDENT_SCAN + 1 };
char ident_buffers[4][IDENT_BUFFER_SIZE];
unsigned ident_turn;

// Every byte escaped as backslash and three octal digits, the two quotes and
// the zero.
char quoted_string_buffer[4 * MAX_STRING_LENGTH + 3];

// L, two quotes, the bytes as stored and the zero.
char constant_buffer[MAX_STRING_LENGTH + 5];

// L, backslash-quote twice, every byte escaped by a backslash and the zero.
char stringified_buffer[2 * MAX_STRING_LENGTH + 6];

char show_message_buffer[256];
char quote_message_buffer[256];

// Fills a fixed buffer: an opening text, a body, then a closing text. Room
// for the closing text and the zero is always kept, so a body that does not
// fit is cut. add() takes a piece whole or not at all (an escape is never
// split); add_bytes() takes as many bytes as fit. Once anything is refused
// every later piece is too, so the body is a prefix of the full text.
class bounded_text {
public:
	bounded_text(char *buffer, size_t size, std::string_view opening, std::string_view closing)
		: buffer_(buffer), size_(size), closing_(closing)
	{
		add(opening);
	}

	void add(std::string_view piece)
	{
		if (cut_ || used_ + piece.size() + closing_.size() + 1 > size_) {
			cut_ = true;
			return;
		}
		memcpy(buffer_ + used_, piece.data(), piece.size());
		used_ += piece.size();
	}

	void add_bytes(std::string_view bytes)
	{
		size_t room = size_ - used_ - closing_.size() - 1;
		if (bytes.size() > room) {
			add(bytes.substr(0, room));
			cut_ = true;
			return;
		}
		add(bytes);
	}

	// The text with its length: a constant's bytes may include zeros.
	std::string_view finish()
	{
		memcpy(buffer_ + used_, closing_.data(), closing_.size());
		buffer_[used_ + closing_.size()] = '\0';
		return { buffer_, used_ + closing_.size() };
	}

private:
	char *buffer_;
	size_t size_;
	std::string_view closing_;
	size_t used_ = 0;
	bool cut_ = false;
};

// The bytes of a string record without its terminating zero; none for a
// missing record or one of length 0.
std::string_view record_bytes(const string_record *s)
{
	if (!s || s->length == 0)
		return {};
	return { s->data, size_t(s->length) - 1 };
}

// The text bytes of a character constant, whether held in a record or inline.
std::string_view char_constant_bytes(const token *t)
{
	switch (token_type_of(t)) {
	case TOKEN_CHAR_INLINE_1 ... TOKEN_CHAR_INLINE_4:
		return { t->embedded, size_t(t->pos.type - TOKEN_CHAR_INLINE_1 + 1) };
	case TOKEN_WIDE_CHAR_INLINE_1 ... TOKEN_WIDE_CHAR_INLINE_4:
		return { t->embedded, size_t(t->pos.type - TOKEN_WIDE_CHAR_INLINE_1 + 1) };
	default:
		return record_bytes(t->string);
	}
}

bool is_wide(token_type type)
{
	return type == TOKEN_WIDE_CHAR || type == TOKEN_WIDE_STRING ||
	       (type >= TOKEN_WIDE_CHAR_INLINE_1 && type <= TOKEN_WIDE_CHAR_INLINE_4);
}

// A constant as the scanner stored it (escapes as written) between its quotes.
std::string_view show_constant(const token *t, std::string_view bytes, char quote)
{
	char opening[3] = { 'L', quote, '\0' };
	char closing[2] = { quote, '\0' };
	bounded_text text(constant_buffer, sizeof constant_buffer,
	                  is_wide(token_type_of(t)) ? opening : opening + 1, closing);
	text.add_bytes(bytes);
	return text.finish();
}

// A constant as the # operator renders it: a backslash before each backslash
// and each double quote; a string's own quotes become backslash-quote.
std::string_view quote_constant(const token *t, std::string_view bytes, std::string_view quote)
{
	bounded_text text(stringified_buffer, sizeof stringified_buffer,
	                  is_wide(token_type_of(t)) ? "L" : "", quote);
	text.add(quote);
	for (char c : bytes) {
		char escaped[2] = { '\\', c };
		if (c == '\\' || c == '"')
			text.add({ escaped, 2 });
		else
			text.add({ &c, 1 });
	}
	return text.finish();
}

const char *unhandled_type(char *buffer, size_t size, const token *t)
{
	snprintf(buffer, size, "unhandled token type '%d' ", int(t->pos.type));
	return buffer;
}

} // namespace

const char *show_special(int code)
{
	if (code < SPECIAL_BASE) {
		special_buffer[0] = char(code);
		special_buffer[1] = '\0';
		return special_buffer;
	}
	// Only a broken token carries a code past the table.
	if (code - SPECIAL_BASE >= SPECIAL_COUNT)
		return "<bad special>";
	const char *entry = combinations[code - SPECIAL_BASE];
	size_t length = strnlen(entry, sizeof special_buffer - 1);
	memcpy(special_buffer, entry, length);
	special_buffer[length] = '\0';
	return special_buffer;
}

const char *show_ident(const ident *id)
{
	// The turn advances on every call, also for a missing identifier.
	char *buffer = ident_buffers[++ident_turn % 4];
	if (!id) {
		strcpy(buffer, "<noident>");
		return buffer;
	}
	if (id->length >= IDENT_BUFFER_SIZE)
		return id->name;
	memcpy(buffer, id->name, id->length);
	buffer[id->length] = '\0';
	return buffer;
}

const char *show_string(const string_record *s)
{
	if (!s || s->length == 0)
		return "<bad_string>";
	std::string_view bytes = record_bytes(s);
	bounded_text text(quoted_string_buffer, sizeof quoted_string_buffer, "\"", "\"");
	for (size_t i = 0; i < bytes.size(); i++) {
		unsigned char c = bytes[i];
		char piece[8];
		if (c == '\\' || c == '"') {
			piece[0] = '\\';
			piece[1] = char(c);
			piece[2] = '\0';
		} else if (isprint(c)) {
			piece[0] = char(c);
			piece[1] = '\0';
		} else if (c == '\t') {
			strcpy(piece, "\\t");
		} else if (c == '\n') {
			strcpy(piece, "\\n");
		} else {
			// Three digits before a digit, so that the escape cannot absorb it.
			bool digit_follows = i + 1 < bytes.size() && isdigit((unsigned char)bytes[i + 1]);
			snprintf(piece, sizeof piece, digit_follows ? "\\%03o" : "\\%o", c);
		}
		text.add(piece);
	}
	return text.finish().data();
}

std::string_view show_token_text(const token *t)
{
	if (!t)
		return "<no token>";
	switch (token_type_of(t)) {
	case TOKEN_END_OF_INPUT:
		return "end-of-input";
	case TOKEN_SYNTAX_ERROR:
		return "syntax error";
	case TOKEN_IDENT:
		return show_ident(t->ident);
	case TOKEN_NUMBER:
		return t->number_text;
	case TOKEN_CHAR:
	case TOKEN_CHAR_INLINE_1 ... TOKEN_CHAR_INLINE_4:
	case TOKEN_WIDE_CHAR:
	case TOKEN_WIDE_CHAR_INLINE_1 ... TOKEN_WIDE_CHAR_INLINE_4:
		return show_constant(t, char_constant_bytes(t), '\'');
	case TOKEN_STRING:
	case TOKEN_WIDE_STRING:
		return show_constant(t, record_bytes(t->string), '"');
	case TOKEN_SPECIAL:
		return show_special(t->special);
	case TOKEN_STREAM_BEGIN:
		snprintf(show_message_buffer, sizeof show_message_buffer, "<beginning of '%s'>",
		         stream_name(t->pos.stream));
		return show_message_buffer;
	case TOKEN_STREAM_END:
		snprintf(show_message_buffer, sizeof show_message_buffer, "<end of '%s'>",
		         stream_name(t->pos.stream));
		return show_message_buffer;
	case TOKEN_UNTAINT:
		snprintf(show_message_buffer, sizeof show_message_buffer, "<untaint>");
		return show_message_buffer;
	case TOKEN_ARG_COUNT:
		snprintf(show_message_buffer, sizeof show_message_buffer, "<argcnt>");
		return show_message_buffer;
	default:
		return unhandled_type(show_message_buffer, sizeof show_message_buffer, t);
	}
}

std::string_view quote_token_text(const token *t)
{
	if (!t)
		return "<no token>";
	switch (token_type_of(t)) {
	case TOKEN_SYNTAX_ERROR:
		return "syntax error";
	case TOKEN_IDENT:
		return show_ident(t->ident);
	case TOKEN_NUMBER:
		return t->number_text;
	case TOKEN_CHAR:
	case TOKEN_CHAR_INLINE_1 ... TOKEN_CHAR_INLINE_4:
	case TOKEN_WIDE_CHAR:
	case TOKEN_WIDE_CHAR_INLINE_1 ... TOKEN_WIDE_CHAR_INLINE_4:
		return quote_constant(t, char_constant_bytes(t), "'");
	case TOKEN_STRING:
	case TOKEN_WIDE_STRING:
		return quote_constant(t, record_bytes(t->string), "\\\"");
	case TOKEN_SPECIAL:
		return show_special(t->special);
	default:
		return unhandled_type(quote_message_buffer, sizeof quote_message_buffer, t);
	}
}

const char *show_token(const token *t)
{
	return show_token_text(t).data();
}

const char *quote_token(const token *t)
{
	return quote_token_text(t).data();
}
