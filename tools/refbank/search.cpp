// The rm and search commands: removing files by pattern, and one SELECT
// built from search's options whose rows print through a small format.

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include "refbank.h"

// ---------------------------------------------------------------------------
// rm
// ---------------------------------------------------------------------------

int rm_run(int argc, char **argv)
{
	// Takes the write lock before the first delete, so every pattern is removed inside one
	// transaction that the COMMIT below ends.
	exec_sql("BEGIN IMMEDIATE");
	sqlite3_stmt *del = prepare_query("DELETE FROM file WHERE name GLOB @file", 0);
	if (index_verbose > 1)
		message(0, 0, "SQL: %s", sqlite3_sql(del));
	// The parameter's slot is looked up once and reused for each pattern bound in the loop.
	int index = sqlite3_bind_parameter_index(del, "@file");
	// The schema's cascade takes each file's rows with it.
	for (int i = 0; i < argc; i++) {
		bind_text(del, index, "@file", argv[i], -1);
		step_query(del);
		// Clearing and resetting lets the one prepared DELETE run again with the next pattern.
		sqlite3_clear_bindings(del);
		sqlite3_reset(del);
	}
	sqlite3_finalize(del);
	exec_sql("COMMIT");
	return 0;
}

// ---------------------------------------------------------------------------
// The query
// ---------------------------------------------------------------------------

// The conditions that say which rows lie at the place of -e or -l.
static int append_place(sqlite3_str *sql)
{
	if (explain_line && str_appendf(sql, " AND refbank.line == %d", explain_line) < 0)
		return -1;
	if (explain_column && str_appendf(sql, " AND refbank.column == %d", explain_column) < 0)
		return -1;
	return 0;
}

static int build_query(sqlite3_str *sql)
{
	// The column order here must match the COL_ enumeration, since print_row indexes the row by
	// it.
	if (str_appendf(sql, "SELECT file.name, refbank.line, refbank.column, refbank.context, refbank.symbol, refbank.mode, refbank.kind FROM refbank, file WHERE refbank.file == file.id") < 0)
		return -1;
	if (kind_filter && str_appendf(sql, " AND refbank.kind == %d", kind_filter) < 0)
		return -1;
	if (symbol_pattern) {
		// Any of the glob characters makes the test a GLOB, so "foo*" matches by pattern while
		// "foo" needs an exact name; %Q quotes the text as an SQL string.
		const char *test = strpbrk(symbol_pattern, "*?[]") ? "refbank.symbol GLOB %Q" : "refbank.symbol == %Q";
		if (str_appendf(sql, " AND ") < 0 || str_appendf(sql, test, symbol_pattern) < 0)
			return -1;
	}
	if (mode_filter_given) {
		// A filter of 0 ("---") asks for rows with no letter at all.
		const char *test = mode_filter ? " AND (refbank.mode & %d) != 0" : " AND refbank.mode == %d";
		if (str_appendf(sql, test, int(mode_filter)) < 0)
			return -1;
	}
	if (path_pattern && str_appendf(sql, " AND file.name GLOB %Q", path_pattern) < 0)
		return -1;
	// With -l the subquery gathers the symbols found at the given place, and the rows of those
	// symbols are listed from every file; with -e only the rows at that place itself are listed.
	if (explain_mode == EXPLAIN_USES) {
		if (str_appendf(sql, " AND refbank.symbol IN (") < 0 ||
		    str_appendf(sql, "SELECT refbank.symbol FROM refbank, file WHERE refbank.file == file.id AND file.name == %Q", explain_file) < 0 ||
		    append_place(sql) < 0 || str_appendf(sql, ")") < 0)
			return -1;
	} else if (explain_mode == EXPLAIN_HERE) {
		if (str_appendf(sql, " AND file.name == %Q", explain_file) < 0 || append_place(sql) < 0)
			return -1;
	}
	// This sort is what lets source_cache read each file forward only once.
	return str_appendf(sql, " ORDER BY file.name, refbank.line, refbank.column ASC");
}

// ---------------------------------------------------------------------------
// Printing a row
// ---------------------------------------------------------------------------

enum { COL_FILE, COL_LINE, COL_COLUMN, COL_CONTEXT, COL_SYMBOL, COL_MODE, COL_KIND, COL_COUNT };

// The file whose lines %s prints; rows come sorted by file, line and
// column, so each file is read once from start to end.
struct source_cache {
	char *name;
	FILE *file;
	// Count of lines read from the current file so far.
	long lines_read;
	// getline's buffer, with its size in capacity and the last result in length.
	char *line;
	size_t capacity;
	ssize_t length;
};
static source_cache cache;

static void close_source()
{
	if (cache.file)
		fclose(cache.file);
	free(cache.name);
	free(cache.line);
	// Zeroing the cache makes the next print_source_line open its file afresh.
	cache = source_cache{};
}

