// refbank's entry: global options, the command table, each command's options,
// the help and hint texts and the one message format of the tool.

#include <cerrno>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <getopt.h>
#include <unistd.h>

#include "refbank.h"

const char *program_name = "";
const char *command_name;
const char *database_path = "refbank.sqlite";
char *base_dir;
size_t base_dir_len;
int index_verbose;
int include_local_syms;
sqlite3 *index_db;

const char *output_format = "(%m) %f\t%l\t%c\t%C\t%s";
const char *path_pattern;
int kind_filter;
unsigned mode_filter;
int mode_filter_given;
int explain_mode;
const char *explain_file;
int explain_line;
int explain_column;
const char *symbol_pattern;

// Writes one line to stderr as "refbank: add: text: reason", where the command part appears only
// once a command is known and the reason (strerror) only for a positive errnum; a nonzero fatal
// then exits with status 1, so callers can treat a fatal call as not returning.
void message(int fatal, int errnum, const char *format, ...)
{
	va_list args;
	fprintf(stderr, "%s: ", program_name);
	if (command_name)
		fprintf(stderr, "%s: ", command_name);
	va_start(args, format);
	vfprintf(stderr, format, args);
	va_end(args);
	if (errnum > 0)
		fprintf(stderr, ": %s", strerror(errnum));
	fputc('\n', stderr);
	if (fatal)
		exit(1);
}

// Goes to stdout, unlike message, and always exits with status 1, so it follows a non-fatal
// message when the hint should come after the error text.
void try_help()
{
	if (command_name)
		printf("Try '%s %s --help' for more information.\n", program_name, command_name);
	else
		printf("Try '%s --help' for more information.\n", program_name);
	exit(1);
}

// ---------------------------------------------------------------------------
// Help texts
// ---------------------------------------------------------------------------

[[noreturn]] static void usage()
{
	// The %1$s and %2$s positional conversions let one argument fill every place. The default
	// shown is database_path's current value, so XLOOK_DATABASE or an earlier -D already shows in
	// it.
	printf("Usage: %1$s [options]\n"
	       "   or: %1$s [options] add    [command options] [--] [compiler options] [files...]\n"
	       "   or: %1$s [options] rm     [command options] pattern\n"
	       "   or: %1$s [options] search [command options] pattern\n"
	       "\n"
	       "These are common %1$s commands used in various situations:\n"
	       "  add      Generate or updates refbank file for c-source code;\n"
	       "  rm       Remove files from the index by pattern;\n"
	       "  search   Make index queries.\n"
	       "\n"
	       "Options:\n"
	       "  -D, --database=FILE    Specify database file (default: %2$s);\n"
	       "  -B, --basedir=DIR      Define project top directory (default is the current directory);\n"
	       "  -v, --verbose          Show information about what is being done;\n"
	       "  -h, --help             Show this text and exit.\n"
	       "\n"
	       "Environment:\n"
	       "  XLOOK_DATABASE        Database file location.\n"
	       "  XLOOK_BASEDIR         Project top directory.\n"
	       "\n"
	       "Report bugs to authors.\n"
	       "\n",
	       program_name, database_path);
	exit(0);
}

[[noreturn]] static void add_usage()
{
	printf("Usage: %1$s add [options] [--] [compiler options] files...\n"
	       "\n"
	       "Utility creates or updates a symbol index.\n"
	       "\n"
	       "Options:\n"
	       "  --include-local-syms   Include into the index local symbols;\n"
	       "  -v, --verbose          Show information about what is being done;\n"
	       "  -h, --help             Show this text and exit.\n"
	       "\n"
	       "Report bugs to authors.\n"
	       "\n",
	       program_name);
	exit(0);
}

[[noreturn]] static void rm_usage()
{
	printf("Usage: %1$s rm [options] pattern\n"
	       "\n"
	       "Utility removes source files from the index.\n"
	       "The pattern is a glob(7) wildcard pattern.\n"
	       "\n"
	       "Options:\n"
	       "  -v, --verbose          Show information about what is being done;\n"
	       "  -h, --help             Show this text and exit.\n"
	       "\n"
	       "Report bugs to authors.\n"
	       "\n",
	       program_name);
	exit(0);
}

