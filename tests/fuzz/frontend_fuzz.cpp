// corvel-fuzz: a libFuzzer target. Each input is one C source file, read
// the way a multi-file run reads its next file: `corvel` preprocesses,
// parses and checks it, its top-level symbols are printed as type-listing
// prints them, folded and inlined, linearized and optimized with the IR
// validated as ir-listing -vir does, printed, taken out of SSA and
// released as unssa-listing does; then the cross-reference walker reads it
// again with `__corvel`.
//
// The inputs are read on the stack that the programs run on: this target
// has its own main, which runs libFuzzer's driver, and with it every
// input, through run_with_large_stack as the programs run their work. A
// stack overflow reported here is one the programs meet (the sanitized
// frames are larger, so if anything it comes early), not one of the 8 MiB
// of the thread libFuzzer would run on.
//
// Every input meets the library as it stands after start-up: once a file
// has been read, `corvel_drop_file` puts everything back as start-up left
// it, as refbank does between the files of a tree.
//
// Fatal errors ("unable to open", the nesting limits) end the programs.
// Here the fatal hook throws instead: the throw unwinds the library's frames
// back to this file, running the destructors of their guards (which
// longjmp would skip, leaving e.g. the walker's stack of member walks
// pointing into dead frames), and abandon_file then resets what the
// half-read file left behind (corvel_abandon_file: its open block and label
// scopes, the nesting counters, tainted macro names) and open descriptors.
//
// The diagnostics go to a buffer: a message that only a fault of the
// library prints (IR validation, the optimizer's round limit, the CSE
// table's own checks) aborts the run, so libFuzzer keeps the input.
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string_view>

#include "dissect.h"
#include "driver/driver.h"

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
	"-vir",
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
// The library reads it as /proc/self/fd/N/input.c, N a descriptor of
// that directory: the name is then the same wherever TMPDIR is and
// whatever mkdtemp chose, and so is the work the library does with it
// (its hashes of file names), which keeps a run from a fixed seed the same.
char input_dir[PATH_MAX];
char input_path[PATH_MAX];
char input_name[PATH_MAX];
int input_dir_fd = -1;
string_list input_files;

// The diagnostics of one reading, in memory.
char *diagnostics;
size_t diagnostics_length;
FILE *diagnostics_stream;

void remove_input()
{
	unlink(input_path);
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
	snprintf(input_path, sizeof input_path, "%s/input.c", input_dir);
	atexit(remove_input);
	int fd = open(input_dir, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
	input_dir_fd = fd < 0 ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 200);
	if (fd >= 0)
		close(fd);
	if (input_dir_fd < 0) {
		perror(input_dir);
		exit(1);
	}
	snprintf(input_name, sizeof input_name, "/proc/self/fd/%d/input.c", input_dir_fd);
}

void write_input(const uint8_t *data, size_t size)
{
	int fd = open(input_path, O_WRONLY | O_CREAT | O_TRUNC, 0600);
	if (fd < 0) {
		perror(input_path);
		abort();
	}
	while (size > 0) {
		ssize_t n = write(fd, data, size);
		if (n <= 0) {
			perror(input_path);
			abort();
		}
		data += n;
		size -= size_t(n);
	}
	close(fd);
}

// ---------------------------------------------------------------------------
// The readings of one input
// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------
// Faults that only the diagnostics show
// ---------------------------------------------------------------------------

// What was printed since `from`, a position in the diagnostics stream.
std::string_view printed_since(long from)
{
	fflush(diagnostics_stream);
	long length = ftell(diagnostics_stream);
	if (length <= from)
		return {};
	return std::string_view(diagnostics + from, size_t(length - from));
}

void start_diagnostics()
{
	fflush(diagnostics_stream);
	fseek(diagnostics_stream, 0, SEEK_SET);
}

long diagnostics_position()
{
	fflush(diagnostics_stream);
	return ftell(diagnostics_stream);
}

[[noreturn]] void report_fault(const char *what, std::string_view text)
{
	size_t end = text.find('\n');
	std::string_view line = text.substr(0, end);
	dprintf(2, "corvel-fuzz: %s: %.*s\n", what, int(line.size()), line.data());
	abort();
}

// Internal errors of the allocators and the stream table end the run; they
// begin their line, where nothing an input controls can stand.
constexpr const char *fatal_faults[] = {
	"internal error: bad blob free",
	"internal error: bad allocation size",
	"internal error: no streams from",
	"internal error: a file dropped",
};

void expect_no_fatal_fault(const char *reading)
{
	std::string_view text = printed_since(0);
	for (size_t line = 0; line < text.size();) {
		std::string_view rest = text.substr(line);
		for (const char *fault : fatal_faults)
			if (rest.substr(0, strlen(fault)) == fault)
				report_fault(reading, rest);
		size_t end = text.find('\n', line);
		if (end == std::string_view::npos)
			break;
		line = end + 1;
	}
}

// The errors that the linearizer reports for an input rather than for a
// fault of its own: a range initializer too large to spell out, and the
// value of a __context__ statement, which only the linearizer reads.
constexpr const char *input_errors[] = {
	"error: initializer range too large",
	"error: bad constant expression",
};

