// Macro definitions. A #define line is turned once into chains the expander
// can replay in a single pass: parameters become numbered argument tokens,
// "#" and "##" become token kinds, and each parameter counts its uses of
// each kind so that the expander knows which forms of an argument to build
// and when the last use may take the argument's own tokens.
#include <cctype>
#include <cstdio>
#include <cstring>

#include "preprocess/preprocess.h"

// Each call of new_macro_symbol appends the name here, so a name bound in several scopes appears
// more than once; dump_macro_definitions walks it.
ident_list macros;

namespace {

// The message of the assertion in predefine when a value is not a single number or identifier.
constexpr const char *predefine_prototype = "void predefine(const char *, int, const char *, ...)";

bool is_string(const token *t)
{
	token_type type = token_type_of(t);
	return type == TOKEN_STRING || type == TOKEN_WIDE_STRING;
}

token *make_count(token *t, unsigned counts)
{
	t->pos.type = TOKEN_ARG_COUNT;
	t->arg_counts = counts;
	return t;
}

// Counts one more parameter on the head token; false (after the error)
// when the list would pass the limit.
bool add_parameter(token *head, const token *param)
{
	// The check comes before the increment, so the parameter total in the low ARG_COUNT_MASK bits
	// never passes MAX_MACRO_PARAMETERS.
	if ((head->arg_counts & ARG_COUNT_MASK) + 1 > MAX_MACRO_PARAMETERS) {
		corvel_error(param->pos, "too many arguments in macro definition");
		return false;
	}
	head->arg_counts++;
	return true;
}

// parameter-list = "(" [ parameter { "," parameter } ] ")"
// parameter = identifier [ "..." ] | "..."
// Turns the list that starts at `open` into a parameter chain and returns
// the first token of the body, or none after an error.
token *parse_parameters(token *open)
{
	// The chain reuses the list's own tokens. "(" becomes the head count token, holding the
	// parameter total. Each parameter identifier is followed by the "," or ")" that ended it,
	// turned into that parameter's count token. "(a, b)" becomes head(2), a, count, b, count, eof,
	// which is why walkers step by p->next->next.
	token *head = make_count(open, 0);
	token *t = open->next;
	// "()" leaves a head with count 0 and no parameters; the ")" is freed because no parameter
	// needs it as a count token.
	if (is_special(t, ')')) {
		head->next = &eof_token_entry;
		token *body = t->next;
		__free_token(t);
		return body;
	}
	token *last = open;   // the last token read
	for (;;) {
		if (t == &eof_token_entry) {
			corvel_error(last->pos, "missing ')' in macro parameter list");
			return nullptr;
		}
		if (is_special(t, ',')) {
			corvel_error(t->pos, "parameter name missing");
			return nullptr;
		}
		if (is_special(t, SPECIAL_ELLIPSIS)) {
			token *close = t->next;
			if (!is_special(close, ')')) {
				corvel_error(t->pos, "missing ')' in macro parameter list");
				return nullptr;
			}
			if (!add_parameter(head, t))
				return nullptr;
			// A lone "..." becomes the parameter __VA_ARGS__, so body uses are found by identifier
			// like any other; the ")" becomes its count token flagged ARG_VARIADIC.
			t->pos.type = TOKEN_IDENT;
			t->ident = &__VA_ARGS___ident;
			make_count(close, ARG_VARIADIC);
			token *body = close->next;
			close->next = &eof_token_entry;
			return body;
		}
		if (token_type_of(t) != TOKEN_IDENT) {
			corvel_error(t->pos, "\"%s\" may not appear in macro parameter list", show_token(t));
			return nullptr;
		}
		// __VA_ARGS__ can only come from "...", never be spelled as a parameter name.
		if (t->ident == &__VA_ARGS___ident) {
			corvel_error(t->pos,
			             "__VA_ARGS__ can only appear in the expansion of a C99 variadic macro");
			return nullptr;
		}
		if (!add_parameter(head, t))
			return nullptr;
		token *sep = t->next;
		last = t;
		if (is_special(sep, ',')) {
			make_count(sep, 0);
			last = sep;
			t = sep->next;
			continue;
		}
		if (is_special(sep, ')')) {
			make_count(sep, 0);
			token *body = sep->next;
			sep->next = &eof_token_entry;
			return body;
		}
		// For "name...", the "..." becomes the named parameter's count token flagged ARG_VARIADIC,
		// and the ")" after it is freed.
		if (is_special(sep, SPECIAL_ELLIPSIS)) {
			token *close = sep->next;
			if (!is_special(close, ')')) {
				corvel_error(sep->pos, "missing ')' in macro parameter list");
				return nullptr;
			}
			make_count(sep, ARG_VARIADIC);
			token *body = close->next;
			sep->next = &eof_token_entry;
			__free_token(close);
			return body;
		}
		if (sep == &eof_token_entry) {
			corvel_error(last->pos, "missing ')' in macro parameter list");
			return nullptr;
		}
		corvel_error(sep->pos, "\"%s\" may not appear in macro parameter list", show_token(sep));
		return nullptr;
	}
}

// The number of the parameter spelled `id` (the first match), or -1; its
// count token is stored in *count.
int parameter_number(token *arglist, const ident *id, token **count)
{
	// Object-like macros have no list, so none of their identifiers is a parameter.
	if (!arglist)
		return -1;
	int n = 0;
	// The double step skips each parameter's count token to reach the next name.
	for (token *p = arglist->next; p != &eof_token_entry; p = p->next->next, n++) {
		if (p->ident == id) {
			*count = p->next;
			return n;
		}
	}
	return -1;
}

// Turns a parameter use into `kind` with its number and raises the count
// at `shift`; false (after the error) when the count would pass 1023.
bool count_use(token *t, int n, token *count, token_type kind, unsigned shift)
{
	// A full field is refused before adding, because adding to it would carry into the
	// neighbouring count packed in the same word.
	if (((count->arg_counts >> shift) & ARG_COUNT_MASK) == ARG_COUNT_MASK) {
		corvel_error(t->pos, "too many instances of argument in body");
		return false;
	}
	count->arg_counts += 1u << shift;
	t->pos.type = kind;
	t->argnum = unsigned(n);
	return true;
}

// "#" at the link: in an object-like body it is only kept from starting a
// directive; in a function-like one it and its parameter become one token.
bool resolve_stringify(token **link, token *arglist)
{
	token *hash = *link;
	if (!is_special(hash, '#'))
		return true;
	// In an object-like body the "#" stays a plain token, only marked noexpand.
	if (!arglist) {
		hash->pos.noexpand = 1;
		return true;
	}
	token *param = hash->next;
	token *count = nullptr;
	// Only an identifier can name a parameter; anything else gives -1 and the error.
	int n = token_type_of(param) == TOKEN_IDENT ? parameter_number(arglist, param->ident, &count) : -1;
	if (n < 0) {
		corvel_error(hash->pos, "'#' is not followed by a macro parameter");
		return false;
	}
	if (!count_use(param, n, count, TOKEN_STRINGIFY_ARG, ARG_STRINGIFY_SHIFT))
		return false;
	// The parameter token takes the "#"'s place and its whitespace flag, so "a #x" keeps its
	// space; the "#" is then unlinked and freed.
	param->pos.whitespace = hash->pos.whitespace;
	*link = param;
	__free_token(hash);
	return true;
}

// Counts an identifier operand that names a parameter as a paste use; other identifiers and
// non-identifiers are left unchanged.
bool paste_operand(token *t, token *arglist)
{
	token *count = nullptr;
	if (token_type_of(t) != TOKEN_IDENT)
		return true;
	int n = parameter_number(arglist, t->ident, &count);
	return n < 0 || count_use(t, n, count, TOKEN_PASTE_ARG, ARG_PASTE_SHIFT);
}

// Steps argnum pairs down the chain to the parameter's count token and tests ARG_VARIADIC; only
// paste uses qualify, so paste_operand must have run on the token first.
bool is_variadic_parameter(token *arglist, const token *t)
{
	if (!arglist || token_type_of(t) != TOKEN_PASTE_ARG)
		return false;
	token *p = arglist->next;
	for (unsigned i = 0; i < t->argnum; i++)
		p = p->next->next;
	return p->next->arg_counts & ARG_VARIADIC;
}

// The paste chain whose left operand is `left`; returns its last operand.
token *resolve_paste_chain(token *left, token *arglist)
{
	if (arglist && !paste_operand(left, arglist))
		return nullptr;
	// Each round handles one "##" and its right operand, which becomes the next left: "x ## y ##
	// z" with three parameters turns x, y and z into paste uses, both "##" into TOKEN_PASTE, and
	// returns z.
	while (is_special(left->next, SPECIAL_HASH_HASH)) {
		token *op = left->next;
		// Runs of "##" collapse into one, so "a ## ## b" pastes a and b once and the extra
		// operators are freed.
		while (is_special(op->next, SPECIAL_HASH_HASH)) {
			token *extra = op->next;
			op->next = extra->next;
			__free_token(extra);
		}
		op->pos.type = TOKEN_PASTE;
		if (op->next == &eof_token_entry) {
			corvel_error(op->pos, "'##' cannot appear at the ends of macro expansion");
			return nullptr;
		}
		// A right operand may be "#param", so "a ## #b" pastes a to the stringified b; after this
		// call op->next is the stringify token.
		if (!resolve_stringify(&op->next, arglist))
			return nullptr;
		token *right = op->next;
		if (arglist && !paste_operand(right, arglist))
			return nullptr;
		// In ", ## __VA_ARGS__", or with a named variadic parameter, the comma becomes
		// TOKEN_VA_COMMA.
		if (is_special(left, ',') && is_variadic_parameter(arglist, right))
			left->pos.type = TOKEN_VA_COMMA;
		left = right;
	}
	return left;
}

// Rewrites the body in place and appends its untaint token; false after
// an error.
bool prepare_body(token **body, token *arglist, ident *name)
{
	// Only a leading "##" is checked here; resolve_paste_chain catches a trailing one when nothing
	// follows the operator.
	if (is_special(*body, SPECIAL_HASH_HASH)) {
		corvel_error((*body)->pos, "'##' cannot appear at the ends of macro expansion");
		return false;
	}
	token **link = body;
	while (*link != &eof_token_entry) {
		// Stringify runs first at each link because it may replace *link with the parameter token,
		// which is then the token examined.
		if (!resolve_stringify(link, arglist))
			return false;
		token *t = *link;
		if (is_special(t->next, SPECIAL_HASH_HASH)) {
			// The chain's last operand comes back, so the walk continues after it and never counts
			// an operand twice.
			t = resolve_paste_chain(t, arglist);
			if (!t)
				return false;
		} else if (token_type_of(t) == TOKEN_IDENT) {
			token *count = nullptr;
			int n = parameter_number(arglist, t->ident, &count);
			if (n >= 0 && !count_use(t, n, count, TOKEN_MACRO_ARG, ARG_PLAIN_SHIFT))
				return false;
		}
		// link always holds the next pointer of the last token handled, so after the loop it is
		// the slot holding eof, where the untaint token goes.
		link = &t->next;
	}
	for (token *t = *body; t != &eof_token_entry; t = t->next) {
		if (is_string(t))
			t->string->immutable = 1;
	}

	// Every body ends with an untaint token, an empty body too (then *body is eof and its position
	// is used). As expand_include_line shows, reaching it clears IDENT_TAINTED on the name it
	// carries.
	token *untaint = __alloc_token(0);
	position first = (*body)->pos;
	untaint->pos.type = TOKEN_UNTAINT;
	untaint->pos.stream = first.stream;
	untaint->pos.line = first.line;
	untaint->pos.column = first.column;
	untaint->pos.whitespace = 1;
	untaint->ident = name;
	untaint->next = &eof_token_entry;
	*link = untaint;
	return true;
}

symbol *new_macro_symbol(position pos, ident *name)
{
	symbol *sym = alloc_symbol(pos, SYM_NODE);
	bind_symbol(sym, name, NS_MACRO);
	add_ptr_list(&macros, name);
	return sym;
}

// The redefinition warning: a normal macro replaced by a normal one, or any
// macro the file has already used.
void warn_redefinition(position pos, const ident *name, const symbol *old, int strength)
{
	// Warns when both are normal macros or the old one was used in file scope. A weak macro
	// replaced by a normal one that the file has not used yet passes silently.
	bool same_normal = strength == MACRO_NORMAL && old->ns == NS_MACRO &&
	                   old->macro_strength == MACRO_NORMAL;
	if (!same_normal && old->used_in != file_scope)
		return;
	warning(pos, "preprocessor token %.*s redefined", int(name->length), name->name);
	info(old->pos, "this was the original definition");
}

bool bytes_equal(const string_record *a, const string_record *b)
{
	return a->length == b->length && memcmp(a->data, b->data, a->length) == 0;
}

// Callers compare types first, so the type of a chooses how both values are compared.
bool same_token_value(const token *a, const token *b)
{
	token_type type = token_type_of(a);
	switch (type) {
	case TOKEN_IDENT:
		return a->ident == b->ident;
	case TOKEN_NUMBER:
		return strcmp(a->number_text, b->number_text) == 0;
	case TOKEN_CHAR:
	case TOKEN_WIDE_CHAR:
	case TOKEN_STRING:
	case TOKEN_WIDE_STRING:
		return bytes_equal(a->string, b->string);
	// The type number gives the byte count: TOKEN_CHAR_INLINE_3 compares three embedded bytes.
	case TOKEN_CHAR_INLINE_1 ... TOKEN_CHAR_INLINE_4:
		return memcmp(a->embedded, b->embedded, type - TOKEN_CHAR_INLINE_1 + 1) == 0;
	case TOKEN_WIDE_CHAR_INLINE_1 ... TOKEN_WIDE_CHAR_INLINE_4:
		return memcmp(a->embedded, b->embedded, type - TOKEN_WIDE_CHAR_INLINE_1 + 1) == 0;
	case TOKEN_SPECIAL:
	case TOKEN_MACRO_ARG:
	case TOKEN_STRINGIFY_ARG:
	case TOKEN_PASTE_ARG:
		return a->arg_counts == b->arg_counts;
	case TOKEN_PASTE:
	case TOKEN_VA_COMMA:
	case TOKEN_UNTAINT:
	case TOKEN_ARG_COUNT:
		return true;
	default:
		// Any other type never compares equal, so a list containing it always counts as different.
		return false;
	}
}

// A predefined value must be one token: a number or an identifier.
bool is_single_token(const char *text)
{
	const unsigned char *p = reinterpret_cast<const unsigned char *>(text);
	// A leading digit starts a number. Letters, digits and dots may follow, and a sign only right
	// after e, E, p or P, so "1e+5" passes and "1+2" fails. The first character is a digit, so
	// p[-1] is only read from the second character on.
	if (char_class[*p] & CC_DIGIT) {
		for (; *p; p++) {
			bool sign = (*p == '+' || *p == '-') && strchr("eEpP", p[-1]);
			if (!(char_class[*p] & (CC_LETTER | CC_DIGIT | CC_DOT)) && !sign)
				return false;
		}
		return true;
	}
	if (!(char_class[*p] & CC_LETTER))
		return false;
	for (; *p; p++) {
		if (!(char_class[*p] & (CC_LETTER | CC_DIGIT)))
			return false;
	}
	return true;
}

void define_as_one(int strength, const char *format, va_list args)
{
	// The name is formatted into a static 256-byte buffer, truncating longer ones; the value is
	// always "1".
	static char name[256];
	vsnprintf(name, sizeof name, format, args);
	predefine(name, strength == MACRO_WEAK, "1");
}

} // namespace

