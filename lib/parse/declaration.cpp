// Declaration specifiers, declarators and type names: the pieces that every
// declaration, member, parameter, cast and sizeof shares. Each function
// takes the token where it starts and returns the first token it did not
// consume; what it builds goes into the decl_context or a slot.
#include "parse/parse.h"

namespace {

bool is_op(const token *tok, int op)
{
	return token_type_of(tok) == TOKEN_SPECIAL && tok->special == op;
}

// The keyword symbol of an identifier in the type namespace (specifiers,
// qualifiers, storage classes, attribute lists), or none.
symbol *typename_keyword(const token *tok)
{
	if (token_type_of(tok) != TOKEN_IDENT || !(tok->ident->flags & IDENT_KEYWORD))
		return nullptr;
	symbol *sym = lookup_symbol(tok->ident, NS_TYPENAME);
	return sym && sym->type == SYM_KEYWORD && sym->hooks ? sym : nullptr;
}

bool has_role(const symbol *keyword, uint32_t role)
{
	return keyword && (keyword->hooks->role_bits & role);
}

// Derived declarators and parameter lists nest by recursion; the depth is
// bounded here, and every level also counts as one level of parse nesting,
// so that expressions inside (array sizes, typeof) start deeper.
int declarator_depth;

struct nesting_guard {
	explicit nesting_guard(const token *tok)
	{
		declarator_depth++;
		parse_nesting++;
		reach_level(tok, parse_nesting + parse_chain, "declaration");
	}
	~nesting_guard()
	{
		declarator_depth--;
		parse_nesting--;
	}
	nesting_guard(const nesting_guard &) = delete;
	nesting_guard &operator=(const nesting_guard &) = delete;
};

bool too_deep()
{
	return declarator_depth > MAX_DECLARATOR_DEPTH ||
	       parse_nesting + 1 > MAX_EXPRESSION_DEPTH;
}

// Like the expression and statement parsers, the declarator parser ends
// the run at its nesting limit: no input may exhaust the stack.
[[noreturn]] void too_deeply_nested(token *tok)
{
	error_die(tok->pos, "declarator too deeply nested");
}

// ---------------------------------------------------------------------------
// Specifier words
// ---------------------------------------------------------------------------

// Integer and floating types by class (plain, signed, unsigned, floating)
// and size (-2 char ... 3 __int128).
symbol *const specifier_type_table[4][6] = {
	// char          short           int           long           long long       __int128
	{ &char_ctype,  &short_ctype,  &int_ctype,  &long_ctype,  &llong_ctype,  &int128_ctype },
	{ &schar_ctype, &sshort_ctype, &sint_ctype, &slong_ctype, &sllong_ctype, &sint128_ctype },
	{ &uchar_ctype, &ushort_ctype, &uint_ctype, &ulong_ctype, &ullong_ctype, &uint128_ctype },
	{ nullptr,      &float_ctype,  &double_ctype, &ldouble_ctype, nullptr,   nullptr },
};

constexpr int32_t SPEC_ARITH_GIVEN = SPEC_TYPE | SPEC_SIGNED | SPEC_UNSIGNED | SPEC_SHORT | SPEC_LONG;

// The word that names a conflict between specifiers, in this order.
struct specifier_word {
	int32_t bit;
	const char *word;
};
constexpr specifier_word conflict_words[] = {
	{ SPEC_CHAR, "char" },       { SPEC_DOUBLE, "double" }, { SPEC_FLOAT, "float" },
	{ SPEC_SIGNED, "signed" },   { SPEC_UNSIGNED, "unsigned" }, { SPEC_SHORT, "short" },
	{ SPEC_LONG, "long" },
};

void report_specifier_conflict(token *tok, int32_t conflict)
{
	if (conflict & (SPEC_TYPE | SPEC_NONARITH)) {
		corvel_error(tok->pos, "two or more data types in declaration specifiers");
		return;
	}
	const char *word = "long long";
	for (const specifier_word &row : conflict_words) {
		if (conflict & row.bit) {
			word = row.word;
			break;
		}
	}
	corvel_error(tok->pos, "impossible combination of type specifiers: %s %s", word,
	             show_ident(tok->ident));
}

// The names of the storage classes, for messages.
const char *storage_class_name(uint64_t cls)
{
	switch (cls) {
	case MOD_AUTO: return "auto";
	case MOD_REGISTER: return "register";
	case MOD_STATIC: return "static";
	case MOD_EXTERN: return "extern";
	case MOD_USERTYPE: return "typedef";
	default: return "";
	}
}

// What a typedef name or a typeof type name brings into the context.
void merge_named_type(position pos, decl_context *ctx, symbol *named)
{
	ctx->ctype.base_type = named->ctype.base_type;
	add_declared_modifiers(pos, &ctx->ctype.modifiers, named->ctype.modifiers);
	append_all(named->ctype.contexts, &ctx->ctype.contexts);
	if (named->ctype.alignment > ctx->ctype.alignment)
		ctx->ctype.alignment = named->ctype.alignment;
	if (named->ctype.address_space)
		ctx->ctype.address_space = named->ctype.address_space;
}

// The bitwise attribute makes the base type restricted: a twin of it that
// only mixes with itself.
void make_restricted(position pos, decl_context *ctx)
{
	ctx->ctype.modifiers &= ~MOD_BITWISE;
	symbol *base = ctx->ctype.base_type;
	if (!base)
		return;
	symbol *t = base;
	if (t->type == SYM_NODE && t->ctype.base_type)
		t = t->ctype.base_type;
	if (t->type == SYM_ENUM && t->ctype.base_type)
		t = t->ctype.base_type;
	if (t->type != SYM_BITFIELD && t->ctype.base_type != &int_type) {
		corvel_error(pos, "invalid modifier");
		return;
	}
	symbol *restricted = alloc_symbol(base->pos, SYM_RESTRICT);
	*restricted = *base;
	// The copy is a new type: it is bound nowhere and has no namesakes.
	restricted->type = SYM_RESTRICT;
	restricted->bound = 0;
	restricted->next_same_ident = nullptr;
	restricted->ns = 0;
	restricted->scope = nullptr;
	restricted->ctype.modifiers &= ~(MOD_SIGNED | MOD_UNSIGNED | MOD_EXPLICITLY_SIGNED);
	restricted->ctype.base_type = base;
	new_fouled_twin(restricted);
	ctx->ctype.base_type = restricted;
}

// ---------------------------------------------------------------------------
// Declarators
// ---------------------------------------------------------------------------

// Skips attribute lists without applying them, to see what follows.
token *skip_attribute_lists(token *tok)
{
	while (has_role(typename_keyword(tok), ROLE_ATTRIBUTE_LIST)) {
		tok = tok->next;
		if (!is_op(tok, '('))
			continue;
		int open = 0;
		do {
			if (is_op(tok, '('))
				open++;
			else if (is_op(tok, ')'))
				open--;
			tok = tok->next;
		} while (open > 0 && token_type_of(tok) != TOKEN_END_OF_INPUT);
	}
	return tok;
}

// Whether the `(` at tok opens a nested declarator rather than a
// parameter list; *after receives the token after the attributes that
// follow the parenthesis.
bool opens_nested_declarator(token *tok, token **after, const decl_context *ctx)
{
	token *next = skip_attribute_lists(tok->next);
	*after = next;
	if (is_op(next, ')') || is_op(next, SPECIAL_ELLIPSIS))
		return false;
	if (token_type_of(next) == TOKEN_IDENT && ctx->prefer_abstract && token_names_type(next))
		return false;
	return true;
}

// A derived type over the type at *slot: it takes the type and modifiers
// found there and becomes the new type of the slot.
symbol *derive_type(position pos, ctype *slot, int kind)
{
	symbol *derived = alloc_symbol(pos, kind);
	derived->ctype.base_type = slot->base_type;
	derived->ctype.modifiers = slot->modifiers;
	slot->base_type = derived;
	slot->modifiers = 0;
	return derived;
}

// pointer = ("*" (qualifier | attribute-list)*)*
token *parse_pointers(token *tok, decl_context *ctx)
{
	while (is_op(tok, '*')) {
		symbol *ptr = alloc_symbol(tok->pos, SYM_POINTER);
		ptr->ctype.base_type = ctx->ctype.base_type;
		ptr->ctype.modifiers = ctx->ctype.modifiers;
		ptr->ctype.contexts = ctx->ctype.contexts;
		ptr->ctype.address_space = ctx->ctype.address_space;
		ctx->ctype.base_type = ptr;
		ctx->ctype.modifiers = 0;
		ctx->ctype.contexts = context_list{};
		ctx->ctype.address_space = nullptr;
		// _Alignas and the aligned attribute before the `*` ask for the
		// alignment of the declared object, not of what it points to; the
		// alignment of a typedef's type stays behind with that type.
		ctx->ctype.alignment = ctx->object_alignment;
		tok = tok->next;
		for (symbol *kw = typename_keyword(tok);
		     has_role(kw, ROLE_QUALIFIER | ROLE_ATTRIBUTE_LIST); kw = typename_keyword(tok)) {
			token *next = tok->next;
			tok = kw->hooks->declarator_handler ? kw->hooks->declarator_handler(next, kw, ctx) : next;
		}
		ptr->end_position = tok->pos;
	}
	return tok;
}

// identifier-list = identifier ("," identifier)*
token *parse_identifier_list(token *tok, symbol *fn, const decl_context *ctx)
{
	if (ctx->prefer_abstract)
		warning(tok->pos, "identifier list not in definition");
	while (token_type_of(tok) == TOKEN_IDENT) {
		symbol *param = alloc_symbol(tok->pos, SYM_NODE);
		param->ident = tok->ident;
		param->ctype.base_type = &incomplete_ctype;
		tok = tok->next;
		param->end_position = tok->pos;
		add_ptr_list(&fn->arguments, param);
		if (!is_op(tok, ',') || token_type_of(tok->next) != TOKEN_IDENT || token_names_type(tok->next))
			break;
		tok = tok->next;
	}
	return tok;
}

} // namespace

