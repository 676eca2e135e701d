// The compiler-style command line: handle_switch reads one option at a
// time, in command-line order (a later option overrides an earlier one that
// sets the same variable), and handle_switch_finalize settles what depends
// on the whole line. Options that match nothing are ignored silently.
#include <cctype>
#include <cstring>

#include "driver/driver.h"

static bool starts_with(const char *text, const char *prefix)
{
	return strncmp(text, prefix, strlen(prefix)) == 0;
}

// The argument after `slot`, which an option takes as its value. The
// vector ends with a null pointer, so a trailing option is reported
// instead of reading past the end.
static char *value_after(char **slot, const char *option)
{
	if (!slot[1])
		die("missing argument for -%s option", option);
	return slot[1];
}

// -W and -v switches: "no" right after the letter, with an optional '-',
// is the form that forces a switch off (so -Wnon-pointer-null names
// "n-pointer-null"). Returns the switch name and sets the value to store.
static const char *switch_name(const char *text, int *value)
{
	if (text[0] == 'n' && text[1] == 'o') {
		*value = 2;
		return text[2] == '-' ? text + 3 : text + 2;
	}
	*value = 1;
	return text;
}

static bool set_switch(const option_flag *table, const char *name, int value)
{
	for (const option_flag *row = table; row->name; row++) {
		if (strcmp(row->name, name) == 0) {
			*row->flag = value;
			return true;
		}
	}
	return false;
}

// ---------------------------------------------------------------------------
// Options with behaviour of their own
// ---------------------------------------------------------------------------

// The text of -D, -U, -I and the like is the user's own command line and is
// pasted into the pre-buffer lines as written: a -D value may be any text.

// -Dname, -Dname=value or -D name=value. The name ends at the first '=',
// which is overwritten in the argument vector.
static char **handle_define(char *option, char **slot)
{
	char *text = option + 1;
	if (!*text) {
		if (!slot[1])
			die("argument to `-D' is missing");
		text = *++slot;
	}
	const char *value = "1";
	if (char *equal = strchr(text, '=')) {
		*equal = '\0';
		value = equal + 1;
	}
	add_pre_buffer("#define %s %s\n", text, value);
	return slot;
}

static char **handle_undefine(char *option, char **slot)
{
	const char *name = option + 1;
	if (!*name) {
		if (!slot[1])
			die("argument to `-U' is missing");
		name = *++slot;
	}
	add_pre_buffer("#undef %s\n", name);
	return slot;
}

// -Idir, -I dir, or -I- (which splits the quoted from the angle-bracket
// directories).
static char **handle_include_dir(char *option, char **slot)
{
	const char *dir = option + 1;
	if (!*dir) {
		dir = value_after(slot, option);
		slot++;
	} else if (*dir == '-') {
		add_pre_buffer("#split_include\n");
		return slot;
	}
	add_pre_buffer("#add_include \"%s/\"\n", dir);
	return slot;
}

static void add_cmdline_include(const char *name)
{
	if (cmdline_include_nr >= MAX_CMDLINE_INCLUDE)
		die("too many include files for %s", name);
	cmdline_include[cmdline_include_nr++] = name;
}

// -include, -imacros, -isystem, -idirafter; each takes the next argument.
static char **handle_i_option(char *option, char **slot)
{
	if (strcmp(option, "include") == 0 || strcmp(option, "imacros") == 0)
		add_cmdline_include(value_after(slot, option));
	else if (strcmp(option, "isystem") == 0)
		add_pre_buffer("#add_isystem \"%s/\"\n", value_after(slot, option));
	else if (strcmp(option, "idirafter") == 0)
		add_pre_buffer("#add_dirafter \"%s/\"\n", value_after(slot, option));
	else
		return slot;
	return slot + 1;
}

// -O, -O<digit>, -Os, -Ofast: only the character after the O counts.
static void handle_optimize(const char *option)
{
	int c = (unsigned char)option[1];
	optimize_level = isdigit(c) ? c - '0' : 1;
	optimize_size = c == 's';
}

// -dD, -dM and their mixtures: the last of the letters wins.
static void handle_dump(const char *option)
{
	for (const char *c = option + 1; *c; c++) {
		if (*c == 'D') {
			dump_macro_defs = 1;
			dump_macros_only = 0;
		} else if (*c == 'M') {
			dump_macro_defs = 0;
			dump_macros_only = 1;
		}
	}
}

