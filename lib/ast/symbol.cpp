// Symbols: allocation, binding to identifiers in scopes, lookup by
// namespace, and linking a redeclaration to its earlier declaration.
#include <iterator>

#include "ast/ast.h"

symbol_list translation_unit_used_list;
symbol_list translation_unit_inline_list;
DEFINE_IDENT(bad_address_space, "bad AS", 0);

static const char *const symbol_kind_names[] = {
	"uninitialized", "preprocessor", "basetype", "node",   "pointer", "function",
	"array",         "struct",       "union",    "enum",   "typeof",  "bitfield",
	"label",         "restrict",     "fouled",   "keyword", "bad",
};
static_assert(std::size(symbol_kind_names) == SYM_BAD + 1);

const char *symbol_kind_name(unsigned kind)
{
	return kind < std::size(symbol_kind_names) ? symbol_kind_names[kind] : nullptr;
}

symbol *alloc_symbol(position pos, int kind)
{
	symbol *sym = __alloc_symbol(0);
	sym->type = symbol_kind(kind);
	sym->pos = pos;
	return sym;
}

context *new_context_record()
{
	return __alloc_context(0);
}

static bool is_function(const symbol *sym)
{
	if (sym->type == SYM_NODE)
		sym = sym->ctype.base_type;
	return sym && sym->type == SYM_FUNCTION;
}

// Runs. Declarations walk the older symbols of their identifier's chain:
// binding at file level looks for the first one of the file's scope,
// linking for the one a declaration redeclares, and lookups pass over the
// symbols of other namespaces. A name declared N times would make each of
// these walks cost N. So the ordinary symbols that follow each other in a
// chain (symbols of other namespaces between them do not count) and share
// their scope and linkage form a run. A walk that passes over one symbol of
// a run for its scope or its linkage passes over the rest of it too and
// goes on at run_end, the symbol right after the run's last; run_functions
// tells a walk that looks for a symbol that is not a function whether one
// is left in the run. A walk for another namespace goes on at run_gap: the
// first symbol below that is not of the run, one of another namespace or
// run_end.
//
// Runs stay valid while symbols are only bound on top of their chains. A
// symbol taken out of the middle of a chain, and an ordinary symbol that
// changes its scope, end the epoch; every run is found again the next time
// a walk meets it.
//
// A symbol joins the runs when it is bound; its run is found when a walk
// first meets it. Until then its stamp is 0, which no epoch equals.
static uint32_t run_epoch = 1;

void forget_declaration_runs()
{
	if (++run_epoch == 0)
		run_epoch = 1;
}

static bool same_run(const symbol *a, const symbol *b)
{
	constexpr uint64_t LINKAGE = MOD_STATIC | MOD_TOPLEVEL;
	return b->in_runs && a->scope == b->scope && !((a->ctype.modifiers ^ b->ctype.modifiers) & LINKAGE);
}

static symbol *next_ordinary(const symbol *sym)
{
	symbol *next = sym->next_same_ident;
	while (next && !(next->ns & NS_ORDINARY))
		next = next->next_same_ident;
	return next;
}

// What lies below members of a run whose run is being found.
struct run_below {
	symbol *end;          // where the run ends
	symbol *after_last;   // the symbol right after the last of them
	bool functions;       // the members below them are all functions
};

// Tells `count` members from `first` on what lies below them: where their
// run ends, whether only functions follow (none after the member numbered
// `last_object` from 1, if any), and, a stretch of members with nothing
// between at a time, where their stretch ends.
static void record_run(symbol *first, size_t count, size_t last_object, const run_below &below)
{
	symbol *member = first;
	for (size_t number = 1; number <= count;) {
		symbol *stretch = member;
		size_t length = 1;
		while (number + length <= count && member->next_same_ident == next_ordinary(member)) {
			member = member->next_same_ident;
			length++;
		}
		symbol *gap = number + length > count ? below.after_last : member->next_same_ident;
		for (size_t i = 0; i < length; i++, number++, stretch = next_ordinary(stretch)) {
			stretch->run_end = below.end;
			stretch->run_gap = gap;
			stretch->run_functions = number > last_object && below.functions;
			stretch->run_stamp = run_epoch;
		}
		member = next_ordinary(member);
	}
}

