// The index database: opening and schema, the SQL routines the commands
// share, and the add command, which turns the walker's reports into rows.

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <sys/stat.h>

#include "refbank.h"

// ---------------------------------------------------------------------------
// SQL routines
// ---------------------------------------------------------------------------

sqlite3_stmt *prepare_query(const char *sql, unsigned prepare_flags)
{
	sqlite3_stmt *stmt = nullptr;
	int rc;
	// Another process may hold the schema lock for a while; wait it out.
	while ((rc = sqlite3_prepare_v3(index_db, sql, -1, prepare_flags, &stmt, nullptr)) == SQLITE_BUSY)
		;
	if (rc != SQLITE_OK)
		message(1, 0, "unable to prepare query: %s: %s", sqlite3_errmsg(index_db), sql);
	return stmt;
}

int step_query(sqlite3_stmt *stmt)
{
	int rc = sqlite3_step(stmt);
	if (rc != SQLITE_ROW && rc != SQLITE_DONE)
		message(1, 0, "unable to process query: %s: %s", sqlite3_errmsg(index_db), sqlite3_sql(stmt));
	return rc;
}

void exec_sql(const char *sql)
{
	sqlite3_stmt *stmt = prepare_query(sql, 0);
	step_query(stmt);
	sqlite3_finalize(stmt);
}

int str_appendf(sqlite3_str *str, const char *format, ...)
{
	va_list args;
	va_start(args, format);
	sqlite3_str_vappendf(str, format, args);
	va_end(args);
	switch (sqlite3_str_errcode(str)) {
	case SQLITE_OK:
		return 0;
	case SQLITE_NOMEM:
		message(0, 0, "not enough memory");
		return -1;
	default:
		message(0, 0, "string too big");
		return -1;
	}
}

void bind_text(sqlite3_stmt *stmt, int index, const char *name, const char *text, int length)
{
	if (sqlite3_bind_text(stmt, index, text, length, SQLITE_STATIC) != SQLITE_OK)
		message(1, 0, "unable to bind value for %s: %s", name, sqlite3_errmsg(index_db));
}

void bind_int64(sqlite3_stmt *stmt, int index, const char *name, int64_t value)
{
	if (sqlite3_bind_int64(stmt, index, value) != SQLITE_OK)
		message(1, 0, "unable to bind value for %s: %s", name, sqlite3_errmsg(index_db));
}

static int64_t query_integer(const char *sql)
{
	sqlite3_stmt *stmt = prepare_query(sql, 0);
	int64_t value = 0;
	if (step_query(stmt) == SQLITE_ROW)
		value = sqlite3_column_int64(stmt, 0);
	sqlite3_finalize(stmt);
	return value;
}

// ---------------------------------------------------------------------------
// Opening and the schema
// ---------------------------------------------------------------------------

enum { INDEX_VERSION = 1 };

static const char *const open_pragmas[] = {
	"PRAGMA journal_mode = WAL",
	"PRAGMA synchronous = OFF",
	"PRAGMA secure_delete = FAST",
	"PRAGMA busy_timeout = 2147483647",
	"PRAGMA foreign_keys = ON",
};

static const char *const schema_statements[] = {
	"CREATE TABLE file ( id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT UNIQUE NOT NULL, mtime INTEGER NOT NULL)",
	"CREATE TABLE refbank ( file INTEGER NOT NULL REFERENCES file(id) ON DELETE CASCADE, line INTEGER NOT NULL, column INTEGER NOT NULL, symbol TEXT NOT NULL, kind INTEGER NOT NULL, context TEXT, mode INTEGER NOT NULL)",
	"CREATE UNIQUE INDEX refbank_0 ON refbank (symbol, kind, mode, file, line, column)",
	"CREATE INDEX refbank_1 ON refbank (file)",
};

[[noreturn]] static void too_old()
{
	message(1, 0, "%s: Database too old. Please rebuild it.", database_path);
	__builtin_unreachable();
}

static void create_schema()
{
	sqlite3_str *str = sqlite3_str_new(index_db);
	if (str_appendf(str, "PRAGMA user_version = %d", INDEX_VERSION) < 0)
		exit(1);
	char *version_sql = sqlite3_str_finish(str);
	exec_sql(version_sql);
	sqlite3_free(version_sql);
	for (const char *sql : schema_statements)
		exec_sql(sql);
}