// A parameter's name is visible to the declarators of the parameters after
// it, as in int f(int n, int a[n]), and nowhere else until a function body
// binds the parameters for good. It is put at the front of its identifier's
// chain without entering any scope, and taken out again at the end of the
// list (symbols bound meanwhile, such as a struct tag, may sit in front).
void show_parameter_name(symbol *param)
{
	ident *id = param->ident;
	param->ns = NS_ORDINARY;
	param->next_same_ident = id->symbols;
	id->symbols = param;
}

void hide_parameter_names(symbol_list params)
{
	for (symbol *param : reverse(params)) {
		if (!param->ident || param->bound)
			continue;
		for (symbol **link = &param->ident->symbols; *link; link = &(*link)->next_same_ident) {
			if (*link == param) {
				*link = param->next_same_ident;
				if (link != &param->ident->symbols)
					forget_declaration_runs();
				break;
			}
		}
		param->next_same_ident = nullptr;
		param->ns = 0;
	}
}

namespace {

token *parse_prototype_parameters(token *tok, symbol *fn)
{
	bool first = true;
	for (;;) {
		if (is_op(tok, SPECIAL_ELLIPSIS)) {
			fn->flags |= SYMBOL_VARIADIC;
			return tok->next;
		}
		symbol *param = alloc_symbol(tok->pos, SYM_NODE);
		tok = parse_parameter_declaration(tok, param);
		if (param->ctype.base_type == &void_ctype) {
			// A lone unnamed void says "no parameters".
			if (first && !param->ident)
				return tok;
			warning(param->pos, "void parameter");
		}
		add_ptr_list(&fn->arguments, param);
		if (param->ident && !(param->ident->flags & IDENT_RESERVED))
			show_parameter_name(param);
		first = false;
		if (!is_op(tok, ','))
			return tok;
		tok = tok->next;
	}
}

// parameter-type-list = parameter-declaration ("," parameter-declaration)* ("," "...")?
token *parse_prototype(token *tok, symbol *fn)
{
	tok = parse_prototype_parameters(tok, fn);
	hide_parameter_names(fn->arguments);
	return tok;
}

// The parameter list of a function declarator, after its `(`.
token *parse_parameter_list(token *tok, symbol *fn, const decl_context *ctx, bool after_nested)
{
	if (is_op(tok, SPECIAL_ELLIPSIS)) {
		warning(tok->pos, "variadic functions must have one named argument");
		return parse_prototype(tok, fn);
	}
	if (is_op(tok, ')')) {
		token *after = tok->next;
		if (ctx->ident_slot && !after_nested && Wstrict_prototypes && !is_op(after, ';') &&
		    !is_op(after, ','))
			warning(tok->pos, "non-ANSI function declaration of function '%s'",
			        show_ident(*ctx->ident_slot));
		fn->flags |= SYMBOL_NO_PROTOTYPE;
		return tok;
	}
	if (token_names_type(tok))
		return parse_prototype(tok, fn);
	if (token_type_of(tok) == TOKEN_IDENT) {
		fn->flags |= SYMBOL_NO_PROTOTYPE;
		return parse_identifier_list(tok, fn, ctx);
	}
	return tok;
}

// array-declarator = "[" ("static" | qualifier)* ("*" | assignment-expression)? "]"
token *parse_array_brackets(token *tok, symbol *array)
{
	bool has_static = false;
	for (symbol *kw = typename_keyword(tok); has_role(kw, ROLE_ARRAY_STATIC | ROLE_QUALIFIER);
	     kw = typename_keyword(tok)) {
		if (kw->hooks->role_bits & ROLE_ARRAY_STATIC) {
			if (has_static)
				corvel_error(tok->pos, "duplicate array static declarator");
			has_static = true;
		}
		tok = tok->next;
	}
	if (is_op(tok, '*') && is_op(tok->next, ']'))
		return tok->next;
	return assignment_expression(tok, &array->array_size);
}

// The suffixes of a declarator: one parameter list or a run of brackets,
// applied to the type at *slot.
token *parse_declarator_suffixes(token *tok, decl_context *ctx, ctype *slot, bool after_nested)
{
	if (is_op(tok, '(')) {
		symbol *fn = derive_type(tok->pos, slot, SYM_FUNCTION);
		// Function attributes belong to the function, not to its result.
		slot->modifiers = ctx->function_modifiers;
		if (too_deep())
			too_deeply_nested(tok);
		nesting_guard guard(tok);
		tok = parse_parameter_list(tok->next, fn, ctx, after_nested);
		tok = expect_token_op(tok, ')', "in function declarator");
		fn->end_position = tok->pos;
		return tok;
	}
	while (is_op(tok, '[')) {
		symbol *array = derive_type(tok->pos, slot, SYM_ARRAY);
		tok = parse_array_brackets(tok->next, array);
		tok = expect_token_op(tok, ']', "in abstract_array_declarator");
		array->end_position = tok->pos;
		slot = &array->ctype;
	}
	return tok;
}

} // namespace