// The end of the run that `first` belongs to, found again when the epoch
// has changed since it was known: the members down to the last one, or to
// one whose run is known.
static symbol *run_end_of(symbol *first)
{
	if (first->run_stamp == run_epoch)
		return first->run_end;
	size_t count = 1, last_object = 0;
	symbol *last = first;
	for (;;) {
		if (!is_function(last))
			last_object = count;
		symbol *next = next_ordinary(last);
		if (!next || !same_run(first, next)) {
			record_run(first, count, last_object, { last->next_same_ident, last->next_same_ident, true });
			break;
		}
		if (next->run_stamp == run_epoch) {
			symbol *after = last->next_same_ident == next ? next->run_gap : last->next_same_ident;
			record_run(first, count, last_object, { next->run_end, after, bool(next->run_functions) });
			break;
		}
		last = next;
		count++;
	}
	return first->run_end;
}

// An ordinary symbol just bound on top of its chain joins the runs. An
// __auto_type symbol stays out: whether it is a function is known only once
// its initializer has been checked.
static void join_runs(symbol *sym)
{
	if (sym->ctype.base_type != &auto_type_ctype)
		sym->in_runs = 1;
}

// Where a walk over the older ordinary symbols goes on after `older`, when
// the rest of its run answers as it did.
static symbol *after_run(symbol *older)
{
	return older->in_runs ? run_end_of(older) : older->next_same_ident;
}

symbol *skip_ordinary_run(symbol *sym)
{
	if (!sym->in_runs)
		return sym->next_same_ident;
	run_end_of(sym);
	return sym->run_gap;
}

symbol *lookup_past_run(symbol *sym, unsigned ns_mask)
{
	while ((sym = skip_ordinary_run(sym))) {
		if (sym->ns & ns_mask) {
			sym->used = 1;
			return sym;
		}
	}
	return nullptr;
}

// The first ordinary symbol older than `sym` in its identifier's chain that
// belongs to the current file.
static symbol *older_file_declaration(symbol *sym)
{
	for (symbol *older = sym->next_same_ident; older;) {
		if (!(older->ns & NS_ORDINARY)) {
			older = older->next_same_ident;
			continue;
		}
		if (older->scope == file_scope)
			return older;
		older = after_run(older);
	}
	return nullptr;
}

// Linkage of a file-level ordinary identifier decides its scope: internal
// linkage stays with the file, external linkage outlives it.
static scope *file_level_scope(symbol *sym)
{
	uint64_t &mods = sym->ctype.modifiers;
	if (!(mods & MOD_STATIC)) {
		// A later declaration without storage class keeps the internal linkage
		// of an earlier one, and so does an extern declaration: C gives
		// `static int x; extern int x;` one object with internal linkage.
		symbol *older = older_file_declaration(sym);
		if (older)
			mods |= older->ctype.modifiers & MOD_STATIC;
	}
	bool extern_inline = (mods & MOD_EXTERN) && (mods & MOD_INLINE) && sym->ctype.base_type &&
	                     sym->ctype.base_type->type == SYM_FUNCTION;
	if ((mods & MOD_STATIC) || extern_inline) {
		mods |= MOD_TOPLEVEL;
		return file_scope;
	}
	mods |= MOD_TOPLEVEL | MOD_ADDRESSABLE;
	return global_scope;
}

void attach_symbol_to_ident(symbol *sym, ident *id, unsigned ns, scope *s)
{
	if (sym->bound) {
		corvel_error(sym->pos, "internal error: symbol type already bound");
		return;
	}
	if ((ns & (NS_TYPENAME | NS_TAG | NS_LABEL | NS_ORDINARY)) && (id->flags & IDENT_RESERVED)) {
		corvel_error(sym->pos, "Trying to use reserved word '%s' as identifier", show_ident(id));
		return;
	}
	sym->ns = ns;
	sym->next_same_ident = id->symbols;
	id->symbols = sym;
	if (sym->ident && sym->ident != id)
		warning(sym->pos, "Symbol '%s' already bound", show_ident(sym->ident));
	sym->ident = id;
	sym->bound = 1;

	if (ns == NS_ORDINARY && (s == file_scope || s == global_scope))
		s = file_level_scope(sym);
	add_symbol_to_scope(sym, s);
	if (ns == NS_ORDINARY)
		join_runs(sym);
}

void bind_symbol(symbol *sym, ident *id, unsigned ns)
{
	scope *s = block_scope;
	if (ns == NS_LABEL)
		s = function_scope;
	else if (ns == NS_MACRO)
		s = file_scope;
	attach_symbol_to_ident(sym, id, ns, s);
}

symbol no_declaration;