static void print_source_line(const char *file_name, long line)
{
	// A first call or a new file name reopens the file and restarts the count at zero.
	if (!cache.name || strcmp(cache.name, file_name) != 0) {
		if (cache.file)
			fclose(cache.file);
		free(cache.name);
		cache.file = nullptr;
		cache.name = strdup(file_name);
		if (!cache.name)
			message(1, errno, "strdup");
		cache.file = fopen(file_name, "r");
		if (!cache.file)
			message(1, errno, "fopen: %s", file_name);
		cache.lines_read = 0;
		cache.length = 0;
	}
	// Reads forward until the wanted line is the last one read; a second row on the same line
	// skips the loop and reuses the held text.
	while (cache.lines_read < line) {
		cache.length = getline(&cache.line, &cache.capacity, cache.file);
		if (cache.length < 0) {
			if (ferror(cache.file))
				message(1, errno, "getline");
			return;   // the line lies beyond the end of the file
		}
		cache.lines_read++;
	}
	if (cache.lines_read != line || cache.length <= 0)
		return;
	ssize_t n = cache.length;
	// Drops the newline and then a carriage return before it, so a CRLF line prints bare;
	// print_row adds the row's newline.
	if (n > 0 && cache.line[n - 1] == '\n')
		n--;
	if (n > 0 && cache.line[n - 1] == '\r')
		n--;
	fwrite(cache.line, 1, size_t(n), stdout);
}

static void print_mode(const char *text)
{
	// Each letter is a two-bit field (bits 0–1, 2–3 and 10–11) used as an index into "-rwm"; mode
	// 6 gives 'w', 'r', '-', printed as "wr-".
	unsigned mode = unsigned(strtoul(text, nullptr, 10));
	if (mode == MODE_DEF) {
		fputs("def", stdout);
		return;
	}
	const char *letters = "-rwm";
	putchar(letters[mode & 3]);
	putchar(letters[(mode >> 2) & 3]);
	putchar(letters[(mode >> 10) & 3]);
}

// Literal text waits in a small buffer and goes out before each field.
struct literal_buffer {
	char text[32];
	int length;
};

static void flush_literal(literal_buffer *buffer)
{
	printf("%.*s", buffer->length, buffer->text);
	buffer->length = 0;
}

static void add_literal(literal_buffer *buffer, char c)
{
	// A full buffer is written out before the next character, so literal text of any length passes
	// through in pieces of 32.
	if (buffer->length == int(sizeof(buffer->text)))
		flush_literal(buffer);
	buffer->text[buffer->length++] = c;
}

static void print_field(char directive, char **values)
{
	switch (directive) {
	case 'f': fputs(values[COL_FILE], stdout); break;
	case 'l': fputs(values[COL_LINE], stdout); break;
	case 'c': fputs(values[COL_COLUMN], stdout); break;
	case 'C': fputs(values[COL_CONTEXT], stdout); break;
	case 'n': fputs(values[COL_SYMBOL], stdout); break;
	case 'm': print_mode(values[COL_MODE]); break;
	// The kind is stored as its letter's character code and printed as that character.
	case 'k': putchar(char(atoi(values[COL_KIND]))); break;
	case 's': print_source_line(values[COL_FILE], atol(values[COL_LINE])); break;
	default: message(1, 0, "invalid format specification: %%%c", directive);
	}
}

// The sqlite3_exec callback: NULL or missing columns become empty strings so that fputs never gets
// a null pointer, and returning 0 lets the query go on.
static int print_row(void *, int count, char **raw, char **)
{
	char *values[COL_COUNT];
	for (int i = 0; i < COL_COUNT; i++)
		values[i] = i < count && raw[i] ? raw[i] : const_cast<char *>("");
	literal_buffer literal = {};
	for (const char *p = output_format; *p; p++) {
		if (*p == '\\') {
			if (!*++p)
				break;
			// Only \n, \r and \t are translated; any other escaped character stands for itself,
			// and a trailing lone backslash is dropped.
			char c = *p == 'n' ? '\n' : *p == 'r' ? '\r' : *p == 't' ? '\t' : *p;
			add_literal(&literal, c);
		} else if (*p == '%') {
			if (!*++p)
				message(1, 0, "unexpected end of format string");
			// The literal text goes out first so the output keeps the order of the format.
			flush_literal(&literal);
			print_field(*p, values);
		} else {
			add_literal(&literal, *p);
		}
	}
	flush_literal(&literal);
	putchar('\n');
	return 0;
}

// ---------------------------------------------------------------------------
// search
// ---------------------------------------------------------------------------

int search_run(int, char **)
{
	sqlite3_str *sql = sqlite3_str_new(index_db);
	// Stored names are relative to the top directory; %s opens them from there.
	if (chdir(base_dir) < 0)
		message(1, errno, "unable to change directory: %s", base_dir);
	// A failed build has already printed its message; no query runs then.
	if (build_query(sql) == 0) {
		if (index_verbose > 1)
			message(0, 0, "SQL: %s", sqlite3_str_value(sql));
		char *error = nullptr;
		int rc = sqlite3_exec(index_db, sqlite3_str_value(sql), print_row, nullptr, &error);
		// SQLite's own error text is reported before the connection's message.
		if (error)
			message(1, 0, "sql query failed: %s", error);
		if (rc != SQLITE_OK)
			message(1, 0, "sql query failed: %s", sqlite3_errmsg(index_db));
	}
	// Finishing yields the text, which sqlite3_free releases; close_source frees whatever file %s
	// left open.
	sqlite3_free(sqlite3_str_finish(sql));
	close_source();
	return 0;
}