// ---------------------------------------------------------------------------
// Shared helpers
// ---------------------------------------------------------------------------

void add_declared_modifiers(position pos, uint64_t *target, uint64_t mods)
{
	uint64_t twice = *target & mods & ~(MOD_GNU_INLINE | MOD_UNUSED);
	if (twice)
		warning(pos, "duplicate %s", modifier_name(twice));
	*target |= mods;
}

void apply_context_mode(position pos, decl_context *ctx)
{
	symbol_hooks *mode = ctx->mode_hooks;
	if (!mode || !ctx->ctype.base_type)
		return;
	symbol *type = mode->to_mode ? mode->to_mode(ctx->ctype.base_type) : nullptr;
	if (type)
		ctx->ctype.base_type = type;
	else
		corvel_error(pos, "don't know how to apply mode to %s", show_typename(ctx->ctype.base_type));
}

bool token_names_type(token *tok)
{
	if (token_type_of(tok) != TOKEN_IDENT)
		return false;
	symbol *sym = lookup_symbol(tok->ident, NS_ORDINARY | NS_TYPENAME);
	return sym && (sym->ns & NS_TYPENAME);
}

token *parse_attribute_lists(token *tok, decl_context *ctx)
{
	for (symbol *kw = typename_keyword(tok); has_role(kw, ROLE_ATTRIBUTE_LIST);
	     kw = typename_keyword(tok)) {
		if (kw->hooks->declarator_handler)
			tok = kw->hooks->declarator_handler(tok->next, kw, ctx);
		else
			tok = skip_attribute_lists(tok);
	}
	return tok;
}