// A database that another add is creating at this moment looks empty: its
// file exists, but neither the version nor a table has been written. The
// write lock decides which add creates the schema; the other finds it done.
static void create_or_check_schema()
{
	exec_sql("BEGIN IMMEDIATE");
	int64_t version = query_integer("PRAGMA user_version");
	if (version < 1) {
		if (query_integer("SELECT count(*) FROM sqlite_master") != 0)
			too_old();
		create_schema();
	}
	exec_sql("COMMIT");
}

// Two adds that open a new database at the same moment both switch it to
// WAL; the loser of that race gets "database is locked" at once, without
// the busy handler (SQLite refuses to wait there, to avoid a deadlock). The
// switch is tried again for a while before that counts as a failure.
static void set_journal_mode(const char *sql)
{
	enum { ATTEMPTS = 1000, PAUSE_MS = 10 };
	sqlite3_stmt *stmt = prepare_query(sql, 0);
	for (int attempt = 1;; attempt++) {
		int rc = sqlite3_step(stmt);
		if (rc == SQLITE_ROW || rc == SQLITE_DONE)
			break;
		if ((rc & 0xff) != SQLITE_BUSY || attempt == ATTEMPTS)
			message(1, 0, "unable to process query: %s: %s", sqlite3_errmsg(index_db), sql);
		sqlite3_reset(stmt);
		sqlite3_sleep(PAUSE_MS);
	}
	sqlite3_finalize(stmt);
}

void open_index(int flags, int was_readable)
{
	// One thread uses one connection: SQLite's mutexes and its memory
	// statistics are pure cost here. The settings must precede every
	// other SQLite call, and open_index runs once per run.
	sqlite3_config(SQLITE_CONFIG_SINGLETHREAD);
	sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
	int rc = sqlite3_open_v2(database_path, &index_db, flags, nullptr);
	if (rc != SQLITE_OK)
		message(1, 0, "unable to open database: %s: %s", database_path,
		        index_db ? sqlite3_errmsg(index_db) : sqlite3_errstr(rc));
	// The journal-mode pragma already needs a lock that a concurrent add may
	// hold, so the wait applies from the start, not from its own pragma on.
	sqlite3_busy_timeout(index_db, INT_MAX);
	for (const char *sql : open_pragmas) {
		if (sql == open_pragmas[0])
			set_journal_mode(sql);
		else
			exec_sql(sql);
	}
	if (!was_readable || (flags & SQLITE_OPEN_CREATE))
		create_or_check_schema();
	else if (query_integer("PRAGMA user_version") < 1)
		too_old();
}

void close_index()
{
	sqlite3_close(index_db);
	index_db = nullptr;
}

// ---------------------------------------------------------------------------
// The add command
// ---------------------------------------------------------------------------

string_list add_files;

enum {
	STMT_BEGIN,
	STMT_COMMIT,
	STMT_SELECT_FILE,
	STMT_INSERT_FILE,
	STMT_DELETE_FILE,
	STMT_INSERT_ROWS,
	STMT_COUNT,
};

struct prepared_statement {
	const char *sql;
	sqlite3_stmt *stmt;
};

// statement          text
static prepared_statement statements[] = {
	{"BEGIN IMMEDIATE", nullptr},
	{"COMMIT", nullptr},
	{"SELECT id, mtime FROM file WHERE name == @name", nullptr},
	{"INSERT INTO file (name, mtime) VALUES (@name, @mtime)", nullptr},
	{"DELETE FROM file WHERE name == @name", nullptr},
	{"INSERT OR IGNORE INTO refbank (context, symbol, kind, mode, file, line, column) SELECT context, symbol, kind, mode, file, line, column FROM refbank_collected", nullptr},
};
static_assert(std::size(statements) == STMT_COUNT);

