// Dropping a source file once its symbols have been used, so that a run over
// a whole tree needs the memory of its largest file.
//
// The start-up (builtins, the pre-buffer, the -include files) is kept: its
// records are protected and a copy of their bytes is taken. A file allocates
// only in fresh chunks, so dropping those chunks frees all of it; what the
// file changed in place in the start-up's records (bindings, definitions,
// list nodes, macro uses) is undone by writing the copy back. Pointers from
// outside the allocators into the file's records (identifier chains, the
// builtin scope, the stream table, the include path) are put back too.
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "driver/driver.h"

namespace {

// Every allocator a source file allocates from. Identifiers are not in it:
// they stay interned for the rest of the run.
allocator *const dropped_allocators[] = {
	&ptr_list_allocator, &token_allocator,     &context_allocator,   &symbol_allocator,
	&string_allocator,   &scope_allocator,     &bytes_allocator,     &expression_allocator,
	&statement_allocator, &asmop_allocator,    &type_expr_map_allocator,
};
constexpr size_t DROPPED_ALLOCATORS = std::size(dropped_allocators);

// An identifier that had symbols or flags after the start-up.
struct ident_binding {
	ident *id;
	symbol *symbols;
	uint8_t flags;
};

struct startup_state {
	bool kept;
	allocator_mark marks[DROPPED_ALLOCATORS];
	ident_binding *bindings;
	size_t binding_count;
	scope builtin_scope;
	ident_list macros;
	symbol_list restricted, fouled;
	symbol_list label_addresses;
	statement_list computed_gotos;
	int stream_count;
	include_path_state include_path;
};

startup_state startup;

void save_bindings()
{
	size_t count = 0;
	for (ident *chain : ident_hash_table)
		for (ident *id = chain; id; id = id->hash_next)
			count += id->symbols || id->flags;
	startup.bindings = static_cast<ident_binding *>(malloc(count * sizeof(ident_binding) + 1));
	if (!startup.bindings)
		die("out of memory");
	size_t n = 0;
	for (ident *chain : ident_hash_table)
		for (ident *id = chain; id; id = id->hash_next)
			if (id->symbols || id->flags)
				startup.bindings[n++] = { id, id->symbols, id->flags };
	startup.binding_count = n;
}

// Every symbol the file bound is out of its identifier's chain afterwards:
// the file's scope ends, and every identifier's chain and flags are put back
// as the start-up left them. All identifiers are visited, not only those of
// the scopes: a file ended by a fatal error can leave a symbol bound that
// no scope holds yet, and its identifier would keep pointing into the
// dropped memory.
void unbind_file_symbols()
{
	corvel_assert(block_scope == file_scope && function_scope == file_scope && !label_scope,
	              "void corvel_drop_file()");
	if (file_scope != &builtin_scope_record)
		close_file_scope();
	block_scope = function_scope = file_scope = &builtin_scope_record;
	for (ident *chain : ident_hash_table)
		for (ident *id = chain; id; id = id->hash_next) {
			id->symbols = nullptr;
			id->flags = 0;
		}
	for (size_t i = 0; i < startup.binding_count; i++) {
		startup.bindings[i].id->symbols = startup.bindings[i].symbols;
		startup.bindings[i].id->flags = startup.bindings[i].flags;
	}
}

void retire_file_streams()
{
	for (int nr = startup.stream_count; nr < input_stream_nr; nr++)
		forget_stream_name(input_streams[nr].name);
	retire_streams(startup.stream_count);
}

} // namespace

void corvel_keep_startup()
{
	if (startup.kept)
		return;
	for (size_t i = 0; i < DROPPED_ALLOCATORS; i++)
		mark_allocations(dropped_allocators[i], &startup.marks[i]);
	save_bindings();
	startup.builtin_scope = builtin_scope_record;
	startup.macros = macros;
	startup.restricted = restricted_types;
	startup.fouled = fouled_types;
	startup.label_addresses = label_address_list;
	startup.computed_gotos = computed_goto_list;
	startup.stream_count = input_stream_nr;
	save_include_path(&startup.include_path);
	startup.kept = true;
}

void corvel_drop_file()
{
	if (!startup.kept)
		die("internal error: a file dropped before the start-up was kept");
	drop_ir();
	unbind_file_symbols();
	retire_file_streams();
	builtin_scope_record = startup.builtin_scope;
	macros = startup.macros;
	restricted_types = startup.restricted;
	fouled_types = startup.fouled;
	label_address_list = startup.label_addresses;
	computed_goto_list = startup.computed_gotos;
	translation_unit_used_list = symbol_list{};
	restore_include_path(&startup.include_path);
	for (size_t i = 0; i < DROPPED_ALLOCATORS; i++)
		return_to_mark(dropped_allocators[i], &startup.marks[i]);
}