// ---------------------------------------------------------------------------
// Declaration specifiers
// ---------------------------------------------------------------------------

// The arithmetic type the specifiers seen so far spell, or null when they
// spell none yet or an impossible combination.
symbol *specified_arith_type(int32_t seen, int cls, int size)
{
	if (!(seen & SPEC_ARITH_GIVEN) || cls < 0 || cls > 3 || size < -2 || size > 3)
		return nullptr;
	return specifier_type_table[cls][size + 2];
}

// The C library declares _Float32 and its kin as typedefs of the types they
// name whenever it believes the compiler lacks them, which it does for the
// gcc version this checker announces ("typedef float _Float32;").  C accepts
// a typedef repeated with the same type, so a typedef that gives such a
// keyword a floating type of its own width changes nothing and is accepted.
bool is_repeated_float_typedef(token *tok, const symbol *keyword, const decl_context *ctx,
                               symbol *current)
{
	const symbol *named = keyword->ctype.base_type;
	if (!(keyword->hooks->role_bits & ROLE_EXACT_TYPE) || ctx->storage_class != MOD_USERTYPE)
		return false;
	if (!named || named->ctype.base_type != &fp_type || !current ||
	    current->ctype.base_type != &fp_type || current->bit_size != named->bit_size)
		return false;
	return is_op(tok->next, ';');
}