// A row of the file being read, kept until the file is stored; its texts
// are offsets into row_texts, which grows as rows come. Its file is the
// stream of its position: file identities are only looked up when the file
// is stored.
struct index_row {
	size_t symbol;
	size_t context;
	uint32_t symbol_length;
	uint32_t context_length;
	int32_t kind;
	uint32_t mode;
	uint32_t stream;
	uint32_t line;
	uint32_t column;
};

static index_row *rows;
static size_t row_count, row_capacity;
static char *row_texts;
static size_t text_size, text_capacity;
// The context of the last row, whose text is shared by the rows after it.
static const ident *row_context_ident;
static size_t row_context_offset;

// What the index makes of an input stream, taken when a report first
// reaches it: its name under the top directory, null when its positions
// are not indexed, and its modification time. Its identity in the index is
// looked up in the transaction that stores the file, since another add may
// have replaced the file's row since the last one.
struct stream_file {
	char *name;
	int64_t mtime;
	int64_t id;
};

static stream_file *stream_files;
static int synced_streams, stream_files_capacity;
// A report reached the file being read, so its streams are all synced.
static bool file_reported;

// Thrown by the fatal hook while a file is read: the unwinding runs the
// destructors of the walker's guards on its way back to read_file_rows.
struct file_failure {};

static sqlite3_stmt *stmt(int id) { return statements[id].stmt; }

static int param(sqlite3_stmt *s, const char *name)
{
	return sqlite3_bind_parameter_index(s, name);
}

static void finish_statement(sqlite3_stmt *s)
{
	sqlite3_clear_bindings(s);
	sqlite3_reset(s);
}

static void run_statement(int id)
{
	step_query(stmt(id));
	sqlite3_reset(stmt(id));
}

static void *grow_array(void *array, size_t *capacity, size_t needed, size_t element)
{
	if (needed <= *capacity)
		return array;
	size_t grown = *capacity ? *capacity : 1024;
	while (grown < needed)
		grown *= 2;
	void *moved = realloc(array, grown * element);
	if (!moved)
		message(1, errno, "realloc");
	*capacity = grown;
	return moved;
}

// Copies a text into row_texts; returns its offset.
static size_t keep_text(const char *text, size_t length)
{
	row_texts = static_cast<char *>(grow_array(row_texts, &text_capacity, text_size + length, 1));
	memcpy(row_texts + text_size, text, length);
	size_t offset = text_size;
	text_size += length;
	return offset;
}

static index_row *new_row()
{
	rows = static_cast<index_row *>(grow_array(rows, &row_capacity, row_count + 1, sizeof(index_row)));
	index_row *row = &rows[row_count];
	*row = {};
	row_count++;
	return row;
}

// Nothing of a file's rows outlives it: the next file, however small,
// starts from empty buffers.
static void drop_rows()
{
	free(rows);
	free(row_texts);
	rows = nullptr;
	row_texts = nullptr;
	row_count = row_capacity = text_size = text_capacity = 0;
	row_context_ident = nullptr;
}

// The name of a file under the top directory, relative to it; null outside.
static const char *name_under_base(const char *real)
{
	// A top directory of "/" holds every file.
	size_t prefix = base_dir_len == 1 ? 0 : base_dir_len;
	if (strncmp(real, base_dir, prefix) != 0 || real[prefix] != '/')
		return nullptr;
	return real + prefix + 1;
}

// Finds the file's row, replacing it when the file changed since it was
// indexed; returns its identity.
static int64_t file_identity(const char *name, int64_t mtime)
{
	sqlite3_stmt *select = stmt(STMT_SELECT_FILE);
	bind_text(select, param(select, "@name"), "@name", name, -1);
	int found = step_query(select) == SQLITE_ROW;
	int64_t id = found ? sqlite3_column_int64(select, 0) : -1;
	int64_t stored_mtime = found ? sqlite3_column_int64(select, 1) : 0;
	finish_statement(select);
	if (found && stored_mtime == mtime)
		return id;
	if (found) {
		// The cascade takes the file's old rows with it.
		sqlite3_stmt *del = stmt(STMT_DELETE_FILE);
		bind_text(del, param(del, "@name"), "@name", name, -1);
		step_query(del);
		finish_statement(del);
	}
	sqlite3_stmt *insert = stmt(STMT_INSERT_FILE);
	bind_text(insert, param(insert, "@name"), "@name", name, -1);
	bind_int64(insert, param(insert, "@mtime"), "@mtime", mtime);
	step_query(insert);
	finish_statement(insert);
	int64_t created = sqlite3_last_insert_rowid(index_db);
	return created;
}

