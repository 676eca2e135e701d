// option-check: an internal test driver for the command line of the core
// library. It starts as the front end does (the stage hooks, init_symbols,
// then the default target, 64-bit ARM), hands each argument after "--" that
// begins with '-' and has a second character to handle_switch, continuing
// after the last argument the option used, collects the other arguments as
// source files, runs handle_switch_finalize, and prints on standard output:
//
//   NAME=VALUE          for each variable named with --print, in that order
//   file=NAME           for each source file, in order
//   pre-buffer: TEXT    with --pre-buffer, one line per pre-buffer piece
//
// Integers print in decimal, texts in double quotes, a missing text as
// (none). The name "machine" prints the machine of the selected target.
//
// usage: option-check [--print=NAME[,NAME...]]... [--pre-buffer] -- ARGUMENTS...

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace {

enum variable_kind { INT, UINT32, UINT64, TEXT, INCLUDES, MACHINE };

struct variable_row {
	const char *name;
	variable_kind kind;
	const void *address;
};

#define VARIABLE(name, kind) {#name, kind, &name}
#define SWITCH_ROW(option, variable, ...) {#variable, INT, &variable},

const variable_row variables[] = {
	VARIABLE(do_output, INT),
	VARIABLE(diag_prefix, TEXT),
	VARIABLE(gcc_base_dir, TEXT),
	VARIABLE(multiarch_dir, TEXT),
	VARIABLE(standard, INT),
	VARIABLE(arch_float_abi, INT),
	VARIABLE(arch_m64, INT),
	VARIABLE(arch_os, INT),
	VARIABLE(arch_cmodel, INT),
	VARIABLE(arch_big_endian, INT),
	VARIABLE(arch_msize_long, INT),
	VARIABLE(fhosted, INT),
	VARIABLE(fmax_errors, UINT32),
	VARIABLE(fmax_warnings, INT),
	VARIABLE(fmemcpy_max_count, UINT64),
	VARIABLE(fpass_mask, UINT64),
	VARIABLE(fdump_ir, UINT64),
	VARIABLE(tabstop, INT),
	VARIABLE(preprocess_only, INT),
	VARIABLE(dump_macro_defs, INT),
	VARIABLE(dump_macros_only, INT),
	VARIABLE(optimize_level, INT),
	VARIABLE(optimize_size, INT),
	VARIABLE(verbose, INT),
	VARIABLE(outfile, TEXT),
	VARIABLE(cmdline_include, INCLUDES),
	VARIABLE(fpic, INT),
	VARIABLE(fpie, INT),
	VARIABLE(fshort_wchar, INT),
	VARIABLE(funsigned_bitfields, INT),
	VARIABLE(funsigned_char, INT),
	VARIABLE(fmem_report, INT),
	{"machine", MACHINE, nullptr},
	WARNING_SWITCHES(SWITCH_ROW)
	DEBUG_SWITCHES(SWITCH_ROW)
};

#undef VARIABLE
#undef SWITCH_ROW

[[noreturn]] void usage()
{
	fprintf(stderr, "usage: option-check [--print=NAME[,NAME...]]... [--pre-buffer] -- ARGUMENTS...\n");
	exit(2);
}

const variable_row *find_variable(const std::string &name)
{
	for (const variable_row &row : variables)
		if (name == row.name)
			return &row;
	return nullptr;
}

void print_text(const char *text)
{
	if (text)
		printf("\"%s\"", text);
	else
		printf("(none)");
}

void print_variable(const variable_row *row)
{
	printf("%s=", row->name);
	switch (row->kind) {
	case INT:
		printf("%d", *static_cast<const int *>(row->address));
		break;
	case UINT32:
		printf("%u", unsigned(*static_cast<const uint32_t *>(row->address)));
		break;
	case UINT64:
		printf("%llu", (unsigned long long)*static_cast<const uint64_t *>(row->address));
		break;
	case TEXT:
		print_text(*static_cast<const char *const *>(row->address));
		break;
	case INCLUDES:
		for (int i = 0; i < cmdline_include_nr; i++) {
			if (i)
				printf(" ");
			print_text(cmdline_include[i]);
		}
		break;
	case MACHINE:
		printf("%d", int(arch_target->machine));
		break;
	}
	printf("\n");
}

// One line per piece, its tokens separated as the text separated them.
void print_pre_buffer()
{
	for (token *t = pre_buffer_begin; t && t != &eof_token_entry; t = t->next) {
		switch (token_type_of(t)) {
		case TOKEN_STREAM_BEGIN:
			printf("pre-buffer:");
			break;
		case TOKEN_STREAM_END:
			printf("\n");
			break;
		default:
			printf("%s%s", t->pos.whitespace || t->pos.newline ? " " : "", show_token(t));
			break;
		}
	}
}

} // namespace

int main(int argc, char **argv)
{
	std::vector<const variable_row *> to_print;
	bool show_pre_buffer = false;
	int i = 1;
	for (; i < argc && strcmp(argv[i], "--") != 0; i++) {
		if (strncmp(argv[i], "--print=", 8) == 0) {
			std::string list = argv[i] + 8;
			size_t start = 0;
			while (start <= list.size()) {
				size_t comma = list.find(',', start);
				if (comma == std::string::npos)
					comma = list.size();
				const variable_row *row = find_variable(list.substr(start, comma - start));
				if (!row)
					usage();
				to_print.push_back(row);
				start = comma + 1;
			}
		} else if (strcmp(argv[i], "--pre-buffer") == 0) {
			show_pre_buffer = true;
		} else {
			usage();
		}
	}
	if (i == argc)
		usage();

	install_stage_hooks();
	init_symbols();
	target_config(MACH_ARM64);
	// The "--" stands where the program name stands in the front end's walk.
	std::vector<const char *> files;
	for (char **slot = argv + i + 1; *slot; slot++) {
		char *arg = *slot;
		if (arg[0] == '-' && arg[1])
			slot = handle_switch(arg + 1, slot);
		else
			files.push_back(arg);
	}
	handle_switch_finalize();

	for (const variable_row *row : to_print)
		print_variable(row);
	for (const char *name : files)
		printf("file=%s\n", name);
	if (show_pre_buffer)
		print_pre_buffer();
	return 0;
}
