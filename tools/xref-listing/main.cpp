// xref-listing: prints every definition and use of a symbol or member that
// the cross-reference walker reports, one line each: position, enclosing
// function, access mode, kind, name and type. A header names the file
// whenever the reported position's file changes.
#include <cstdio>

#include "dissect.h"

// The stream of the last line printed; -1 before the first.
static int last_stream = -1;
static char mode_text[4];

// "def" for a definition, else the address, value and pointer letters.
static const char *show_mode(unsigned mode)
{
	if (mode == unsigned(-1))
		return "def";
	static const char letters[] = "-rwm";
	mode_text[0] = letters[mode & 3];
	mode_text[1] = letters[(mode >> 2) & 3];
	mode_text[2] = letters[(mode >> 10) & 3];
	mode_text[3] = 0;
	return mode_text;
}

static void print_report_prefix(position *pos, unsigned mode)
{
	if (int(pos->stream) != last_stream) {
		last_stream = int(pos->stream);
		printf("\nFILE: %s\n\n", stream_name(last_stream));
	}
	const ident *context = dissect_ctx ? dissect_ctx->ident : nullptr;
	printf("%4d:%-3d %-16.*s %s ", int(pos->line), int(pos->column),
	       context ? int(context->length) : 0, context ? context->name : "", show_mode(mode));
}

// ' ' for a file-level or global symbol, '.' for a local one; a local one
// can only be used inside some function or initializer.
static char scope_mark(symbol *sym)
{
	if (sym->scope == file_scope || sym->scope == global_scope)
		return ' ';
	if (!dissect_ctx)
		warning(sym->pos, "no context");
	return '.';
}

static bool kind_fits(symbol *sym)
{
	switch (sym->dissect_kind) {
	case 'f':
		return sym->type == SYM_BAD ||
		       (sym->type == SYM_NODE && sym->ctype.base_type &&
		        sym->ctype.base_type->type == SYM_FUNCTION);
	case 's':
		return sym->type == SYM_STRUCT || sym->type == SYM_UNION;
	case 'v':
		return sym->type == SYM_NODE || sym->type == SYM_BAD;
	default:
		return false;
	}
}

static void r_symbol(unsigned mode, position *pos, symbol *sym)
{
	print_report_prefix(pos, mode);
	// Only an asm statement's operands come without a name.
	if (!sym->ident)
		sym->ident = built_in_ident("__asm__");
	char mark = scope_mark(sym);
	printf("%c %c %-32.*s %s\n", mark, sym->dissect_kind, int(sym->ident->length), sym->ident->name,
	       show_typename(sym->ctype.base_type));
	if (!kind_fits(sym))
		warning(*pos, "r_symbol bad sym type=%d kind=%d", int(sym->type), int(sym->dissect_kind));
}

static void r_member(unsigned mode, position *pos, symbol *sym, symbol *mem)
{
	print_report_prefix(pos, mode);
	const char *struct_name = sym->ident ? sym->ident->name : "?";
	int struct_length = sym->ident ? int(sym->ident->length) : 1;
	const char *member_name = "*";
	int member_length = 1;
	if (mem) {
		member_name = mem->ident ? mem->ident->name : "?";
		member_length = mem->ident ? int(mem->ident->length) : 1;
	}
	char mark = scope_mark(sym);
	// The two names with the dot fill 32 columns; a longer pair is not padded.
	int width = 31 - struct_length;
	if (width < 0)
		width = 0;
	printf("%c m %.*s.%-*.*s %s\n", mark, struct_length, struct_name, width, member_length,
	       member_name, show_typename(mem ? mem->ctype.base_type : sym));
	if (sym->ident && sym->dissect_kind != 's')
		warning(*pos, "r_member bad sym type=%d kind=%d", int(sym->type), int(sym->dissect_kind));
	if (mem && mem->dissect_kind != 'm')
		warning(*pos, "r_member bad mem->kind = %d", int(mem->dissect_kind));
}

static void r_symbol_def(symbol *sym)
{
	r_symbol(unsigned(-1), &sym->pos, sym);
}

static void r_member_def(symbol *sym, symbol *mem)
{
	r_member(unsigned(-1), &mem->pos, sym, mem);
}

static reporter xref_reporter = { r_symbol_def, r_member_def, r_symbol, r_member };

static int list_xrefs(int argc, char **argv)
{
	string_list files{};
	corvel_initialize(argc, argv, &files);
	dissect(&xref_reporter, &files);
	return 0;
}

// Trees of long chains are walked recursively: the work runs on a large stack.
int main(int argc, char **argv)
{
	return run_with_large_stack([&] { return list_xrefs(argc, argv); });
}
