// Macros without a body: their value is computed where they are met. The
// object-like ones rewrite the name token in place; the function-like
// __has_... family answer from the expanded argument.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "preprocess/preprocess.h"

namespace {

void replace_with_number(token *t, unsigned value)
{
	enum { NUMBER_TEXT_SIZE = 11 };   // the digits of any 32-bit value
	char *text = static_cast<char *>(static_cast<void *>(__alloc_bytes(NUMBER_TEXT_SIZE)));
	snprintf(text, NUMBER_TEXT_SIZE, "%u", value);
	t->pos.type = TOKEN_NUMBER;
	t->number_text = text;
}

void replace_with_string(token *t, const char *text)
{
	size_t length = strlen(text) + 1;
	string_record *s = __alloc_string(length);
	s->length = uint32_t(length);
	memcpy(s->data, text, length);
	t->pos.type = TOKEN_STRING;
	t->string = s;
}

void replace_with_bool(token *t, bool value)
{
	t->pos.type = TOKEN_NUMBER;
	t->number_text = value ? "1" : "0";
}

// __DATE__ and __TIME__ describe one instant, read once per run.
const tm *run_time()
{
	static time_t t;
	static bool read;
	if (!read) {
		t = time(nullptr);
		read = true;
	}
	return localtime(&t);
}

void replace_with_time(token *t, const char *format, const char *unknown)
{
	char text[12];
	const tm *now = run_time();
	if (!now || !strftime(text, sizeof text, format, now))
		snprintf(text, sizeof text, "%s", unknown);
	replace_with_string(t, text);
}

// The argument's first token, when it is an identifier.
const ident *argument_name(const macro_argument *args)
{
	const token *first = args[0].expanded ? args[0].expanded : &eof_token_entry;
	if (token_type_of(first) != TOKEN_IDENT) {
		corvel_error(first->pos, "identifier expected");
		return nullptr;
	}
	return first->ident;
}

bool is_c11_feature(const ident *id)
{
	return id == &c_alignas_ident || id == &c_alignof_ident || id == &c_generic_selections_ident ||
	       id == &c_static_assert_ident;
}

} // namespace

void expand_line(token *t, symbol *)
{
	replace_with_number(t, unsigned(t->pos.line));
}

void expand_file(token *t, symbol *)
{
	replace_with_string(t, stream_name(t->pos.stream));
}

void expand_basefile(token *t, symbol *)
{
	replace_with_string(t, base_filename);
}

void expand_date(token *t, symbol *)
{
	replace_with_time(t, "%b %e %Y", "??? ?? ????");
}

void expand_time(token *t, symbol *)
{
	replace_with_time(t, "%T", "??:??:??");
}

void expand_counter(token *t, symbol *)
{
	replace_with_number(t, unsigned(counter_macro++));
}

void expand_include_level(token *t, symbol *)
{
	// Tokens met outside any stream would give -1; there is no such level.
	int level = include_level - 1;
	replace_with_number(t, unsigned(level < 0 ? 0 : level));
}

int expand_has_attribute(token *t, macro_argument *args)
{
	const ident *id = argument_name(args);
	if (!id)
		return 0;
	symbol *sym = lookup_symbol(const_cast<ident *>(id), NS_KEYWORD);
	replace_with_bool(t, sym && sym->hooks && sym->hooks->attribute_handler);
	return 1;
}

int expand_has_builtin(token *t, macro_argument *args)
{
	const ident *id = argument_name(args);
	if (!id)
		return 0;
	symbol *sym = lookup_symbol(const_cast<ident *>(id), NS_ORDINARY);
	replace_with_bool(t, sym && (sym->flags & SYMBOL_BUILTIN));
	return 1;
}

int expand_has_extension(token *t, macro_argument *args)
{
	const ident *id = argument_name(args);
	if (!id)
		return 0;
	replace_with_bool(t, is_c11_feature(id));
	return 1;
}

int expand_has_feature(token *t, macro_argument *args)
{
	const ident *id = argument_name(args);
	if (!id)
		return 0;
	replace_with_bool(t, standard >= STANDARD_C11 && is_c11_feature(id));
	return 1;
}