// declaration-specifiers = (storage-class | type-specifier | type-qualifier
//                           | function-specifier | alignment-specifier
//                           | attribute-list | typedef-name)*
token *parse_specifier_sequence(token *tok, decl_context *ctx)
{
	int32_t seen = 0;
	int cls = 0, size = 0;
	while (token_type_of(tok) == TOKEN_IDENT) {
		symbol *sym = lookup_symbol(tok->ident, NS_ORDINARY | NS_TYPENAME);
		if (!sym || !(sym->ns & NS_TYPENAME))
			break;
		token *next = tok->next;
		if (sym->type != SYM_KEYWORD) {
			// A typedef name; after a basic type it is the declared name.
			if (seen & SPEC_ARITH_GIVEN)
				break;
			merge_named_type(next->pos, ctx, sym);
			seen |= SPEC_TYPE | SPEC_NONARITH;
			tok = next;
			continue;
		}
		const symbol_hooks *hooks = sym->hooks;
		if (hooks->role_bits & ROLE_SPECIFIER) {
			if (int32_t conflict = hooks->spec_test & seen) {
				symbol *current = (seen & SPEC_NONARITH) ? ctx->ctype.base_type
				                                         : specified_arith_type(seen, cls, size);
				if (is_repeated_float_typedef(tok, sym, ctx, current)) {
					tok = next;
					break;
				}
				report_specifier_conflict(tok, conflict);
				break;
			}
			if (hooks->spec_set & SPEC_LONG) {
				if (seen & SPEC_LONG) {
					if (cls == SPEC_CLASS_FLOAT) {
						corvel_error(tok->pos, "impossible combination of type specifiers: %s %s",
						             "long long", "double");
						break;
					}
					size++;
					seen |= SPEC_LONGLONG;
				} else {
					size = 1;
				}
			} else if (hooks->spec_set & (SPEC_SHORT | SPEC_FLOAT)) {
				size = -1;
			} else if (hooks->spec_set & SPEC_CHAR) {
				size = -2;
			} else if (hooks->spec_set & SPEC_INT128) {
				size = 3;
			}
			seen |= hooks->spec_set;
			cls += hooks->spec_class;
		}
		tok = next;
		if (hooks->declarator_handler) {
			uint64_t alignment = ctx->ctype.alignment;
			tok = hooks->declarator_handler(next, sym, ctx);
			if (ctx->ctype.alignment != alignment && hooks->declarator_handler != handle_typeof_keyword)
				ctx->object_alignment = ctx->ctype.alignment;
		}
		if (hooks->role_bits & ROLE_EXACT_TYPE) {
			ctx->ctype.base_type = sym->ctype.base_type;
			ctx->ctype.modifiers |= sym->ctype.modifiers;
		}
	}
	if (!(seen & SPEC_NONARITH)) {
		symbol *type = &incomplete_ctype;
		if (seen & SPEC_ARITH_GIVEN) {
			type = specified_arith_type(seen, cls, size);
			if (!type)
				type = &bad_ctype;
		}
		ctx->ctype.base_type = type;
	}
	if (ctx->ctype.modifiers & MOD_BITWISE)
		make_restricted(tok->pos, ctx);
	return tok;
}

