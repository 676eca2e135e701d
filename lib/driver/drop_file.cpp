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
//
// The identifiers a file made go with it, so that neither the memory of the
// identifier table nor the length of its chains grows with the files of a
// run; those of the start-up stay.
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iterator>

#include "driver/driver.h"

namespace {

// Every allocator a source file allocates from.
allocator *const dropped_allocators[] = {
	&ptr_list_allocator, &token_allocator,     &context_allocator,   &symbol_allocator,
	&string_allocator,   &scope_allocator,     &bytes_allocator,     &expression_allocator,
	&statement_allocator, &asmop_allocator,    &type_expr_map_allocator, &ident_allocator,
};
constexpr size_t DROPPED_ALLOCATORS = std::size(dropped_allocators);

// An identifier of the start-up as the start-up left it. Not all of them
// lie in the identifier allocator's chunks (the static ones, names too long
// for a chunk), so each is put back on its own.
struct ident_binding {
	ident *id;
	ident *hash_next;
	symbol *symbols;
	uint8_t flags;
};

struct startup_state {
	bool kept;
	allocator_mark marks[DROPPED_ALLOCATORS];
	ident_binding *bindings;
	size_t binding_count;
	// Each chain's first and last identifier of the start-up; a chain grows
	// only at its end, so what follows the last one the file made.
	ident *chain_heads[IDENT_HASH_SIZE];
	ident *chain_tails[IDENT_HASH_SIZE];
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
			count++;
	startup.bindings = static_cast<ident_binding *>(malloc(count * sizeof(ident_binding) + 1));
	if (!startup.bindings)
		die("out of memory");
	size_t n = 0;
	for (unsigned chain = 0; chain < IDENT_HASH_SIZE; chain++) {
		startup.chain_heads[chain] = ident_hash_table[chain];
		startup.chain_tails[chain] = nullptr;
		for (ident *id = ident_hash_table[chain]; id; id = id->hash_next) {
			startup.bindings[n++] = { id, id->hash_next, id->symbols, id->flags };
			startup.chain_tails[chain] = id;
		}
	}
	startup.binding_count = n;
}

// The file's scope ends, and every identifier is put back as the start-up
// left it: its chain, its symbols and its flags. This holds whatever scopes
// the file left: a file ended by a fatal error can leave a symbol bound that
// no scope holds yet, and its identifier would keep pointing into the
// dropped memory. The identifiers the file made are cut off their chains;
// their records go with the identifier allocator's chunks.
void unbind_file_symbols()
{
	corvel_assert(block_scope == file_scope && function_scope == file_scope && !label_scope,
	              "void corvel_drop_file()");
	if (file_scope != &builtin_scope_record)
		close_file_scope();
	block_scope = function_scope = file_scope = &builtin_scope_record;
	for (unsigned chain = 0; chain < IDENT_HASH_SIZE; chain++) {
		ident *last = startup.chain_tails[chain];
		for (ident *id = last ? last->hash_next : ident_hash_table[chain]; id;) {
			ident *next = id->hash_next;
			release_ident_block(id);
			id = next;
		}
	}
	memcpy(ident_hash_table, startup.chain_heads, sizeof ident_hash_table);
	for (size_t i = 0; i < startup.binding_count; i++) {
		const ident_binding &saved = startup.bindings[i];
		saved.id->hash_next = saved.hash_next;
		saved.id->symbols = saved.symbols;
		saved.id->flags = saved.flags;
	}
	// Runs of declarations are found again on the chains as they are now.
	forget_declaration_runs();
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
	// The member lists indexed are the file's, or start-up lists that the
	// file may have grown; their nodes are used again.
	forget_member_indexes();
	for (size_t i = 0; i < DROPPED_ALLOCATORS; i++)
		return_to_mark(dropped_allocators[i], &startup.marks[i]);
}

void corvel_abandon_file()
{
	// The descriptor of a file whose scanning a fatal error cut short; its
	// reader's frame is gone, and a long run would run out of descriptors.
	// Standard input stays open, as after any reading of "-".
	if (scanning_fd > 0)
		close(scanning_fd);
	scanning_fd = -1;
	while (block_scope != file_scope && block_scope != &builtin_scope_record)
		pop_block_scope();
	while (label_scope)
		pop_label_scope();
	function_scope = file_scope;
	for (ident *chain : ident_hash_table)
		for (ident *id = chain; id; id = id->hash_next)
			id->flags &= ~IDENT_TAINTED;

	parse_nesting = 0;
	parse_chain = 0;
	parse_reach = 0;
	examine_depth = 0;
	tag_nesting = 0;
	expansion_depth = 0;
	reported_depth = false;
	list_walks = 0;
	kept_error = false;
	silent_folding = false;
	include_level = 0;
	false_nesting = 0;
	expanding = 0;
	preprocessing = 0;
	current_function = nullptr;
	function_symbol_list = nullptr;
	label_address_list = symbol_list{};
	computed_goto_list = statement_list{};
}
