// Macro expansion: one invocation in a token chain is replaced by the
// macro's body, in place. Rescanning is the caller's: the expansion starts
// where the name stood and the caller looks at its first token next. A
// macro whose expansion is being rescanned has its identifier tainted, so
// every copy of its name made meanwhile is marked never to expand; the
// untaint token at the end of the body lifts the taint.
#include <cstdlib>
#include <cstring>

#include "preprocess/preprocess.h"

int expansion_depth;
bool reported_depth;   // once per outermost expansion

namespace {

enum : size_t { PASTE_BUFFER_SIZE = 512, MAX_PASTE_LENGTH = 255 };

bool is_string(const token *t)
{
	token_type type = token_type_of(t);
	return type == TOKEN_STRING || type == TOKEN_WIDE_STRING;
}

bool is_stream_marker(const token *t)
{
	token_type type = token_type_of(t);
	return type == TOKEN_STREAM_BEGIN || type == TOKEN_STREAM_END;
}

void untaint(token *t)
{
	t->ident->flags &= ~IDENT_TAINTED;
}

token *copy_list(const token *list)
{
	token *head = &eof_token_entry;
	token **tail = &head;
	for (; list && list != &eof_token_entry; list = list->next) {
		token *t = __alloc_token(0);
		*t = *list;
		*tail = t;
		tail = &t->next;
	}
	*tail = &eof_token_entry;
	return head;
}

// The last use of a form takes its tokens; earlier uses take copies.
token *use_form(token *list, int *uses)
{
	if (!list)
		return &eof_token_entry;
	if (--*uses == 0)
		return list;
	return copy_list(list);
}

void expand_list(token **link);

// Full macro expansion of an argument, in place.
void expand_list(token **link)
{
	for (;;) {
		token *t = *link;
		if (token_type_of(t) == TOKEN_UNTAINT) {
			untaint(t);
			*link = t->next;
			continue;
		}
		if (t == &eof_token_entry)
			return;
		if (!expand_identifier(link))
			continue;
		link = &(*link)->next;
	}
}

bool is_separator(const token *t)
{
	return is_special(t, ',') || is_stream_marker(t);
}

// Collection goes on after a separator. A stream marker is dropped from the
// text, but the stream still begins or ends there: otherwise the include
// level, and the skipping of a conditional left open in an ended stream,
// would stay wrong for the rest of the run.
token *collect_after(token *separator, int vararg, const token *name, int shared_uses)
{
	if (is_stream_marker(separator))
		pass_stream_marker(separator);
	return collect_arg(separator, vararg, name, shared_uses);
}

// Counts the arguments that follow a full list up to its end; returns the
// token that ended the last one.
token *count_extra_arguments(token *end, const token *name, int *found)
{
	while (is_separator(end)) {
		end = collect_after(end, 0, name, 0);
		++*found;
	}
	return end;
}

// The argument list ran into the end of the input: report it and drop the
// rest, so the walk ends; the invocation is not expanded.
bool unterminated_arguments(token *name)
{
	corvel_error(name->pos, "unterminated argument list invoking macro \"%s\"", show_token(name));
	name->next = &eof_token_entry;
	return false;
}

// Steps of an invocation's argument list. Returns true for a correct list;
// otherwise the error has been reported and the name points past the
// tokens of the invocation.
bool collect_arguments(token *name, const token *arglist, macro_argument *args)
{
	int params = int(arglist->arg_counts & ARG_COUNT_MASK);
	token *prev = name->next;   // the "("
	token *end;
	int found = 0;

	if (params == 0) {
		end = collect_arg(prev, 0, name, 0);
		found = 1;
		bool empty = prev->next == &eof_token_entry;
		if (!is_special(end, ')') || !empty)
			end = count_extra_arguments(end, name, &found);
		if (end == &eof_token_entry)
			return unterminated_arguments(name);
		name->next = end->next;
		if (empty && found == 1)
			return true;
		corvel_error(name->pos, "macro \"%s\" passed %d arguments, but takes just %d",
		             show_token(name), found, 0);
		return false;
	}

	const token *param = arglist->next;
	bool variadic = false;
	for (;;) {
		unsigned counts = param->next->arg_counts;
		variadic = counts & ARG_VARIADIC;
		int plain = int((counts >> ARG_PLAIN_SHIFT) & ARG_COUNT_MASK);
		int paste = int((counts >> ARG_PASTE_SHIFT) & ARG_COUNT_MASK);
		end = collect_after(prev, variadic, name, plain + paste);
		macro_argument *a = &args[found++];
		a->raw = prev->next;
		a->plain_uses = plain;
		a->paste_uses = paste;
		a->stringify_uses = int((counts >> ARG_STRINGIFY_SHIFT) & ARG_COUNT_MASK);
		if (!is_separator(end) || found == params)
			break;
		prev = end;
		param = param->next->next;
	}

	if (is_separator(end))
		end = count_extra_arguments(end, name, &found);
	if (end == &eof_token_entry)
		return unterminated_arguments(name);
	name->next = end->next;
	if (found > params) {
		corvel_error(name->pos, "macro \"%s\" passed %d arguments, but takes just %d",
		             show_token(name), found, params);
		return false;
	}
	if (found < params) {
		// Only the variadic argument may be left out entirely.
		const token *last = arglist;
		while (last->next != &eof_token_entry)
			last = last->next;
		if (found != params - 1 || !(last->arg_counts & ARG_VARIADIC)) {
			corvel_error(name->pos, "macro \"%s\" requires %d arguments, but only %d given",
			             show_token(name), params, found);
			return false;
		}
		args[found].raw = nullptr;
		unsigned counts = last->arg_counts;
		args[found].plain_uses = int((counts >> ARG_PLAIN_SHIFT) & ARG_COUNT_MASK);
		args[found].paste_uses = int((counts >> ARG_PASTE_SHIFT) & ARG_COUNT_MASK);
		args[found].stringify_uses = int((counts >> ARG_STRINGIFY_SHIFT) & ARG_COUNT_MASK);
	} else if (params == 1 && variadic && args[0].raw == &eof_token_entry) {
		args[0].raw = nullptr;
	}
	return true;
}

token *stringify(const token *raw, int uses)
{
	const token *list = raw ? raw : &eof_token_entry;
	// The text keeps the zero bytes of the constants in it.
	std::string_view text = token_sequence_text(const_cast<token *>(list), quote_token_text);
	size_t length = text.size() + 1;
	string_record *s = __alloc_string(length);
	s->length = uint32_t(length);
	memcpy(s->data, text.data(), length);
	// Copies of the token share the record.
	s->immutable = uses > 1;
	token *t = __alloc_token(0);
	t->pos = list->pos;
	t->pos.type = TOKEN_STRING;
	t->pos.noexpand = 0;
	t->string = s;
	t->next = &eof_token_entry;
	return t;
}

// Builds the forms of each argument that the body uses.
void prepare_arguments(macro_argument *args, int count)
{
	for (int i = 0; i < count; i++) {
		macro_argument *a = &args[i];
		if (a->stringify_uses)
			a->stringified = stringify(a->raw, a->stringify_uses);
		if (!a->plain_uses)
			continue;
		if (!a->paste_uses) {
			a->expanded = a->raw ? a->raw : &eof_token_entry;
			a->raw = nullptr;
		} else {
			a->expanded = copy_list(a->raw);
		}
		expand_list(&a->expanded);
		// The copies for several plain uses share the string records that
		// the expansion made (__FILE__, stringified arguments, ...).
		if (a->plain_uses > 1) {
			for (token *t = a->expanded; t != &eof_token_entry; t = t->next) {
				if (is_string(t))
					t->string->immutable = 1;
			}
		}
	}
}

// Text of a pasted token, or false when it cannot be one.
bool join_texts(const token *left, const token *right, char *buffer)
{
	const char *text = show_token(left);
	size_t left_length = strlen(text);
	if (left_length > MAX_PASTE_LENGTH)
		return false;
	memcpy(buffer, text, left_length);
	text = show_token(right);
	size_t right_length = strlen(text);
	if (left_length + right_length > MAX_PASTE_LENGTH)
		return false;
	memcpy(buffer + left_length, text, right_length + 1);
	return true;
}

bool is_pasteable(const token *t)
{
	token_type type = token_type_of(t);
	return type == TOKEN_IDENT || type == TOKEN_NUMBER || type == TOKEN_SPECIAL;
}

// L followed by a character constant or a string makes its wide form.
bool merge_wide(token *left, const token *right)
{
	token_type type = token_type_of(right);
	switch (type) {
	case TOKEN_CHAR:
		left->pos.type = TOKEN_WIDE_CHAR;
		left->string = right->string;
		break;
	case TOKEN_CHAR_INLINE_1 ... TOKEN_CHAR_INLINE_4:
		left->pos.type = TOKEN_WIDE_CHAR_INLINE_1 + (type - TOKEN_CHAR_INLINE_1);
		memcpy(left->embedded, right->embedded, sizeof left->embedded);
		break;
	case TOKEN_STRING:
		left->pos.type = TOKEN_WIDE_STRING;
		left->string = right->string;
		break;
	default:
		return false;
	}
	left->pos.noexpand = 0;
	return true;
}

bool merge_operator(token *left, const char *text)
{
	size_t length = strlen(text);
	if (text[0] == '.' && (char_class[static_cast<unsigned char>(text[1])] & CC_DIGIT)) {
		left->pos.type = TOKEN_NUMBER;
		left->number_text = xstrdup(text);
		return true;
	}
	if (length < 2 || length > 3)
		return false;
	for (int code = SPECIAL_BASE; code <= SPECIAL_ELLIPSIS; code++) {
		if (strcmp(combinations[code - SPECIAL_BASE], text) == 0) {
			left->special = code;
			return true;
		}
	}
	return false;
}

// Pastes `right` onto `left` in place; false when the text is no token.
bool merge(token *left, const token *right)
{
	if (token_type_of(left) == TOKEN_IDENT && left->ident == &L_ident && merge_wide(left, right))
		return true;
	if (!is_pasteable(left) || !is_pasteable(right))
		return false;
	char buffer[PASTE_BUFFER_SIZE];
	if (!join_texts(left, right, buffer))
		return false;
	token_type right_type = token_type_of(right);
	switch (token_type_of(left)) {
	case TOKEN_IDENT:
		if (right_type == TOKEN_SPECIAL)
			return false;
		if (right_type == TOKEN_NUMBER && strpbrk(right->number_text, "+-."))
			return false;
		left->ident = lookup_ident(buffer, strlen(buffer));
		left->pos.noexpand = 0;
		return true;
	case TOKEN_NUMBER:
		if (right_type == TOKEN_SPECIAL) {
			if (right->special == '+' || right->special == '-') {
				const char *number = left->number_text;
				size_t n = strlen(number);
				if (!n || !strchr("eEpP", number[n - 1]))
					return false;
			} else if (right->special != '.') {
				return false;
			}
		}
		left->number_text = xstrdup(buffer);
		return true;
	default:
		return merge_operator(left, buffer);
	}
}

// The body is emitted piece by piece after `tail`; `last` is the last
// token emitted.
struct emitter {
	const token *name;
	token *head;
	token **tail;
	token *last;
	int paste_state;   // 0 none, 1 "##" with nothing on its left, 2 paste next
};

// Links a piece (a chain ending at eof_token_entry); an empty piece only
// resets the paste state.
void emit(emitter *e, token *piece)
{
	if (piece == &eof_token_entry) {
		e->paste_state = 0;
		return;
	}
	token *piece_last = piece;
	while (piece_last->next != &eof_token_entry)
		piece_last = piece_last->next;
	if (e->paste_state == 2 && e->last) {
		e->paste_state = 0;
		if (merge(e->last, piece)) {
			token *rest = piece->next;
			__free_token(piece);
			if (rest == &eof_token_entry)
				return;
			piece = rest;
		} else {
			corvel_error(e->last->pos, "'##' failed: concatenation is not a valid token");
		}
	}
	e->paste_state = 0;
	*e->tail = piece;
	e->tail = &piece_last->next;
	e->last = piece_last;
}

// A body token that is not an argument: copied with the invocation's place.
token *copy_body_token(const token *b, const token *name)
{
	token *t = __alloc_token(0);
	*t = *b;
	t->pos.stream = name->pos.stream;
	t->pos.line = name->pos.line;
	t->pos.column = name->pos.column;
	if (token_type_of(t) == TOKEN_IDENT && (t->ident->flags & IDENT_TAINTED))
		t->pos.noexpand = 1;
	t->next = &eof_token_entry;
	return t;
}

void emit_argument(emitter *e, token *piece, const token *b)
{
	if (piece != &eof_token_entry) {
		piece->pos.newline = b->pos.newline;
		piece->pos.whitespace = b->pos.whitespace;
	}
	emit(e, piece);
}

// An empty operand of "##".
void skip_paste_operand(emitter *e)
{
	e->paste_state = e->paste_state == 2 ? 0 : 1;
}

// Emits the body; returns its first token, linked to `after`.
token *emit_body(const token *body, token *name, macro_argument *args, token *after)
{
	emitter e = { name, &eof_token_entry, nullptr, nullptr, 0 };
	e.tail = &e.head;
	for (const token *b = body; b != &eof_token_entry; b = b->next) {
		macro_argument *a = nullptr;
		switch (token_type_of(b)) {
		case TOKEN_MACRO_ARG:
			a = &args[b->argnum];
			emit_argument(&e, use_form(a->expanded, &a->plain_uses), b);
			break;
		case TOKEN_STRINGIFY_ARG:
			a = &args[b->argnum];
			emit_argument(&e, use_form(a->stringified, &a->stringify_uses), b);
			break;
		case TOKEN_PASTE_ARG: {
			a = &args[b->argnum];
			token *piece = use_form(a->raw, &a->paste_uses);
			if (piece == &eof_token_entry)
				skip_paste_operand(&e);
			else
				emit_argument(&e, piece, b);
			break;
		}
		case TOKEN_PASTE:
			e.paste_state = e.paste_state == 1 ? 0 : 2;
			break;
		case TOKEN_VA_COMMA: {
			const token *operand = b->next->next;   // after the "##"
			if (!args[operand->argnum].raw) {
				skip_paste_operand(&e);
				b = operand;
				break;
			}
			token *comma = copy_body_token(b, name);
			comma->pos.type = TOKEN_SPECIAL;
			emit(&e, comma);
			b = b->next;
			break;
		}
		default:
			emit(&e, copy_body_token(b, name));
			break;
		}
	}
	e.head->pos.newline = name->pos.newline;
	e.head->pos.whitespace = name->pos.whitespace;
	*e.tail = after;
	return e.head;
}

int expand_invocation(token **link, symbol *sym)
{
	token *name = *link;
	ident *id = name->ident;
	if (id->flags & IDENT_TAINTED) {
		name->pos.noexpand = 1;
		return 1;
	}
	// A directive inside the argument list may redefine the macro; the
	// invocation keeps the definition it started with.
	const token *body = sym->expansion;
	macro_expand_args_fn hook = sym->expand_with_args;
	macro_argument small[4] = {};
	macro_argument *args = nullptr;
	int count = 0;
	if (token *arglist = sym->arglist) {
		token *next = name->next;
		while (token_type_of(next) == TOKEN_UNTAINT) {
			untaint(next);
			next = next->next;
		}
		name->next = next;
		if (!is_special(next, '('))
			return 1;
		count = int(arglist->arg_counts & ARG_COUNT_MASK);
		args = small;
		if (count > 4)
			args = static_cast<macro_argument *>(calloc(size_t(count), sizeof *args));
		if (!args)
			die("out of memory");
		bool correct = collect_arguments(name, arglist, args);
		if (correct)
			prepare_arguments(args, count);
		int result = 1;
		if (correct && hook)
			result = hook(name, args) ? 0 : 1;
		if (!correct || hook) {
			if (args != small)
				free(args);
			return result;
		}
	}
	id->flags |= IDENT_TAINTED;
	// The name token is left alone: callers may still hold it.
	*link = emit_body(body, name, args, name->next);
	if (args != small)
		free(args);
	return 0;
}

} // namespace