int do_define(position pos, token *directive, ident *name, token *arglist, token *expansion,
              int strength)
{
	// Returns 0 when the symbol now holds this definition, and 1 when it was refused or nothing
	// changed; only in the first case is the directive token freed.
	if (!prepare_body(&expansion, arglist, name))
		return 1;

	// The lookup includes NS_UNDEF, so an earlier #undef record takes part in the strength order.
	symbol *sym = lookup_symbol(name, NS_MACRO | NS_UNDEF);
	if (!sym) {
		sym = new_macro_symbol(pos, name);
	} else if (int(sym->macro_strength) > strength) {
		return 1;
	} else if (!token_list_different(sym->expansion, expansion) &&
	           !token_list_different(sym->arglist, arglist)) {
		if (sym->ns == NS_MACRO && int(sym->macro_strength) == strength)
			return 1;
		// A file-scope symbol is switched in place, turning an #undef record back into a macro or
		// changing only its strength.
		if (sym->scope == file_scope) {
			sym->ns = NS_MACRO;
			sym->macro_strength = unsigned(strength);
			return 1;
		}
		// A symbol from another scope is left alone, and a fresh one is bound instead.
		sym = new_macro_symbol(pos, name);
	} else {
		warn_redefinition(pos, name, sym, strength);
		if (sym->scope != file_scope)
			sym = new_macro_symbol(pos, name);
	}

	sym->expansion = expansion;
	sym->arglist = arglist;
	if (directive)
		__free_token(directive);
	sym->ns = NS_MACRO;
	sym->macro_strength = unsigned(strength);
	// Clearing used_in makes the "already used" warning count only uses after this definition.
	sym->used_in = nullptr;
	return 0;
}