bool is_input_error(std::string_view text)
{
	for (const char *error : input_errors)
		if (text.find(error) != text.npos)
			return true;
	return false;
}

// The IR is checked as ir-listing -vir checks it, and only while no error was
// reported: an error that appears during the linearization of a function
// of a file without one is a fault (IR validation, the optimizer's round
// limit) unless it is one the linearizer reports for the input.
// The CSE table's own checks are warnings. The window holds only what the
// IR stage prints, where the input shows at most as identifiers.
void expect_sound_ir(int errors_before, long from)
{
	std::string_view text = printed_since(from);
	if (!errors_before && has_error && !is_input_error(text))
		report_fault("linearizing", text.substr(text.find("error: ") == text.npos ? 0 : text.find("error: ")));
	for (const char *fault : { "warning: bad instruction on hash chain", "warning: Whaa?" }) {
		size_t at = text.find(fault);
		if (at != text.npos)
			report_fault("linearizing", text.substr(at));
	}
}

void note_listing(const entrypoint *ep)
{
	for (basic_block *bb : ep->blocks)
		for (instruction *insn : bb->insns)
			if (insn->bb)
				fuzz_sink += strlen(insn_text(insn));
}

// A return value that the checker let through with a warning but that
// converts to nothing (a void or a struct value returned as an int) leaves
// its function returning no value, which the IR check reports, by design,
// as a fault and aborts on. Such a file is linearized without the check.
bool returns_unconvertible_value()
{
	return printed_since(0).find(": warning: incorrect type in return expression") != std::string_view::npos;
}

void check_file()
{
	symbol_list symbols = corvel(input_name);
	for (symbol *sym : symbols)
		fuzz_sink += strlen(show_typename(sym));
	// Restored however the reading ends, a fatal error's unwinding included.
	struct restore_debug_ir {
		int saved = debug_ir;
		~restore_debug_ir() { debug_ir = saved; }
	} restore;
	if (returns_unconvertible_value())
		debug_ir = 0;
	for (symbol *sym : symbols) {
		expand_symbol_definition(sym);
		int errors_before = has_error;
		long from = diagnostics_position();
		entrypoint *ep = linearize_function(sym);
		expect_sound_ir(errors_before, from);
		if (!ep)
			continue;
		note_listing(ep);
		unssa(ep);
		note_listing(ep);
		release_function_ir(ep);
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
		{ "parse_chain", parse_chain },
		{ "examine_depth", examine_depth },
		{ "tag_nesting", tag_nesting },
		{ "expansion_depth", expansion_depth },
		{ "report_depth", report_depth },
		{ "typeof_depth", typeof_depth },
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
		if (entry->d_name[0] != '.' && fd >= first && fd != own && fd != input_dir_fd)
			close(fd);
	}
	closedir(dir);
}

// After a fatal error: what the unwinding left of the half-read file. The
// library ends the reading's own state; the walker's is reset here, and any
// descriptor the reading still holds is closed.
void abandon_file(int first_descriptor)
{
	corvel_abandon_file();
	close_descriptors_from(first_descriptor);
	dissect_abandon_file();
}

void read_file(void (*reading)(), const char *name)
{
	int first_descriptor = first_free_descriptor();
	start_file();
	start_diagnostics();
	try {
		reading();
		expect_at_rest(name);
	} catch (const fatal_error &) {
		abandon_file(first_descriptor);
	}
	expect_no_fatal_fault(name);
	corvel_drop_file();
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
	corvel_keep_startup();
	// Each function's IR goes once it has been printed, as in the listing
	// programs; a fatal error halfway leaves the rest to corvel_drop_file.
	release_ir_after_use = true;
	fatal_hook = throw_fatal;
	// The inputs' diagnostics would drown libFuzzer's own lines, which it
	// writes through a stream of its own; they are read for faults instead.
	diagnostics_stream = open_memstream(&diagnostics, &diagnostics_length);
	if (!diagnostics_stream) {
		perror("open_memstream");
		exit(1);
	}
	stderr = diagnostics_stream;
	return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
	write_input(data, size);
	read_file(check_file, "checking");
	read_file(walk_file, "walking");
	return 0;
}

// libFuzzer's driver, as its own main calls it (libclang_rt.fuzzer_no_main).
namespace fuzzer {
using UserCallback = int (*)(const uint8_t *data, size_t size);
int FuzzerDriver(int *argc, char ***argv, UserCallback callback);
} // namespace fuzzer

// The whole fuzzing loop runs on the large stack, once: no thread or stack
// per input. The main thread only waits, with the asynchronous signals
// blocked so that they reach the fuzzing thread: libFuzzer ignores a
// timeout's SIGALRM on any other thread, and reports the stack of the
// thread that takes it.
int main(int argc, char **argv)
{
	sigset_t all, before;
	sigfillset(&all);
	pthread_sigmask(SIG_BLOCK, &all, &before);
	return run_with_large_stack([&] {
		pthread_sigmask(SIG_SETMASK, &before, nullptr);
		return fuzzer::FuzzerDriver(&argc, &argv, LLVMFuzzerTestOneInput);
	});
}
