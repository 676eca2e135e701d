// The front-end driver: start-up from the command line, which fills the
// pre-buffer with directive lines, and the walk of one source file through
// the scanner, the preprocessor and the parser (or the -E printer).
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "driver/driver.h"

// ---------------------------------------------------------------------------
// -E output
// ---------------------------------------------------------------------------

// joins[code][c]: the operator `code` followed by the character c reads as
// another operator (or a comment opener). Built once from the operator
// table, since the check runs for every pair of adjacent operators.
static bool operator_joins(int code, unsigned char c)
{
	static bool joins[SPECIAL_BASE + SPECIAL_COUNT][256];
	static bool built;
	if (!built) {
		// Every operator of two or three characters, and the comment
		// openers, joins its first part with its last character.
		auto mark = [](const char *text) {
			size_t n = strlen(text);
			if (n < 2)
				return;
			for (int left = 1; left < SPECIAL_BASE + SPECIAL_COUNT; left++) {
				const char *spelled = show_special(left);
				if (strlen(spelled) == n - 1 && !memcmp(spelled, text, n - 1))
					joins[left][(unsigned char)text[n - 1]] = true;
			}
		};
		for (const char *op : combinations)
			mark(op);
		mark("//");
		mark("/*");
		built = true;
	}
	return code > 0 && code < SPECIAL_BASE + SPECIAL_COUNT && joins[code][c];
}

static bool is_literal(token_type type)
{
	return type >= TOKEN_CHAR && type <= TOKEN_WIDE_STRING;
}

static bool is_wide_literal(token_type type)
{
	return (type >= TOKEN_WIDE_CHAR && type <= TOKEN_WIDE_CHAR_INLINE_4) ||
	       type == TOKEN_WIDE_STRING;
}

// Whether two tokens printed without a blank between them would scan as
// something else: tokens that came from different places (a macro body and
// the text around its invocation) can meet without white space.
static bool would_paste(const token *left, const token *right)
{
	token_type l = token_type_of(left), r = token_type_of(right);
	bool word_left = l == TOKEN_IDENT || l == TOKEN_NUMBER;
	// A wide literal is spelled with a leading L, which a word absorbs.
	bool word_right = r == TOKEN_IDENT || r == TOKEN_NUMBER || is_wide_literal(r);
	if (word_left && word_right)
		return true;
	if (l == TOKEN_IDENT && is_literal(r))
		return left->ident->length == 1 && left->ident->name[0] == 'L';
	if (l == TOKEN_NUMBER && r == TOKEN_SPECIAL) {
		// A number absorbs dots, and a sign after an exponent letter.
		const char *op = show_special(right->special);
		const char *text = left->number_text;
		char last = text[strlen(text) - 1];
		if (op[0] == '.')
			return true;
		return (op[0] == '+' || op[0] == '-') && strchr("eEpP", last);
	}
	if (l == TOKEN_SPECIAL && r == TOKEN_NUMBER) {
		const char *op = show_special(left->special);
		return op[strlen(op) - 1] == '.' && right->number_text[0] != '.';
	}
	if (l == TOKEN_SPECIAL && r == TOKEN_SPECIAL)
		return operator_joins(left->special, (unsigned char)show_special(right->special)[0]);
	return false;
}

// The text between a token and the next one: a newline and up to three tabs
// when the next token starts a line, a blank after white space, else
// nothing. A token on a new line always gets its newline, even when its
// column wrapped to 0 in the position's ten bits.
static void print_separator(position next, bool end_of_output)
{
	static const char newline_and_tabs[] = "\n\t\t\t\t\t";
	if (next.newline) {
		int length = next.column < 4 ? int(next.column) : 4;
		if (length == 0 && !end_of_output)
			length = 1;
		fwrite(newline_and_tabs, 1, size_t(length), stdout);
	} else if (next.whitespace) {
		putchar(' ');
	}
}