int do_handle_define(token *directive, int strength)
{
	token *name = directive->next;
	if (token_type_of(name) != TOKEN_IDENT) {
		corvel_error(directive->pos, "expected identifier to 'define'");
		return 1;
	}
	token *arglist = nullptr;
	token *body = name->next;
	// The macro is function-like only when "(" touches the name. "#define F(x) x" has parameter x,
	// while "#define F (x) x" is object-like with body "(x) x".
	if (body != &eof_token_entry && !body->pos.whitespace) {
		if (is_special(body, '(')) {
			arglist = body;
			body = parse_parameters(arglist);
			if (!body)
				return 1;
		} else {
			warning(body->pos, "no whitespace before object-like macro body");
		}
	}
	return do_define(name->pos, directive, name->ident, arglist, body, strength);
}

void do_handle_undef(token *directive, int strength)
{
	token *name = directive->next;
	if (token_type_of(name) != TOKEN_IDENT) {
		corvel_error(directive->pos, "expected identifier to 'undef'");
		return;
	}
	symbol *sym = lookup_symbol(name->ident, NS_MACRO | NS_UNDEF);
	if (sym) {
		if (int(sym->macro_strength) > strength)
			return;
		if (sym->ns == NS_UNDEF && int(sym->macro_strength) == strength)
			return;
		if (sym->scope != file_scope)
			sym = new_macro_symbol(name->pos, name->ident);
	} else {
		// Without a symbol, only a strong #undef leaves a record. That record then blocks later
		// weaker definitions; weaker #undefs have nothing to undo.
		if (strength != MACRO_STRONG)
			return;
		sym = new_macro_symbol(name->pos, name->ident);
	}
	// The symbol stays as an NS_UNDEF record with its strength rather than being removed.
	sym->ns = NS_UNDEF;
	sym->macro_strength = unsigned(strength);
	sym->used_in = nullptr;
}