// The nearest declaration before `decl` that has an initializer. A
// declaration is linked once its initializer has been read, so what a
// linked one knows stays true.
symbol *older_initialized_declaration(symbol *decl)
{
	for (symbol *older = decl->earlier_decl; older; older = older->earlier_decl) {
		if (older->initializer)
			return older;
		if (symbol *known = older->older_initialized)
			return known == &no_declaration ? nullptr : known;
	}
	return nullptr;
}

// What a declaration being linked keeps of the search above: the earlier
// declaration's own answer, or nothing when that one is not linked yet (its
// initializer may still be being read).
static symbol *known_older_initialized(const symbol *decl)
{
	symbol *older = decl->earlier_decl;
	if (!older)
		return &no_declaration;
	return older->initializer ? older : older->older_initialized;
}

// A declaration takes the function attributes of the one it redeclares,
// so that they reach every later declaration of the entity, whichever
// scopes lie between: an extern inline definition sits in the file's
// scope between the global declarations before and after it.
static void link_to(symbol *sym, symbol *older)
{
	sym->earlier_decl = older;
	sym->ctype.modifiers |= older->ctype.modifiers & (MOD_PURE | MOD_NORETURN);
}

// The walk over the older symbols, for a declaration that does not simply
// follow one of the same scope.
[[gnu::noinline]] static void find_earlier_declaration(symbol *sym)
{
	bool warned = false;
	for (symbol *older = sym->next_same_ident; older;) {
		if (older->ns != sym->ns) {
			older = skip_ordinary_run(older);
			continue;
		}
		if (older->scope == sym->scope)
			return link_to(sym, older);
		uint64_t old_mods = older->ctype.modifiers;
		if ((sym->ctype.modifiers & MOD_EXTERN) && (old_mods & MOD_TOPLEVEL) && !(old_mods & MOD_STATIC))
			return link_to(sym, older);
		if (Wshadow == 1 && !warned) {
			if (!is_function(older)) {
				warning(sym->pos, "symbol '%s' shadows an earlier one", show_ident(sym->ident));
				info(older->pos, "originally declared here");
				warned = true;
			} else if (older->in_runs && (run_end_of(older), !older->run_functions)) {
				// What is not a function in this run warns.
				older = older->next_same_ident;
				continue;
			}
		}
		// The rest of the run is linked as this symbol was, and warns no more.
		older = after_run(older);
	}
}

void link_earlier_declaration(symbol *sym)
{
	symbol *older = sym->next_same_ident;
	if (older && older->ns == sym->ns && older->scope == sym->scope)
		link_to(sym, older);
	else if (older)
		find_earlier_declaration(sym);
	sym->older_initialized = known_older_initialized(sym);
}

void merge_node_qualifiers(symbol *sym, symbol *base)
{
	do {
		if (ident *as = base->ctype.address_space) {
			if (!sym->ctype.address_space) {
				sym->ctype.address_space = as;
			} else if (sym->ctype.address_space != as) {
				corvel_error(sym->pos, "multiple address spaces given");
				sym->ctype.address_space = &bad_address_space;
			}
		}
		sym->ctype.modifiers |= base->ctype.modifiers & ~MOD_NON_INHERITED;
		append_all(base->ctype.contexts, &sym->ctype.contexts);
		base = sym->ctype.base_type = base->ctype.base_type;
	} while (base && base->type == SYM_NODE);
}

symbol *note_inline_use(symbol *sym)
{
	if ((sym->ctype.modifiers & MOD_INLINE) && !(sym->flags & SYMBOL_QUEUED_INLINE)) {
		add_ptr_list(&translation_unit_used_list, sym);
		sym->flags |= SYMBOL_QUEUED_INLINE;
	}
	return sym;
}

symbol *create_symbol(int stream, const char *name, int kind, unsigned ns)
{
	ident *id = built_in_ident(name);
	for (symbol *sym = id->symbols; sym; sym = skip_ordinary_run(sym)) {
		if (!(sym->ns & ns))
			continue;
		sym->used = 1;
		if (sym->type == kind)
			return sym;
		die("symbol %s created with different types: %d old %d", name, kind, int(sym->type));
	}
	token *tok = token_for_ident(stream, id);
	symbol *sym = alloc_symbol(tok->pos, kind);
	bind_symbol(sym, id, ns);
	return sym;
}

ast_hook_table ast_hooks;

// Start-up of the symbol machinery: stream 0, the static identifiers, and
// the parser's keywords on top of these.
void init_symbols()
{
	int stream = init_stream(nullptr, "builtin", -1, nullptr);
	for (int i = 0; i < STATIC_IDENT_COUNT; i++)
		insert_static_ident(static_idents[i]);
	ast_hooks.register_keywords(stream);
}