static void handle_warning(const char *option)
{
	int value;
	const char *name = switch_name(option + 1, &value);
	if (set_switch(warning_option_table, name, value))
		return;
	// Every switch not forced off by a "no" form; -Wno-corvel-all is
	// nothing.
	if (strcmp(option, "Wcorvel-all") == 0) {
		for (const option_flag *row = warning_option_table; row->name; row++)
			if (*row->flag != 2)
				*row->flag = 1;
	}
}

// A -v option that names no debug switch counts verbosity: one for its 'v'
// and one per 'v' right after it.
static void handle_verbose(const char *option)
{
	int value;
	const char *name = switch_name(option + 1, &value);
	if (set_switch(debug_option_table, name, value))
		return;
	verbose += 1 + int(strspn(option + 1, "v"));
}

static void handle_standard(const char *option)
{
	if (!starts_with(option, "std="))
		return;
	for (const option_value *row = standard_table; row->name; row++) {
		if (strcmp(row->name, option + 4) == 0) {
			standard = row->value;
			return;
		}
	}
	die("Unsupported C dialect");
}

// "--name": rows that take an argument match by prefix, the others only
// whole.
static char **handle_long_option(const char *text, char **slot)
{
	for (const long_option *row = long_option_table; row->name; row++) {
		size_t length = strlen(row->name);
		if (strncmp(text, row->name, length) != 0)
			continue;
		if (!row->takes_argument && text[length])
			continue;
		return row->handler(text + length, slot);
	}
	return slot;
}

// ---------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------

char **handle_switch(char *option, char **slot)
{
	const char *argument = *slot;   // the whole argument, with its '-'
	switch (option[0]) {
	case '-':
		return handle_long_option(option + 1, slot);
	case 'D':
		return handle_define(option, slot);
	case 'E':
		if (!option[1])
			preprocess_only = 1;
		return slot;
	case 'G':
		if (strcmp(option, "G") != 0)
			return slot;
		value_after(slot, option);
		return slot + 1;
	case 'I':
		return handle_include_dir(option, slot);
	case 'M':
		if (strcmp(option, "MF") != 0 && strcmp(option, "MQ") != 0 && strcmp(option, "MT") != 0)
			return slot;
		value_after(slot, option);
		return slot + 1;
	case 'O':
		handle_optimize(option);
		return slot;
	case 'U':
		return handle_undefine(option, slot);
	case 'W':
		handle_warning(option);
		return slot;
	case 'a':
		if (strcmp(option, "ansi") == 0)
			standard = STANDARD_C89;
		return slot;
	case 'd':
		handle_dump(option);
		return slot;
	case 'f':
		match_flag_table(argument, option + 1, f_option_table);
		return slot;
	case 'g':
		if (strcmp(option, "gcc-base-dir") != 0)
			return slot;
		gcc_base_dir = value_after(slot, option);
		return slot + 1;
	case 'i':
		return handle_i_option(option, slot);
	case 'm':
		if (strcmp(option, "multiarch-dir") != 0) {
			match_flag_table(argument, option + 1, m_option_table);
			return slot;
		}
		multiarch_dir = value_after(slot, option);
		return slot + 1;
	case 'n':
		if (strcmp(option, "nostdinc") == 0)
			add_pre_buffer("#nostdinc\n");
		return slot;
	case 'o':
		// -oFILE in one argument is ignored.
		if (strcmp(option, "o") != 0)
			return slot;
		if (!slot[1])
			die("argument to '-o' is missing");
		outfile = slot[1];
		return slot + 1;
	case 'p':
		match_flag_table(argument, option, p_option_table);
		return slot;
	case 's':
		handle_standard(option);
		return slot;
	case 'v':
		handle_verbose(option);
		return slot;
	case 'x':
		// Only "-x lang" takes the next argument: with "-xc" the next
		// argument is a source file that must not be skipped.
		if (option[1])
			return slot;
		value_after(slot, option);
		return slot + 1;
	default:
		return slot;
	}
}

void handle_switch_finalize()
{
	for (const option_flag *row = debug_option_table; row->name; row++)
		if (*row->flag == 2)
			*row->flag = 0;
	for (const option_flag *row = warning_option_table; row->name; row++)
		if (*row->flag == 2)
			*row->flag = 0;
	if (Wdeclaration_after_statement == -1)
		Wdeclaration_after_statement = standard == STANDARD_C89 || standard == STANDARD_C94;
}