int handle_define(int, token **, token *directive)
{
	return do_handle_define(directive, MACRO_NORMAL);
}

int handle_weak_define(int, token **, token *directive)
{
	return do_handle_define(directive, MACRO_WEAK);
}

int handle_strong_define(int, token **, token *directive)
{
	return do_handle_define(directive, MACRO_STRONG);
}

int handle_undef(int, token **, token *directive)
{
	do_handle_undef(directive, MACRO_NORMAL);
	return 1;
}

int handle_strong_undef(int, token **, token *directive)
{
	do_handle_undef(directive, MACRO_STRONG);
	return 1;
}

void predefine(const char *name, int weak, const char *format, ...)
{
	// The value is formatted into a static 256-byte buffer, truncating longer ones.
	static char value[256];
	ident *id = built_in_ident(name);
	token *body = &eof_token_entry;
	value[0] = '\0';
	if (format && *format) {
		va_list args;
		va_start(args, format);
		vsnprintf(value, sizeof value, format, args);
		va_end(args);
	}
	// A value that formats to nothing is an empty body too.
	if (value[0]) {
		corvel_assert(is_single_token(value), predefine_prototype);
		body = __alloc_token(0);
		body->pos.whitespace = 1;
		body->next = &eof_token_entry;
		// The first character picks the token kind: a digit gives a number token holding a copy of
		// the text, anything else an identifier.
		if (char_class[static_cast<unsigned char>(value[0])] & CC_DIGIT) {
			body->pos.type = TOKEN_NUMBER;
			body->number_text = xstrdup(value);
		} else {
			body->pos.type = TOKEN_IDENT;
			body->ident = built_in_ident(value);
		}
	}
	// For an empty body, body is eof_token_entry, so its position is used.
	do_define(body->pos, nullptr, id, nullptr, body, weak ? MACRO_WEAK : MACRO_NORMAL);
}

