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

symbol *lookup_symbol(ident *id, unsigned ns_mask)
{
	ns_mask &= 0x1ff;
	for (symbol *sym = id->symbols; sym; sym = sym->next_same_ident) {
		if (sym->ns & ns_mask) {
			sym->used = 1;
			return sym;
		}
	}
	return nullptr;
}

static bool is_function(const symbol *sym)
{
	if (sym->type == SYM_NODE)
		sym = sym->ctype.base_type;
	return sym && sym->type == SYM_FUNCTION;
}

// The first ordinary symbol older than `sym` in its identifier's chain that
// belongs to the current file.
static symbol *older_file_declaration(symbol *sym)
{
	for (symbol *older = sym->next_same_ident; older; older = older->next_same_ident) {
		if ((older->ns & NS_ORDINARY) && older->scope == file_scope)
			return older;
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

void link_earlier_declaration(symbol *sym)
{
	bool warned = false;
	for (symbol *older = sym->next_same_ident; older; older = older->next_same_ident) {
		if (older->ns != sym->ns)
			continue;
		if (older->scope == sym->scope) {
			sym->earlier_decl = older;
			sym->ctype.modifiers |= older->ctype.modifiers & (MOD_PURE | MOD_NORETURN);
			return;
		}
		uint64_t old_mods = older->ctype.modifiers;
		if ((sym->ctype.modifiers & MOD_EXTERN) && (old_mods & MOD_TOPLEVEL) && !(old_mods & MOD_STATIC)) {
			sym->earlier_decl = older;
			return;
		}
		if (Wshadow == 1 && !warned && !is_function(older)) {
			warning(sym->pos, "symbol '%s' shadows an earlier one", show_ident(sym->ident));
			info(older->pos, "originally declared here");
			warned = true;
		}
	}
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
	for (symbol *sym = id->symbols; sym; sym = sym->next_same_ident) {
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