// A file that cannot be stat'ed or resolved now ends the reading of the
// source file that included it, not the add.
[[noreturn]] static void stream_failure(const char *what, const char *name)
{
	message(0, errno, "%s: %s", what, name);
	throw file_failure{};
}

static stream_file stream_entry(const stream *s)
{
	stream_file entry = { nullptr, 0, -1 };
	if (s->fd == -1)
		return entry;
	struct stat info;
	if (stat(s->name, &info) < 0)
		stream_failure("stat", s->name);
	char *real = realpath(s->name, nullptr);
	if (!real)
		stream_failure("realpath", s->name);
	if (const char *name = name_under_base(real)) {
		if (index_verbose > 1)
			message(0, 0, "filename: %s", name);
		entry.name = strdup(name);
		if (!entry.name)
			message(1, errno, "strdup");
		entry.mtime = info.st_mtime;
	}
	free(real);
	return entry;
}

static void sync_stream_files()
{
	file_reported = true;
	if (synced_streams == input_stream_nr)
		return;
	if (input_stream_nr > stream_files_capacity) {
		void *grown = realloc(stream_files, sizeof(stream_file) * size_t(input_stream_nr));
		if (!grown)
			message(1, errno, "realloc");
		stream_files = static_cast<stream_file *>(grown);
		stream_files_capacity = input_stream_nr;
	}
	// One by one, so that a failure leaves only whole entries behind.
	while (synced_streams < input_stream_nr) {
		stream_files[synced_streams] = stream_entry(&input_streams[synced_streams]);
		synced_streams++;
	}
}

// The streams of a dropped file are gone, and their numbers will be handed
// out again; those of the start-up stay.
static void forget_file_streams()
{
	while (synced_streams > input_stream_nr)
		free(stream_files[--synced_streams].name);
	file_reported = false;
}

// The stream of a position when its file is indexed, or -1.
static int position_stream(const position *pos)
{
	sync_stream_files();
	if (pos->stream >= unsigned(synced_streams) || !stream_files[pos->stream].name)
		return -1;
	return int(pos->stream);
}

static int in_indexed_scope(const symbol *sym)
{
	return include_local_syms || sym->scope == file_scope || sym->scope == global_scope;
}

static index_row *row_at(unsigned mode, const position *pos, int stream)
{
	index_row *row = new_row();
	const ident *context = dissect_ctx ? dissect_ctx->ident : nullptr;
	if (context) {
		if (context != row_context_ident) {
			row_context_ident = context;
			row_context_offset = keep_text(context->name, context->length);
		}
		row->context = row_context_offset;
		row->context_length = context->length;
	}
	row->mode = mode;
	row->stream = uint32_t(stream);
	row->line = pos->line;
	row->column = pos->column;
	return row;
}

static void index_symbol(unsigned mode, position *pos, symbol *sym)
{
	int stream = position_stream(pos);
	if (stream < 0 || !in_indexed_scope(sym))
		return;
	if (!sym->ident) {
		warning(*pos, "empty ident");
		return;
	}
	index_row *row = row_at(mode, pos, stream);
	row->symbol = keep_text(sym->ident->name, sym->ident->length);
	row->symbol_length = sym->ident->length;
	row->kind = sym->dissect_kind;
}

// A member's symbol text: the struct's name, a dot and the member's name,
// cut to 1023 bytes.
static void index_member(unsigned mode, position *pos, symbol *sym, symbol *mem)
{
	enum { MEMBER_TEXT_MAX = 1023 };
	int stream = position_stream(pos);
	if (stream < 0 || !in_indexed_scope(sym))
		return;
	const ident *outer = sym->ident;
	const ident *inner = mem ? mem->ident : nullptr;
	index_row *row = row_at(mode, pos, stream);
	size_t start = outer ? keep_text(outer->name, outer->length) : keep_text("?", 1);
	keep_text(".", 1);
	if (inner)
		keep_text(inner->name, inner->length);
	else
		keep_text(mem ? "?" : "*", 1);
	size_t length = text_size - start;
	if (length > MEMBER_TEXT_MAX) {
		length = MEMBER_TEXT_MAX;
		text_size = start + length;
	}
	row->symbol = start;
	row->symbol_length = uint32_t(length);
	row->kind = 'm';
}