[[noreturn]] static void search_usage()
{
	printf("Usage: %1$s search [options] [pattern]\n"
	       "   or: %1$s search [options] (-e|-l) filename[:linenr[:column]]\n"
	       "\n"
	       "Utility searches information about symbol by pattern.\n"
	       "The pattern is a glob(7) wildcard pattern.\n"
	       "\n"
	       "Options:\n"
	       "  -f, --format=STRING    Specify an output format;\n"
	       "  -p, --path=PATTERN     Search symbols only in specified directories;\n"
	       "  -m, --mode=MODE        Search only the specified type of access;\n"
	       "  -k, --kind=KIND        Specify a kind of symbol;\n"
	       "  -e, --explain          Show what happens in the specified file position;\n"
	       "  -l, --location         Show usage of symbols from a specific file position;\n"
	       "  -v, --verbose          Show information about what is being done;\n"
	       "  -h, --help             Show this text and exit.\n"
	       "\n"
	       "The KIND can be one of the following: `s', `f', `v', `m'.\n"
	       "\n"
	       "Report bugs to authors.\n"
	       "\n",
	       program_name);
	exit(0);
}

// ---------------------------------------------------------------------------
// Options of the commands
// ---------------------------------------------------------------------------

enum { OPTION_INCLUDE_LOCAL_SYMS = 256 };

// Command options continue where the global parsing stopped (optind).
static void add_options(int argc, char **argv)
{
	static const option long_options[] = {
		{"include-local-syms", no_argument, nullptr, OPTION_INCLUDE_LOCAL_SYMS},
		{"verbose",            no_argument, nullptr, 'v'},
		{"help",               no_argument, nullptr, 'h'},
		{nullptr, 0, nullptr, 0},
	};
	// The first option add does not know starts the compiler command line,
	// so getopt must not complain about it.
	opterr = 0;
	// Stays argc only if the loop never sets it. Both exits of the loop assign it, so the check
	// below sees the index where the compiler's arguments begin.
	int first = argc;
	for (;;) {
		// The index is taken before the call because, for an unknown option, getopt may have moved
		// past it. first = start then points back at the argument holding it, so that argument
		// goes to the compiler.
		int start = optind;
		// The leading '+' stops at the first non-option instead of permuting argv, so file names
		// and compiler flags after it keep their order.
		int c = getopt_long(argc, argv, "+vh", long_options, nullptr);
		if (c == -1) {
			first = optind;
			break;
		}
		if (c == '?') {
			first = start;
			break;
		}
		switch (c) {
		case OPTION_INCLUDE_LOCAL_SYMS: include_local_syms = 1; break;
		case 'v': index_verbose++; break;
		case 'h': add_usage();
		}
	}
	// With "refbank add -v a.c", first is 3, and argv[2] ("add") is handed to corvel_initialize as
	// its program name, with argc 2. A missing file or compiler argument leaves first at argc.
	if (first >= argc) {
		message(0, 0, "more arguments required");
		try_help();
	}
	tabstop = 1;
	// The argument before the compiler's own stands in for its program name.
	corvel_initialize(argc - first + 1, argv + first - 1, &add_files);
}

static void rm_options(int argc, char **argv)
{
	static const option long_options[] = {
		{"verbose", no_argument, nullptr, 'v'},
		{"help",    no_argument, nullptr, 'h'},
		{nullptr, 0, nullptr, 0},
	};
	int c;
	// Here opterr is left on, so getopt prints its own complaint about an unknown option and
	// returns '?', which matches no case and is skipped.
	while ((c = getopt_long(argc, argv, "+vh", long_options, nullptr)) != -1) {
		switch (c) {
		case 'v': index_verbose++; break;
		case 'h': rm_usage();
		}
	}
	// The pattern stays at argv[optind] and reaches rm_run as the first of the arguments after the
	// options.
	if (optind >= argc) {
		message(0, 0, "more arguments required");
		try_help();
	}
}

