// refbank: the symbol index kept in an SQLite database. main.cpp reads the
// command line and dispatches to a command; database.cpp opens the index and
// runs "add"; search.cpp runs "rm" and "search".
#pragma once

#include <sqlite3.h>

#include "dissect.h"

// ---------------------------------------------------------------------------
// main.cpp: command line, commands and messages
// ---------------------------------------------------------------------------

extern const char *program_name;
extern const char *command_name;     // null until a command is chosen
extern const char *database_path;
extern char *base_dir;                // real path of the project's top directory
extern size_t base_dir_len;
extern int index_verbose;
extern int include_local_syms;
extern sqlite3 *index_db;

// Settings of "search", filled from its options.
extern const char *output_format;
extern const char *path_pattern;
extern int kind_filter;               // a kind letter, 0 for any
extern unsigned mode_filter;
extern int mode_filter_given;
extern int explain_mode;              // 0 none, 1 -e, 2 -l
extern const char *explain_file;
extern int explain_line;              // 0 when not given
extern int explain_column;            // 0 when not given
extern const char *symbol_pattern;

enum { EXPLAIN_NONE = 0, EXPLAIN_HERE = 1, EXPLAIN_USES = 2 };

// One line on standard error: "program: command: text[: strerror(errnum)]".
// A fatal message ends the program with status 1.
void message(int fatal, int errnum, const char *format, ...) CORVEL_PRINTF(3, 4);
[[noreturn]] void try_help();

// ---------------------------------------------------------------------------
// database.cpp: opening the index, shared SQL routines, the add command
// ---------------------------------------------------------------------------

// Opens database_path; `was_readable` tells whether the file existed and
// could be read before the open (otherwise it is new and gets the schema).
void open_index(int flags, int was_readable);
void close_index();
// Prepares, retrying while another connection holds a lock; fatal on error.
sqlite3_stmt *prepare_query(const char *sql, unsigned prepare_flags);
// Prepare, one step, finalize; fatal on error.
void exec_sql(const char *sql);
// Appends with SQLite's formatting (%Q quotes a text as an SQL string);
// returns -1 after a message when the builder has failed, else 0.
int str_appendf(sqlite3_str *str, const char *format, ...);
void bind_text(sqlite3_stmt *stmt, int index, const char *name, const char *text, int length);
void bind_int64(sqlite3_stmt *stmt, int index, const char *name, int64_t value);
// Steps and accepts a row or done; anything else is fatal.
int step_query(sqlite3_stmt *stmt);

// The source files of add's compiler command line, filled by corvel_initialize.
extern string_list add_files;

// Runners return the exit status; add's is 1 when a file was left out.
int add_run(int argc, char **argv);

// ---------------------------------------------------------------------------
// search.cpp: rm and search
// ---------------------------------------------------------------------------

int rm_run(int argc, char **argv);
int search_run(int argc, char **argv);