static void index_symbol_def(symbol *sym)
{
	index_symbol(MODE_DEF, &sym->pos, sym);
}

static void index_member_def(symbol *sym, symbol *mem)
{
	index_member(MODE_DEF, &mem->pos, sym, mem);
}

static reporter index_reporter = {
	index_symbol_def,
	index_member_def,
	index_symbol,
	index_member,
};

static void prepare_add_statements()
{
	for (prepared_statement &row : statements)
		row.stmt = prepare_query(row.sql, SQLITE_PREPARE_PERSISTENT);
}

[[noreturn]] static void unwind_fatal_error()
{
	throw file_failure{};
}

// A source file outside the top directory would give no row at all; it is
// refused before it is read. One that cannot be resolved is read all the
// same, so that the front end says what is wrong with it.
static bool outside_top(const char *name)
{
	char *real = realpath(name, nullptr);
	if (!real)
		return false;
	bool outside = !name_under_base(real);
	free(real);
	return outside;
}

// Reads and walks one source file into rows; false after a message when
// the file is left out. A fatal error of the front end (its message is
// already out) unwinds to here instead of ending the add.
static bool read_file_rows(const char *name)
{
	if (outside_top(name)) {
		message(0, 0, "%s: not indexed: outside the top directory %s", name, base_dir);
		return false;
	}
	bool whole = true;
	fatal_hook = unwind_fatal_error;
	try {
		dissect_file(name);
	} catch (const file_failure &) {
		corvel_abandon_file();
		dissect_abandon_file();
		whole = false;
	}
	fatal_hook = nullptr;
	if (!whole)
		message(0, 0, "%s: not indexed", name);
	return whole;
}

// One transaction per file: the identities of its files, with the old rows
// of those that changed since they were indexed, and all its rows are
// stored together, or, when the add ends before the commit, not at all.
// One statement moves the rows, so that the insert keeps its cursors, and
// with them its place in the index, from one row to the next; rows equal in
// key to one before them are ignored.
static void store_file_rows()
{
	run_statement(STMT_BEGIN);
	for (int nr = 0; nr < synced_streams; nr++) {
		stream_file *file = &stream_files[nr];
		if (file->name)
			file->id = file_identity(file->name, file->mtime);
	}
	run_statement(STMT_INSERT_ROWS);
	run_statement(STMT_COMMIT);
}

// Each file is read, walked and stored on its own; then all it made is
// dropped, so that a tree is indexed in one run with the memory and the
// stream numbers of its largest file. Every file is thus indexed as if it
// were the only one, whatever came before it on the command line. Returns
// how many files were left out.
static int index_files()
{
	corvel_keep_startup();
	dissect_start(&index_reporter);
	int left_out = 0;
	for (char *name : add_files) {
		if (!read_file_rows(name))
			left_out++;
		else if (file_reported)
			store_file_rows();
		corvel_drop_file();
		forget_file_streams();
		drop_rows();
	}
	return left_out;
}

// ---------------------------------------------------------------------------
// The rows of the file being stored as a table, read by one INSERT ... SELECT
// ---------------------------------------------------------------------------

enum { COLLECTED_CONTEXT, COLLECTED_SYMBOL, COLLECTED_KIND, COLLECTED_MODE,
       COLLECTED_FILE, COLLECTED_LINE, COLLECTED_COLUMN };

struct collected_cursor {
	sqlite3_vtab_cursor base;
	size_t at;
};

static int collected_connect(sqlite3 *db, void *, int, const char *const *, sqlite3_vtab **table, char **)
{
	int rc = sqlite3_declare_vtab(db, "CREATE TABLE x(context, symbol, kind, mode, file, line, column)");
	if (rc != SQLITE_OK)
		return rc;
	*table = static_cast<sqlite3_vtab *>(sqlite3_malloc(sizeof(sqlite3_vtab)));
	if (!*table)
		return SQLITE_NOMEM;
	memset(*table, 0, sizeof(sqlite3_vtab));
	return SQLITE_OK;
}