// One letter of -m stands for a whole mode.
struct mode_shorthand {
	char letter;
	const char *mode;
};
// Each row expands a one-letter -m value into three letters. For example "w" becomes "ww-": write
// for the address and the value, nothing for the pointed-to place, which gives
// MODE_ADDR_W|MODE_VAL_W = 0xA.
static const mode_shorthand mode_shorthands[] = {
	{'-', "---"},
	{'m', "mmm"},
	{'r', "rrr"},
	{'w', "ww-"},
};

// Letters "-rwm" in the three places of the access-mode word.
static const unsigned mode_place_shift[3] = {0, 2, 10};

// Fills mode_filter from a 1- or 3-letter value, with "def" as the one word taken whole. For
// example "rw-" gives 1<<0 | 2<<2 | 0<<10 = 0x9, and "m" gives "mmm" = 0xC0F. Any bad length or
// letter is fatal.
static void parse_mode(const char *value)
{
	size_t length = strlen(value);
	if (length != 1 && length != 3)
		message(1, 0, "the length of mode value must be 1 or 3: %s", value);
	// Set before parsing because "-" and "---" both yield mode_filter 0. Only this flag tells such
	// a filter apart from no -m at all.
	mode_filter_given = 1;
	mode_filter = 0;
	const char *letters = value;
	if (length == 1) {
		letters = nullptr;
		for (const mode_shorthand &row : mode_shorthands)
			if (row.letter == value[0])
				letters = row.mode;
		if (!letters)
			message(1, 0, "unknown modificator: %s", value);
	}
	if (strcmp(letters, "def") == 0) {
		mode_filter = MODE_DEF;
		return;
	}
	for (int place = 0; place < 3; place++) {
		const char *found = strchr("-rwm", letters[place]);
		// strchr also matches the terminating nul, so a nul letter has to be rejected separately.
		if (!found || !letters[place])
			message(1, 0, "unknown modificator in the mode value (`r', `w', `m' or `-' expected): %c",
			        letters[place]);
		mode_filter |= unsigned(found - "-rwm") << mode_place_shift[place];
	}
}

// "file:line:column": empty pieces are skipped, and a piece that gives no
// number leaves its field for the next piece.
static void parse_explain_place(const char *argument)
{
	// Never freed: explain_file points into this copy and must stay valid for the rest of the run.
	char *copy = strdup(argument);
	if (!copy)
		message(1, errno, "strdup");
	char *rest = nullptr;
	for (char *piece = strtok_r(copy, ":", &rest); piece; piece = strtok_r(nullptr, ":", &rest)) {
		if (!explain_file)
			explain_file = piece;
		else if (!explain_line)
			explain_line = atoi(piece);
		else if (!explain_column)
			explain_column = atoi(piece);
	}
}

static void search_options(int argc, char **argv)
{
	static const option long_options[] = {
		{"explain",  no_argument,       nullptr, 'e'},
		{"location", no_argument,       nullptr, 'l'},
		{"format",   required_argument, nullptr, 'f'},
		{"path",     required_argument, nullptr, 'p'},
		{"mode",     required_argument, nullptr, 'm'},
		{"kind",     required_argument, nullptr, 'k'},
		{"verbose",  no_argument,       nullptr, 'v'},
		{"help",     no_argument,       nullptr, 'h'},
		{nullptr, 0, nullptr, 0},
	};
	int c;
	while ((c = getopt_long(argc, argv, "+ef:m:k:p:lvh", long_options, nullptr)) != -1) {
		switch (c) {
		case 'e': explain_mode = EXPLAIN_HERE; break;
		case 'l': explain_mode = EXPLAIN_USES; break;
		case 'f': output_format = optarg; break;
		case 'p': path_pattern = optarg; break;
		case 'm': parse_mode(optarg); break;
		// Only the first letter counts, lower-cased, so "Func" gives 'f'. The letter is not
		// checked against s, f, v or m here.
		case 'k': kind_filter = tolower((unsigned char)optarg[0]); break;
		case 'v': index_verbose++; break;
		case 'h': search_usage();
		}
	}
	// Either explain mode takes exactly one place argument, and later arguments are ignored.
	// Otherwise the pattern is optional, and symbol_pattern stays null without one.
	if (explain_mode != EXPLAIN_NONE) {
		if (optind >= argc)
			message(1, 0, "one argument required");
		parse_explain_place(argv[optind]);
	} else if (optind < argc) {
		symbol_pattern = argv[optind];
	}
}