void predefine_nostd(const char *name)
{
	// Only the GNU dialects (odd numbers, or none chosen) keep the
	// names outside the reserved space.
	if (standard == 0 || (standard & 1))
		predefine(name, 1, "1");
}

void predefine_strong(const char *format, ...)
{
	va_list args;
	va_start(args, format);
	// Uses MACRO_NORMAL, the same strength as predefine without the weak flag.
	define_as_one(MACRO_NORMAL, format, args);
	va_end(args);
}

void predefine_weak(const char *format, ...)
{
	va_list args;
	va_start(args, format);
	define_as_one(MACRO_WEAK, format, args);
	va_end(args);
}

int token_list_different(const token *a, const token *b)
{
	for (;;) {
		// The lists are equal when both reach the same eof entry, or when both are null, as with
		// the arglists of two object-like macros.
		if (a == b)
			return 0;
		if (!a || !b || a->pos.type != b->pos.type || !same_token_value(a, b))
			return 1;
		a = a->next;
		b = b->next;
	}
}

void dump_macro_definitions()
{
	// Names whose current symbol is missing or an #undef record are skipped.
	for (ident *id : macros) {
		symbol *sym = lookup_symbol(id, NS_MACRO | NS_UNDEF);
		if (sym && sym->ns == NS_MACRO)
			dump_macro(sym);
	}
}