static int collected_disconnect(sqlite3_vtab *table)
{
	sqlite3_free(table);
	return SQLITE_OK;
}

static int collected_best_index(sqlite3_vtab *, sqlite3_index_info *info)
{
	info->estimatedCost = double(row_count);
	info->estimatedRows = sqlite3_int64(row_count);
	return SQLITE_OK;
}

static int collected_open(sqlite3_vtab *, sqlite3_vtab_cursor **out)
{
	auto *cursor = static_cast<collected_cursor *>(sqlite3_malloc(sizeof(collected_cursor)));
	if (!cursor)
		return SQLITE_NOMEM;
	memset(cursor, 0, sizeof(*cursor));
	*out = &cursor->base;
	return SQLITE_OK;
}

static int collected_close(sqlite3_vtab_cursor *cursor)
{
	sqlite3_free(cursor);
	return SQLITE_OK;
}

static int collected_filter(sqlite3_vtab_cursor *base, int, const char *, int, sqlite3_value **)
{
	auto *cursor = reinterpret_cast<collected_cursor *>(base);
	cursor->at = 0;
	return SQLITE_OK;
}

static int collected_next(sqlite3_vtab_cursor *base)
{
	auto *cursor = reinterpret_cast<collected_cursor *>(base);
	cursor->at++;
	return SQLITE_OK;
}

static int collected_eof(sqlite3_vtab_cursor *base)
{
	return reinterpret_cast<collected_cursor *>(base)->at >= row_count;
}

static void result_row_text(sqlite3_context *context, size_t offset, uint32_t length)
{
	// An empty context is an empty text, not a null.
	sqlite3_result_text(context, length ? row_texts + offset : "", int(length), SQLITE_STATIC);
}

static int collected_column(sqlite3_vtab_cursor *base, sqlite3_context *context, int column)
{
	const index_row *row = &rows[reinterpret_cast<collected_cursor *>(base)->at];
	switch (column) {
	case COLLECTED_CONTEXT: result_row_text(context, row->context, row->context_length); break;
	case COLLECTED_SYMBOL: result_row_text(context, row->symbol, row->symbol_length); break;
	case COLLECTED_KIND: sqlite3_result_int64(context, row->kind); break;
	case COLLECTED_MODE: sqlite3_result_int64(context, row->mode); break;
	case COLLECTED_FILE: sqlite3_result_int64(context, stream_files[row->stream].id); break;
	case COLLECTED_LINE: sqlite3_result_int64(context, row->line); break;
	case COLLECTED_COLUMN: sqlite3_result_int64(context, row->column); break;
	}
	return SQLITE_OK;
}

static int collected_rowid(sqlite3_vtab_cursor *base, sqlite3_int64 *rowid)
{
	*rowid = sqlite3_int64(reinterpret_cast<collected_cursor *>(base)->at);
	return SQLITE_OK;
}

// Read-only and eponymous: the table exists in every connection that has
// the module, without a schema entry in the database file.
static const sqlite3_module collected_module = {
	0,                     // iVersion
	nullptr,               // xCreate: eponymous only
	collected_connect,
	collected_best_index,
	collected_disconnect,
	nullptr,               // xDestroy
	collected_open,
	collected_close,
	collected_filter,
	collected_next,
	collected_eof,
	collected_column,
	collected_rowid,
	nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};

int add_run(int, char **)
{
	if (sqlite3_create_module(index_db, "refbank_collected", &collected_module, nullptr) != SQLITE_OK)
		message(1, 0, "unable to create module: %s", sqlite3_errmsg(index_db));
	prepare_add_statements();
	int left_out = index_files();
	for (prepared_statement &row : statements) {
		sqlite3_finalize(row.stmt);
		row.stmt = nullptr;
	}
	while (synced_streams > 0)
		free(stream_files[--synced_streams].name);
	free(stream_files);
	stream_files = nullptr;
	stream_files_capacity = 0;
	return left_out ? 1 : 0;
}