// ---------------------------------------------------------------------------
// Keyword handlers (diagnostics at the token after the keyword)
// ---------------------------------------------------------------------------

token *handle_storage_class_keyword(token *next, symbol *keyword, decl_context *ctx)
{
	uint64_t cls = keyword->ctype.modifiers;
	if ((ctx->ctype.modifiers & MOD_TLS) && !(cls & (MOD_STATIC | MOD_EXTERN)))
		corvel_error(next->pos, "__thread cannot be used with '%s'", storage_class_name(cls));
	else if (!ctx->storage_class)
		ctx->storage_class = cls;
	else if (ctx->storage_class == cls)
		corvel_error(next->pos, "duplicate %s", storage_class_name(cls));
	else
		corvel_error(next->pos, "multiple storage classes");
	return next;
}

token *handle_thread_local_keyword(token *next, symbol *keyword, decl_context *ctx)
{
	if (ctx->storage_class && !(ctx->storage_class & (MOD_STATIC | MOD_EXTERN)))
		corvel_error(next->pos, "__thread cannot be used with '%s'",
		             storage_class_name(ctx->storage_class));
	if (ctx->ctype.modifiers & MOD_TLS)
		warning(next->pos, "duplicate %s", show_ident(keyword->ident));
	ctx->ctype.modifiers |= MOD_TLS;
	return next;
}

token *handle_modifier_keyword(token *next, symbol *keyword, decl_context *ctx)
{
	add_declared_modifiers(next->pos, &ctx->ctype.modifiers, keyword->ctype.modifiers);
	return next;
}

void handle_asm_modifier_keyword(token *keyword, uint64_t *asm_modifiers, uint64_t keyword_modifiers)
{
	if (*asm_modifiers & keyword_modifiers)
		warning(keyword->pos, "duplicated asm modifier");
	*asm_modifiers |= keyword_modifiers;
}

// typeof-specifier = "typeof" "(" (type-name | expression) ")"
token *handle_typeof_keyword(token *next, symbol *, decl_context *ctx)
{
	if (!is_op(next, '(')) {
		corvel_error(next->pos, "expected '(' after typeof");
		// The specifier counts as a type already: without one of its own,
		// whatever is declared or cast with it would have no type at all.
		ctx->ctype.base_type = &bad_ctype;
		return next;
	}
	token *tok = next->next;
	if (token_names_type(tok)) {
		symbol *type = nullptr;
		tok = parse_type_name(tok, &type, nullptr);
		merge_named_type(next->pos, ctx, type);
	} else {
		expression *expr = nullptr;
		tok = parse_expression(tok, &expr);
		if (!expr) {
			corvel_error(tok->pos, "expected expression after the '(' token");
			ctx->ctype.base_type = &bad_ctype;
		} else {
			symbol *typeof_sym = alloc_symbol(next->pos, SYM_TYPEOF);
			typeof_sym->initializer = expr;
			typeof_sym->end_position = tok->pos;
			ctx->ctype.base_type = typeof_sym;
		}
	}
	return expect_token_op(tok, ')', "after typeof");
}

token *handle_auto_type_keyword(token *next, symbol *, decl_context *ctx)
{
	ctx->auto_type = 1;
	ctx->ctype.base_type = &auto_type_ctype;
	return next;
}

// alignment-specifier = "_Alignas" "(" (type-name | constant-expression) ")"
token *handle_alignas_keyword(token *next, symbol *, decl_context *ctx)
{
	if (!is_op(next, '(')) {
		corvel_error(next->pos, "expected '(' after _Alignas");
		return next;
	}
	long long alignment;
	token *tok;
	if (token_names_type(next->next)) {
		symbol *type = nullptr;
		tok = parse_type_name(next->next, &type, nullptr);
		examine_type_size(type);
		alignment = (long long)type->ctype.alignment;
		tok = expect_token_op(tok, ')', "after _Alignas(...");
	} else {
		expression *expr = nullptr;
		tok = paren_expression(next, &expr, "after _Alignas");
		if (!expr)
			return tok;
		alignment = ast_hooks.expression_value(expr);
	}
	if (alignment < 0)
		warning(next->pos, "non-positive alignment");
	else if (alignment & (alignment - 1))
		warning(next->pos, "non-power-of-2 alignment");
	else if ((uint64_t)alignment > ctx->ctype.alignment)
		ctx->ctype.alignment = (uint64_t)alignment;
	return tok;
}