namespace {

const ident *parameter_name(const token *arglist, unsigned n)
{
	// For a "..." parameter the name found is __VA_ARGS__.
	const token *p = arglist->next;
	for (unsigned i = 0; i < n; i++)
		p = p->next->next;
	return p->ident;
}

void dump_parameters(const token *arglist)
{
	putchar('(');
	// Prints with no spaces, giving "(x,...)" for "(x, ...)" and "(args...)" for a named variadic
	// list.
	for (const token *p = arglist->next; p != &eof_token_entry; p = p->next->next) {
		if (p != arglist->next)
			putchar(',');
		if (p->ident == &__VA_ARGS___ident) {
			fputs("...", stdout);
			continue;
		}
		fputs(show_ident(p->ident), stdout);
		// A named variadic parameter must read back as one.
		if (p->next->arg_counts & ARG_VARIADIC)
			fputs("...", stdout);
	}
	putchar(')');
}

} // namespace

void dump_macro(symbol *sym)
{
	printf("#define %s", show_ident(sym->ident));
	const token *arglist = sym->arglist;
	if (arglist)
		dump_parameters(arglist);
	// The walk stops at the untaint token that prepare_body appended, so it is never printed.
	for (const token *t = sym->expansion; t && token_type_of(t) != TOKEN_UNTAINT &&
	                                      t != &eof_token_entry; t = t->next) {
		// Each token's whitespace flag supplies its leading space; predefine sets the flag on its
		// body, so "#define X 1" reads back spaced.
		if (t->pos.whitespace)
			putchar(' ');
		switch (token_type_of(t)) {
		case TOKEN_MACRO_ARG:
		case TOKEN_PASTE_ARG:
			fputs(show_ident(parameter_name(arglist, t->argnum)), stdout);
			break;
		case TOKEN_STRINGIFY_ARG:
			printf("#%s", show_ident(parameter_name(arglist, t->argnum)));
			break;
		case TOKEN_PASTE:
			fputs("##", stdout);
			break;
		case TOKEN_VA_COMMA:
			// The comma prints plainly and the TOKEN_PASTE after it prints "##", so the GNU comma
			// form reads back as written.
			putchar(',');
			break;
		default: {
			std::string_view text = show_token_text(t);
			fwrite(text.data(), 1, text.size(), stdout);
			break;
		}
		}
	}
	putchar('\n');
}