// ---------------------------------------------------------------------------
// The command table
// ---------------------------------------------------------------------------

struct command {
	const char *name;
	// These flags are passed to open_index, so the table decides whether a command may create the
	// database, write to it or only read it.
	int open_flags;
	void (*options)(int argc, char **argv);
	// Receives only the arguments left after the command's options.
	int (*run)(int argc, char **argv);
};

// name      open flags                                          options         runner
static const command commands[] = {
	{"add",    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,        add_options,    add_run},
	{"rm",     SQLITE_OPEN_READWRITE,                             rm_options,     rm_run},
	{"search", SQLITE_OPEN_READONLY,                              search_options, search_run},
	{nullptr,  0,                                                 nullptr,        nullptr},
};

static const command *find_command(const char *name)
{
	for (const command *cmd = commands; cmd->name; cmd++)
		if (strcmp(cmd->name, name) == 0)
			return cmd;
	return nullptr;
}

static void set_base_dir(const char *dir, const char *failure)
{
	// With a null buffer, realpath allocates the result, and base_dir then owns it. Any failure,
	// such as a missing -B directory, is fatal with errno's text.
	char *real = realpath(dir, nullptr);
	if (!real)
		message(1, errno, "%s", failure);
	// On the first call base_dir is still null, and free of null does nothing.
	free(base_dir);
	base_dir = real;
	base_dir_len = strlen(real);
}

static void global_options(int argc, char **argv, const char **basedir_given)
{
	static const option long_options[] = {
		{"basedir",  required_argument, nullptr, 'B'},
		{"database", required_argument, nullptr, 'D'},
		{"verbose",  no_argument,       nullptr, 'v'},
		{"help",     no_argument,       nullptr, 'h'},
		{nullptr, 0, nullptr, 0},
	};
	int c;
	while ((c = getopt_long(argc, argv, "+B:D:vh", long_options, nullptr)) != -1) {
		switch (c) {
		case 'B': *basedir_given = optarg; break;
		case 'D': database_path = optarg; break;
		case 'v': index_verbose++; break;
		case 'h': usage();
		}
	}
}

// The order gives -B and -D precedence over the XLOOK_ variables, which override the defaults. The
// base directory is resolved only after option parsing, relative to the current directory.
static int refbank(int argc, char **argv)
{
	program_name = "refbank";
	set_base_dir(".", "unable to get current directory");

	const char *basedir_given = getenv("XLOOK_BASEDIR");
	if (const char *db = getenv("XLOOK_DATABASE"))
		database_path = db;

	global_options(argc, argv, &basedir_given);
	if (optind >= argc) {
		message(0, 0, "command required");
		try_help();
	}
	if (basedir_given)
		set_base_dir(basedir_given, "unable to get project base directory");

	const command *cmd = find_command(argv[optind]);
	if (!cmd)
		message(1, 0, "unknown command: %s", argv[optind]);
	// Moving past the command name lets the command's getopt_long calls continue from the next
	// argument, since optind is never reset.
	optind++;
	command_name = cmd->name;
	cmd->options(argc, argv);

	// Measured before the open because, with add's SQLITE_OPEN_CREATE flag, open_index may create
	// the file.
	int readable = access(database_path, R_OK) == 0;
	open_index(cmd->open_flags, readable);
	int status = cmd->run(argc - optind, argv + optind);
	// Runs whatever status run returns; only a fatal message, which exits at once, skips it.
	close_index();
	return status;
}

// Trees of long chains are walked recursively: the work runs on a large stack.
int main(int argc, char **argv)
{
	// The lambda captures argc and argv by reference and returns refbank's status.
	return run_with_large_stack([&] { return refbank(argc, argv); });
}
