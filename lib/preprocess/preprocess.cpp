// The preprocessor's walk: one pass over a token chain, in place. Directive
// lines are executed and cut out, stream markers and untaint tokens are
// consumed, skipped groups are dropped and macro invocations are replaced
// by their expansions, which are then rescanned from their first token.
#include <cstring>
#include <iterator>

#include "preprocess/preprocess.h"

int false_nesting;
unsigned char expanding;
int include_level;
int counter_macro;
int preprocessing;

namespace {

// name, handler
struct directive_row {
	const char *name;
	directive_handler_fn handler;
};

constexpr directive_row ordinary_directives[] = {
	{ "define",        handle_define },
	{ "weak_define",   handle_weak_define },
	{ "strong_define", handle_strong_define },
	{ "undef",         handle_undef },
	{ "strong_undef",  handle_strong_undef },
	{ "warning",       handle_warning },
	{ "error",         handle_error },
	{ "include",       handle_include },
	{ "include_next",  handle_include_next },
	{ "pragma",        handle_pragma },
	{ "line",          handle_line },
	{ "ident",         handle_ident },
	{ "nostdinc",      handle_nostdinc },
	{ "add_include",   handle_add_include },
	{ "add_isystem",   handle_add_isystem },
	{ "add_system",    handle_add_system },
	{ "add_dirafter",  handle_add_dirafter },
	{ "split_include", handle_split_include },
	{ "argv_include",  handle_argv_include },
};
static_assert(std::size(ordinary_directives) == 19);

// The conditional directives run inside skipped groups too.
constexpr directive_row conditional_directives[] = {
	{ "ifdef",  handle_ifdef },
	{ "ifndef", handle_ifndef },
	{ "else",   handle_else },
	{ "endif",  handle_endif },
	{ "if",     handle_if },
	{ "elif",   handle_elif },
};

// name, object-like hook, function-like hook
struct dynamic_macro_row {
	const char *name;
	macro_expand_simple_fn simple;
	macro_expand_args_fn with_args;
};

constexpr dynamic_macro_row dynamic_macros[] = {
	{ "__LINE__",          expand_line,          nullptr },
	{ "__FILE__",          expand_file,          nullptr },
	{ "__BASE_FILE__",     expand_basefile,      nullptr },
	{ "__DATE__",          expand_date,          nullptr },
	{ "__TIME__",          expand_time,          nullptr },
	{ "__COUNTER__",       expand_counter,       nullptr },
	{ "__INCLUDE_LEVEL__", expand_include_level, nullptr },
	{ "__has_attribute",   nullptr,              expand_has_attribute },
	{ "__has_builtin",     nullptr,              expand_has_builtin },
	{ "__has_extension",   nullptr,              expand_has_extension },
	{ "__has_feature",     nullptr,              expand_has_feature },
};
static_assert(std::size(dynamic_macros) == 11);

char sequence_buffer[TOKEN_SEQUENCE_SIZE];

token *new_marker(int stream, token_type type, unsigned value)
{
	token *t = __alloc_token(0);
	t->pos.type = type;
	t->pos.stream = unsigned(stream) & STREAM_NONE;
	t->arg_counts = value;
	return t;
}

// One plain parameter, as a #define would have left it: the head count,
// the parameter, its count token with one plain use.
token *one_parameter(int stream)
{
	token *head = new_marker(stream, TOKEN_ARG_COUNT, 1);
	token *param = token_for_ident(stream, built_in_ident("argument"));
	token *count = new_marker(stream, TOKEN_ARG_COUNT, 1u << ARG_PLAIN_SHIFT);
	head->next = param;
	param->next = count;
	count->next = &eof_token_entry;
	return head;
}

void free_line(token *t)
{
	while (t != &eof_token_entry) {
		token *next = t->next;
		__free_token(t);
		t = next;
	}
}

// The end of a stream: open conditionals are reported and closed, and a
// stream that never left its guard is recorded as wholly guarded.
void end_stream(int nr)
{
	stream *s = &input_streams[nr];
	if (s->cond_stack) {
		s->outside_guard = 1;
		s->guard_macro = nullptr;
		s->guard_ifndef = nullptr;
		corvel_error(s->cond_stack->pos, "unterminated preprocessor conditional");
		s->cond_stack = nullptr;
		false_nesting = 0;
	}
	if (!s->outside_guard)
		s->guard_verdict = 3;
}

} // namespace

// The one place a macro name is expanded: the walk, argument expansion,
// #if and #include all come here.
int expand_identifier(token **link)
{
	token *t = *link;
	if (token_type_of(t) != TOKEN_IDENT || t->pos.noexpand)
		return 1;
	symbol *macro = lookup_symbol(t->ident, NS_MACRO | NS_UNDEF);
	if (!macro || macro->ns != NS_MACRO)
		return 1;
	if (macro->expand_simple) {
		macro->expand_simple(t, macro);
		return 1;
	}
	macro->used_in = file_scope;
	expanding = 1;
	int stays = expand(link, macro);
	expanding = 0;
	return stays;
}

void pass_stream_marker(const token *t)
{
	if (token_type_of(t) == TOKEN_STREAM_BEGIN) {
		include_level++;
	} else {
		end_stream(t->pos.stream);
		include_level--;
	}
}