int expand(token **link, symbol *sym)
{
	token *name = *link;
	if (expansion_depth >= MAX_EXPANSION_DEPTH) {
		if (!reported_depth)
			corvel_error(name->pos, "macro expansion nested too deeply");
		reported_depth = true;
		return 1;
	}
	expansion_depth++;
	int result = expand_invocation(link, sym);
	if (--expansion_depth == 0)
		reported_depth = false;
	return result;
}

token *collect_arg(token *prev, int vararg, const token *name, int shared_uses)
{
	int nr = prev->pos.stream;
	int depth = 0;
	token **link = &prev->next;
	token *t;
	for (;;) {
		t = *link;
		if (token_type_of(t) == TOKEN_UNTAINT) {
			untaint(t);
			*link = t->next;
			continue;
		}
		if (t == &eof_token_entry)
			break;
		if (is_special(t, '#') && t->pos.newline && !t->pos.noexpand) {
			preprocessor_line(nr, link);
			__free_token(t);
			continue;
		}
		if (is_stream_marker(t))
			break;
		// Several uses share the argument's tokens and their string records.
		if (shared_uses >= 2 && is_string(t))
			t->string->immutable = 1;
		if (false_nesting) {
			*link = t->next;
			__free_token(t);
			continue;
		}
		if (is_special(t, '(')) {
			depth++;
		} else if (is_special(t, ')')) {
			if (!depth)
				break;
			depth--;
		} else if (is_special(t, ',') && !depth && !vararg) {
			break;
		}
		t->pos.stream = name->pos.stream;
		t->pos.line = name->pos.line;
		t->pos.column = name->pos.column;
		t->pos.newline = 0;
		link = &t->next;
	}
	*link = &eof_token_entry;
	return t;
}