// `end` is where the printed text ended: the end of its own stream, not of
// the last file it included.
static void print_tokens(token *tokens, position end)
{
	for (token *tok = tokens; tok != &eof_token_entry; tok = tok->next) {
		std::string_view text = show_token_text(tok);
		fwrite(text.data(), 1, text.size(), stdout);
		token *next = tok->next;
		if (next == &eof_token_entry) {
			print_separator(end, true);
			break;
		}
		if (!next->pos.newline && !next->pos.whitespace && would_paste(tok, next))
			putchar(' ');
		else
			print_separator(next->pos, false);
	}
	putchar('\n');
}

// ---------------------------------------------------------------------------
// One token list: the pre-buffer or a source file
// ---------------------------------------------------------------------------

static symbol_list corvel_tokenstream(token *tokens)
{
	bool pre_buffer = tokens->pos.stream == 0;
	position end = eof_token_entry.pos;

	tokens = preprocess(tokens);

	if (dump_macro_defs || dump_macros_only) {
		if (!pre_buffer)
			dump_macro_definitions();
		if (dump_macros_only)
			return symbol_list{};
	}
	if (preprocess_only) {
		print_tokens(tokens, end);
		return symbol_list{};
	}
	while (tokens != &eof_token_entry)
		tokens = external_declaration(tokens, &translation_unit_used_list, nullptr);
	return translation_unit_used_list;
}

// Standard input stays open after it was read, so that a second "-" on the
// command line reads what is left of it (normally nothing) instead of
// whatever file would have taken descriptor 0.
static int open_source(const char *name)
{
	if (!strcmp(name, "-"))
		return 0;
	int fd = open(name, O_RDONLY);
	if (fd < 0) {
		if (errno == ENOENT)
			die("No such file: %s", name);
		die("error: cannot open %s: %s", name, strerror(errno));
	}
	struct stat info;
	const char *refusal = nullptr;
	if (fstat(fd, &info) < 0)
		refusal = strerror(errno);
	else if (S_ISDIR(info.st_mode))
		refusal = strerror(EISDIR);
	// A pipe (a FIFO, process substitution, /dev/stdin on a pipe) is read
	// to its end like "-"; a device may never end.
	else if (!S_ISREG(info.st_mode) && !S_ISFIFO(info.st_mode) && !S_ISSOCK(info.st_mode))
		refusal = "not a regular file";
	if (refusal) {
		// A run that goes on after the fatal error must not keep it open.
		close(fd);
		die("error: cannot open %s: %s", name, refusal);
	}
	return fd;
}

symbol_list corvel_keep_tokens(const char *name)
{
	translation_unit_used_list = symbol_list{};
	translation_unit_inline_list = symbol_list{};
	new_file_scope();
	start_source_file();
	int fd = open_source(name);
	base_filename = name;
	token *tokens = tokenize(nullptr, name, fd, nullptr, includepath);
	if (fd != 0)
		close(fd);
	return corvel_tokenstream(tokens);
}

symbol_list __corvel(const char *name)
{
	symbol_list result = corvel_keep_tokens(name);
	clear_token_alloc();
	return result;
}

symbol_list corvel(const char *name)
{
	symbol_list result = corvel_keep_tokens(name);
	clear_token_alloc();
	if (has_error & 1)
		has_error = 2;
	evaluate_symbol_list(result);
	return result;
}

// ---------------------------------------------------------------------------
// Start-up
// ---------------------------------------------------------------------------