// A stream whose end was passed keeps its verdict: a token met later can
// still carry its position without belonging to its text (an empty argument
// made into a string takes the position where the last file read ended),
// and emptying the guard macro then would make the file one that is never
// read again, even in the next source file or after its guard is undefined.
void mark_outside_guard(int nr)
{
	stream *s = &input_streams[nr];
	if (s->outside_guard || s->guard_verdict == 3)
		return;
	s->outside_guard = 1;
	if (!s->guard_ifndef)
		s->guard_macro = nullptr;
}

// The state start-up left, which every source file starts from. A file can
// end without passing its stream ends (an unterminated macro argument list
// drops the rest of the input), and would leave its skipping and include
// level to the next file.
static bool startup_state_saved;
static int startup_false_nesting;
static int startup_include_level;

void start_source_file()
{
	if (!startup_state_saved) {
		startup_false_nesting = false_nesting;
		startup_include_level = include_level;
		startup_state_saved = true;
	}
	false_nesting = startup_false_nesting;
	include_level = startup_include_level;
	start_source_file_includes();
}

void init_preprocessor()
{
	preprocessing = 1;
	int nr = init_stream(nullptr, "preprocessor", -1, includepath);
	for (const directive_row &row : ordinary_directives) {
		symbol *sym = create_symbol(nr, row.name, SYM_PREPROCESSOR, NS_DIRECTIVE);
		sym->handler = row.handler;
		sym->normal = 1;
	}
	for (const directive_row &row : conditional_directives) {
		symbol *sym = create_symbol(nr, row.name, SYM_PREPROCESSOR, NS_DIRECTIVE);
		sym->handler = row.handler;
		sym->normal = 0;
	}
	for (const dynamic_macro_row &row : dynamic_macros) {
		symbol *sym = create_symbol(nr, row.name, SYM_NODE, NS_MACRO);
		sym->expand_simple = row.simple;
		sym->expand_with_args = row.with_args;
		if (row.with_args)
			sym->arglist = one_parameter(nr);
	}
	counter_macro = 0;
}

token *preprocess(token *list)
{
	init_preprocessor();
	token *head = list;
	token **link = &head;
	for (;;) {
		token *t = *link;
		while (token_type_of(t) == TOKEN_UNTAINT) {
			t->ident->flags &= ~IDENT_TAINTED;
			*link = t = t->next;
		}
		if (t == &eof_token_entry)
			break;
		switch (token_type_of(t)) {
		case TOKEN_SPECIAL:
			if (t->special == '#' && t->pos.newline && !t->pos.noexpand) {
				preprocessor_line(t->pos.stream, link);
				__free_token(t);
				continue;
			}
			break;
		case TOKEN_STREAM_BEGIN:
		case TOKEN_STREAM_END:
			*link = t->next;
			pass_stream_marker(t);
			continue;
		default:
			break;
		}
		mark_outside_guard(t->pos.stream);
		if (false_nesting) {
			*link = t->next;
			__free_token(t);
			continue;
		}
		if (!expand_identifier(link))
			continue;
		link = &(*link)->next;
	}
	preprocessing = 0;
	return head;
}

void preprocessor_line(int nr, token **link)
{
	token *hash = *link;
	token *last = hash;
	while (!last->next->pos.newline)
		last = last->next;
	*link = last->next;
	last->next = &eof_token_entry;

	token *directive = hash->next;
	if (directive == &eof_token_entry)
		return;

	directive_handler_fn handler = handle_nondirective;
	int normal = 1;
	if (token_type_of(directive) == TOKEN_NUMBER) {
		handler = handle_line;
	} else if (token_type_of(directive) == TOKEN_IDENT) {
		if (symbol *sym = lookup_symbol(directive->ident, NS_DIRECTIVE)) {
			handler = sym->handler;
			normal = sym->normal;
		}
	}

	if (normal) {
		mark_outside_guard(nr);
		if (false_nesting) {
			free_line(directive);
			return;
		}
	}
	if (expanding && (normal || Wpedantic == 1))
		warning(hash->pos, "directive in macro's argument list");
	if (handler(nr, link, directive))
		free_line(directive);
}

int handle_nondirective(int, token **, token *directive)
{
	corvel_error(directive->pos, "unrecognized preprocessor line '%s'",
	             show_token_sequence(directive));
	return 1;
}

std::string_view token_sequence_text(token *list, std::string_view (*spell)(const token *))
{
	if (!list)
		return "<none>";
	size_t used = 0;
	sequence_buffer[0] = '\0';
	for (token *t = list; t != &eof_token_entry; t = t->next) {
		std::string_view text = spell(t);
		size_t blank = t != list && t->pos.whitespace;
		size_t length = text.size();
		// The piece and the terminator must fit.
		if (used + blank + length >= sizeof sequence_buffer) {
			corvel_error(t->pos, "too long token expansion");
			break;
		}
		if (blank)
			sequence_buffer[used++] = ' ';
		memcpy(sequence_buffer + used, text.data(), length);
		used += length;
		sequence_buffer[used] = '\0';
	}
	return { sequence_buffer, used };
}

const char *show_token_sequence(token *list)
{
	return token_sequence_text(list, show_token_text).data();
}
