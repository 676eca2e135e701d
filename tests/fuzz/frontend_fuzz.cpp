// corvel-fuzz: a libFuzzer target. Each input is one C source file, read
// the way a multi-file run reads its next file: `corvel` preprocesses,
// parses and checks it, its top-level symbols are printed as type-listing
// prints them and folded and inlined as the IR listings do; then the
// cross-reference walker reads it again with `__corvel`.
//
// Every input meets the front end as it stands after start-up: once a file
// has been read, its scope is ended, the external declarations it made
// leave the builtin scope, its streams are dropped (their numbers would
// otherwise run out after some thousands of inputs) and the include path
// its directives changed is put back.
//
// Fatal errors ("unable to open", the nesting limits) end the programs.
// Here the fatal hook throws instead: the throw unwinds the library's frames
// back to this file, running the destructors of their guards (which
// longjmp would skip, leaving e.g. the walker's stack of member walks
// pointing into dead frames), and abandon_file then resets what the
// half-read file left behind: its tokens, open block and label scopes,
// the nesting counters, tainted macro names and open descriptors.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "dissect.h"
#include "frontend.h"

// Lengths of everything the printers produced: a global that the compiler
// must keep, so that their work is not optimized away.
size_t fuzz_sink;

namespace {

// The start-up command line: a fixed target, no system include directories
// (so that no input reads headers of the machine it runs on), every warning
// and no error or warning limit, which would otherwise count over the run.
char arguments[][32] = {
	"corvel-fuzz",
	"--arch=x86_64",
	"-nostdinc",
	"-Wcorvel-all",
	"-Wno-corvel-error",
	"-fmax-errors=unlimited",
	"-fmax-warnings=unlimited",
};

struct fatal_error {};

[[noreturn]] void throw_fatal()
{
	throw fatal_error{};
}

// The input is written to <TMPDIR>/corvel-fuzz-XXXXXX/input.c; the
// directory holds nothing else, so quoted includes find only the input.
char input_dir[PATH_MAX];
char input_name[PATH_MAX];
string_list input_files;

// The first stream that an input opens; all before belong to start-up.
int first_input_stream;

// The include path after start-up.
const char *saved_includepath[INCLUDEPATH_SLOTS];
const char **saved_quote, **saved_angle, **saved_isys, **saved_sys, **saved_dirafter;

void remove_input()
{
	unlink(input_name);
	rmdir(input_dir);
}

void make_input_dir()
{
	const char *tmp = getenv("TMPDIR");
	if (!tmp || !*tmp)
		tmp = "/tmp";
	snprintf(input_dir, sizeof input_dir, "%s/corvel-fuzz-XXXXXX", tmp);
	if (!mkdtemp(input_dir)) {
		perror(input_dir);
		exit(1);
	}
	snprintf(input_name, sizeof input_name, "%s/input.c", input_dir);
	atexit(remove_input);
}

void write_input(const uint8_t *data, size_t size)
{
	int fd = open(input_name, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	if (fd < 0) {
		perror(input_name);
		abort();
	}
	while (size > 0) {
		ssize_t n = write(fd, data, size);
		if (n <= 0) {
			perror(input_name);
			abort();
		}
		data += n;
		size -= size_t(n);
	}
	close(fd);
}

void save_includepath()
{
	memcpy(saved_includepath, includepath, sizeof includepath);
	saved_quote = quote_includepath;
	saved_angle = angle_includepath;
	saved_isys = isys_includepath;
	saved_sys = sys_includepath;
	saved_dirafter = dirafter_includepath;
}

void restore_includepath()
{
	memcpy(includepath, saved_includepath, sizeof includepath);
	quote_includepath = saved_quote;
	angle_includepath = saved_angle;
	isys_includepath = saved_isys;
	sys_includepath = saved_sys;
	dirafter_includepath = saved_dirafter;
}

// ---------------------------------------------------------------------------
// The readings of one input
// ---------------------------------------------------------------------------

void check_file()
{
	symbol_list symbols = corvel(input_name);
	for (symbol *sym : symbols)
		fuzz_sink += strlen(show_typename(sym));
	for (symbol *sym : symbols) {
		expand_symbol_definition(sym);
		// The IR stage joins here once it exists: linearize_function(sym),
		// which runs the optimizer, as ir-listing does for each symbol.
	}
}

void note_position(const position *pos)
{
	fuzz_sink += strlen(stream_name(int(pos->stream))) + pos->line + pos->column;
	if (dissect_ctx && dissect_ctx->ident)
		fuzz_sink += dissect_ctx->ident->length;
}

void note_symbol(const symbol *sym)
{
	if (sym && sym->ident)
		fuzz_sink += strlen(sym->ident->name);
}

void r_symbol(unsigned mode, position *pos, symbol *sym)
{
	note_position(pos);
	note_symbol(sym);
	fuzz_sink += mode + strlen(show_typename(sym->ctype.base_type));
}

void r_member(unsigned mode, position *pos, symbol *sym, symbol *mem)
{
	note_position(pos);
	note_symbol(sym);
	note_symbol(mem);
	fuzz_sink += mode + strlen(show_typename(mem ? mem->ctype.base_type : sym));
}

void r_symbol_def(symbol *sym)
{
	r_symbol(unsigned(-1), &sym->pos, sym);
}

void r_member_def(symbol *sym, symbol *mem)
{
	r_member(unsigned(-1), &mem->pos, sym, mem);
}

reporter walk_reporter = { r_symbol_def, r_member_def, r_symbol, r_member };

void walk_file()
{
	dissect(&walk_reporter, &input_files);
}

// ---------------------------------------------------------------------------
// State between files
// ---------------------------------------------------------------------------

// Each file starts with no error noted and `info` printing again: an error
// at a silent position does exactly that, and nothing else.
void start_file()
{
	has_error = 0;
	position silent = {};
	silent.type = TOKEN_SILENT_ERROR;
	corvel_error(silent, "reset");
}

// A file read to its end leaves the nesting counters at zero and no block
// or label scope open; anything else would leak into the next file of a
// multi-file run, so it is reported as a fault.
void expect_at_rest(const char *reading)
{
	struct counter_row {
		const char *name;
		long value;
	};
	const counter_row counters[] = {
		{ "parse_nesting", parse_nesting },
		{ "examine_depth", examine_depth },
		{ "tag_nesting", tag_nesting },
		{ "expansion_depth", expansion_depth },
		{ "report_depth", report_depth },
		{ "list_walks", list_walks },
		{ "include_level", include_level },
		{ "false_nesting", false_nesting },
		{ "expanding", expanding },
		{ "preprocessing", preprocessing },
		{ "silent_folding", silent_folding },
		{ "current_function", current_function != nullptr },
		{ "function_symbol_list", function_symbol_list != nullptr },
		{ "dissect_ctx", dissect_ctx != nullptr },
		{ "open block scope", block_scope != file_scope },
		{ "open label scope", label_scope != nullptr },
		{ "function_scope", function_scope != file_scope },
	};
	for (const counter_row &row : counters) {
		if (row.value != 0) {
			dprintf(2, "corvel-fuzz: %s is %ld after %s\n", row.name, row.value, reading);
			abort();
		}
	}
}

// The lowest free descriptor before a reading; the files that a fatal error
// interrupted are the open descriptors from there on.
int first_free_descriptor()
{
	int fd = dup(0);
	if (fd >= 0)
		close(fd);
	return fd;
}

void close_descriptors_from(int first)
{
	DIR *dir = opendir("/proc/self/fd");
	if (!dir)
		return;
	int own = dirfd(dir);
	while (dirent *entry = readdir(dir)) {
		int fd = atoi(entry->d_name);
		if (entry->d_name[0] != '.' && fd >= first && fd != own)
			close(fd);
	}
	closedir(dir);
}

void untaint_identifiers()
{
	for (ident *chain : ident_hash_table)
		for (ident *id = chain; id; id = id->hash_next)
			id->flags &= ~IDENT_TAINTED;
}

// After a fatal error: what the unwinding left of the half-read file.
void abandon_file(int first_descriptor)
{
	close_descriptors_from(first_descriptor);
	clear_token_alloc();
	while (block_scope != file_scope && block_scope != &builtin_scope_record)
		pop_block_scope();
	while (label_scope)
		pop_label_scope();
	function_scope = file_scope;
	untaint_identifiers();

	parse_nesting = 0;
	parse_reach = 0;
	examine_depth = 0;
	tag_nesting = 0;
	expansion_depth = 0;
	reported_depth = false;
	report_depth = 0;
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
	dissect_ctx = nullptr;
}

// The file is forgotten: its scope ends (a fresh one is opened in its
// place), its external declarations leave the builtin scope, its streams
// are dropped and the include path is as start-up left it.
void forget_file()
{
	new_file_scope();
	drop_stream_symbols(&builtin_scope_record, first_input_stream);
	drop_streams(first_input_stream);
	restore_includepath();
}

void read_file(void (*reading)(), const char *name)
{
	int first_descriptor = first_free_descriptor();
	start_file();
	try {
		reading();
		expect_at_rest(name);
	} catch (const fatal_error &) {
		abandon_file(first_descriptor);
	}
	forget_file();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
	make_input_dir();
	char *argv[std::size(arguments)];
	for (size_t i = 0; i < std::size(arguments); i++)
		argv[i] = arguments[i];
	string_list files{};
	corvel_initialize(int(std::size(arguments)), argv, &files);
	add_ptr_list(&input_files, input_name);
	first_input_stream = input_stream_nr;
	save_includepath();
	fatal_hook = throw_fatal;
	// The inputs' diagnostics would take much of the time and drown
	// libFuzzer's own lines, which it writes through a stream of its own.
	if (FILE *null = fopen("/dev/null", "w"))
		stderr = null;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	write_input(data, size);
	read_file(check_file, "checking");
	read_file(walk_file, "walking");
	return 0;
}