// ---------------------------------------------------------------------------
// Declarators and type names
// ---------------------------------------------------------------------------

// declarator = pointer? direct-declarator
// direct-declarator = (identifier | "(" attribute-list* declarator ")")?
//                     ("(" parameter-list ")" | ("[" array-size "]")*)
token *parse_declarator_chain(token *tok, decl_context *ctx)
{
	tok = parse_pointers(tok, ctx);
	ctype *slot = &ctx->ctype;
	bool after_nested = false;
	token *inner;
	if (ctx->ident_slot && token_type_of(tok) == TOKEN_IDENT) {
		*ctx->ident_slot = tok->ident;
		tok = tok->next;
	} else if (is_op(tok, '(') && opens_nested_declarator(tok, &inner, ctx)) {
		if (too_deep())
			too_deeply_nested(tok);
		nesting_guard guard(tok);
		symbol *outer_base = ctx->ctype.base_type;
		if (inner != tok->next)
			inner = parse_attribute_lists(tok->next, ctx);
		tok = parse_declarator_chain(inner, ctx);
		tok = expect_token_op(tok, ')', "in nested declarator");
		// The suffixes bind tighter than the nested pointers: they go at
		// the innermost end of the chain the nested declarator built.
		while (slot->base_type != outer_base)
			slot = &slot->base_type->ctype;
		after_nested = true;
	}
	return parse_declarator_suffixes(tok, ctx, slot, after_nested);
}

// type-name = specifier-qualifier-list abstract-declarator?
token *parse_type_name(token *tok, symbol **slot, int *forced)
{
	decl_context ctx{};
	ctx.prefer_abstract = 1;
	symbol *sym = alloc_symbol(tok->pos, SYM_NODE);
	// Type names nest through typeof and _Alignas as well.
	if (too_deep())
		too_deeply_nested(tok);
	nesting_guard guard(tok);
	tok = parse_specifier_sequence(tok, &ctx);
	tok = parse_declarator_chain(tok, &ctx);
	apply_context_mode(tok->pos, &ctx);
	sym->ctype = ctx.ctype;
	sym->end_position = tok->pos;
	// Only an initializer gives __auto_type its type, and a type name
	// has none.
	if (ctx.auto_type) {
		corvel_error(sym->pos, "__auto_type in type name");
		sym->ctype.base_type = &bad_ctype;
	}
	*slot = sym;
	// Inlining must not copy a body whose type names hold such sizes.
	if (current_function && has_computed_size(sym))
		current_function->flags |= SYMBOL_SIZED_TYPE_NAME;
	if (forced)
		*forced = ctx.is_forced;
	if (ctx.storage_class)
		warning(sym->pos, "storage class in typename (%s%s)", modifier_string(ctx.storage_class),
		        show_typename(sym));
	return tok;
}

// parameter-declaration = declaration-specifiers (declarator | abstract-declarator)? attribute-list*
token *parse_parameter_declaration(token *tok, symbol *param)
{
	decl_context ctx{};
	ctx.prefer_abstract = 1;
	ctx.ident_slot = &param->ident;
	tok = parse_specifier_sequence(tok, &ctx);
	uint64_t symbol_mods = ctx.ctype.modifiers & MOD_SYMBOL_BITS;
	ctx.ctype.modifiers &= ~MOD_SYMBOL_BITS;
	tok = parse_declarator_chain(tok, &ctx);
	tok = parse_attribute_lists(tok, &ctx);
	apply_context_mode(tok->pos, &ctx);
	param->ctype = ctx.ctype;
	param->ctype.modifiers |= symbol_mods | ctx.storage_class;
	if (ctx.auto_type) {
		corvel_error(param->pos, "__auto_type on parameter");
		param->ctype.base_type = &bad_ctype;
	}
	if (ctx.is_forced)
		param->flags |= SYMBOL_FORCED_ARG;
	param->end_position = tok->pos;
	return tok;
}