// The GNU variable-argument macros, for code that does not include
// <stdarg.h> from a compiler of its own.
static const char *const va_macros[] = {
	"#define __builtin_stdarg_start(a,b) ((a) = (__builtin_va_list)(&(b)))\n",
	"#define __builtin_va_start(a,b) ((a) = (__builtin_va_list)(&(b)))\n",
	"#define __builtin_ms_va_start(a,b) ((a) = (__builtin_ms_va_list)(&(b)))\n",
	"#define __builtin_va_arg(arg,type)  ({ type __va_arg_ret = *(type *)(arg); arg += sizeof(type); __va_arg_ret; })\n",
	"#define __builtin_va_alist (*(void *)0)\n",
	"#define __builtin_va_arg_incr(x) ((x) + 1)\n",
	"#define __builtin_va_copy(dest, src) ({ dest = src; (void)0; })\n",
	"#define __builtin_ms_va_copy(dest, src) ({ dest = src; (void)0; })\n",
	"#define __builtin_va_end(arg)\n",
	"#define __builtin_ms_va_end(arg)\n",
	"#define __builtin_va_arg_pack()\n",
};

static void read_command_line(int argc, char **argv, string_list *files)
{
	for (char **slot = argv + 1; slot < argv + argc; slot++) {
		char *argument = *slot;
		if (argument[0] == '-' && argument[1])
			slot = handle_switch(argument + 1, slot);
		else
			add_ptr_list(files, argument);
	}
	handle_switch_finalize();
}

// Opening the output empties it, so an output that is one of the inputs
// (the same file under any name) is refused before it is opened. The inputs
// are the source files ("-" is standard input) and the -include and
// -imacros files, which are looked for first where they are named.
static void refuse_input_as_output(const string_list &files)
{
	struct stat output;
	if (stat(outfile, &output) != 0)
		return;
	auto refuse_if_same = [&](const char *name) {
		bool standard_input = !strcmp(name, "-");
		struct stat input;
		if ((standard_input ? fstat(0, &input) : stat(name, &input)) != 0)
			return;
		if (input.st_dev != output.st_dev || input.st_ino != output.st_ino)
			return;
		if (standard_input)
			die("error: output file %s is the standard input", outfile);
		die("error: output file %s is the input file %s", outfile, name);
	};
	for (const char *name : files)
		refuse_if_same(name);
	for (int i = 0; i < cmdline_include_nr; i++)
		refuse_if_same(cmdline_include[i]);
}

static void open_output(const string_list &files)
{
	if (dump_macro_defs || preprocess_only)
		do_output = 1;
	if (!do_output || !outfile || !strcmp(outfile, "-"))
		return;
	refuse_input_as_output(files);
	if (!freopen(outfile, "w", stdout))
		die("error: cannot open %s: %s", outfile, strerror(errno));
}

static void fill_pre_buffer()
{
	add_pre_buffer("#define _Pragma(x)\n");
	if (multiarch_dir && *multiarch_dir) {
		add_pre_buffer("#add_system \"/usr/include/%s\"\n", multiarch_dir);
		add_pre_buffer("#add_system \"/usr/local/include/%s\"\n", multiarch_dir);
	}
	add_pre_buffer("#add_system \"%s/include\"\n", gcc_base_dir);
	add_pre_buffer("#add_system \"%s/include-fixed\"\n", gcc_base_dir);
	for (const char *text : va_macros)
		add_pre_buffer("%s", text);
}

void install_stage_hooks()
{
	install_parse_hooks();
	install_check_hooks();
	install_ir_hooks();
}

symbol_list corvel_initialize(int argc, char **argv, string_list *files)
{
	install_stage_hooks();
	base_filename = "command-line";
	init_symbols();
	target_config(MACH_ARM64);
	read_command_line(argc, argv, files);
	open_output(*files);
	if (fdump_ir == 0)
		fdump_ir = 16;
	target_init();
	init_ctype();
	predefined_macros();
	fill_pre_buffer();
	init_builtins(0);
	for (int i = 0; i < cmdline_include_nr; i++)
		add_pre_buffer("#argv_include \"%s\"\n", cmdline_include[i]);

	symbol_list result = corvel_tokenstream(pre_buffer_begin);
	protect_token_alloc();
	evaluate_symbol_list(result);
	return result;
}
