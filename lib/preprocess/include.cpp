// #include, #include_next, #argv_include and the include path they search,
// with the directives that the driver writes to build that path from -I,
// -I-, -isystem, -idirafter and -nostdinc.
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "preprocess/preprocess.h"

// Layout of the path, in search order:
//   slot 0                          the including file's directory
//   .. isys_includepath             -I directories
//   .. sys_includepath              -isystem directories
//   .. dirafter_includepath         system directories
//   .. first empty slot             -idirafter directories
// Every slot after the first empty one is empty too.
const char *includepath[INCLUDEPATH_SLOTS] = { "", "/usr/include", "/usr/local/include", nullptr };
const char **quote_includepath = includepath;
const char **angle_includepath = includepath + 1;
const char **isys_includepath = includepath + 1;
const char **sys_includepath = includepath + 1;
const char **dirafter_includepath = includepath + 3;

// Once #nostdinc has run, system directories are not taken any more, even
// when their #add_system lines come later (the driver writes them last).
static bool system_directories_dropped;

enum include_kind { INCLUDE_PLAIN, INCLUDE_NEXT, INCLUDE_ARGV };

// The streams read for earlier source files of the command line, from the
// first stream after start-up up to the first stream of the current source
// file. They do not count as read: a source file must come out the same
// whether it is checked alone or after others, so it sees only the files
// of start-up (the -include files) and its own.
static bool source_file_seen;
static int earlier_files_begin;
static int earlier_files_end;

void start_source_file_includes()
{
	if (!source_file_seen) {
		earlier_files_begin = input_stream_nr;
		source_file_seen = true;
	}
	earlier_files_end = input_stream_nr;
}

// The file name of a directive, and the full path tried for it.
enum : size_t { NAME_BUFFER = 256, PATH_BUFFER = 4096 };
static char token_name_sequence[NAME_BUFFER];
static char full_path[PATH_BUFFER];

static const char **first_empty_slot(const char **slot)
{
	while (*slot)
		slot++;
	return slot;
}

static bool is_path_entry(const char *dir)
{
	for (const char **slot = includepath; *slot; slot++)
		if (strcmp(*slot, dir) == 0)
			return true;
	return false;
}

static void check_path_room(position pos)
{
	if (includepath[INCLUDEPATH_LAST_ENTRY])
		error_die(pos, "too many include path entries");
}

// Entries from `where` to the end move one slot further.
static void insert_path(const char **where, const char *dir)
{
	const char **end = first_empty_slot(where);
	memmove(where + 1, where, (end - where) * sizeof *where);
	*where = dir;
}

// The directory of one path-directive operand, or none after reporting a
// token that is not a string.
static const char *path_operand(token *t, bool is_warning)
{
	if (token_type_of(t) != TOKEN_STRING) {
		if (is_warning)
			warning(t->pos, "expected path string");
		else
			corvel_error(t->pos, "expected path string");
		return nullptr;
	}
	return static_cast<const char *>(xmemdup(t->string->data, t->string->length));
}

// Runs `add` on each string operand of a path directive, stopping at the
// first operand that is not a string.
template <class Add> static void for_each_path_operand(token *directive, bool is_warning, Add add)
{
	for (token *t = directive->next; t != &eof_token_entry; t = t->next) {
		const char *dir = path_operand(t, is_warning);
		if (!dir)
			return;
		add(t->pos, dir);
	}
}

int handle_add_include(int, token **, token *directive)
{
	for_each_path_operand(directive, true, [](position pos, const char *dir) {
		if (is_path_entry(dir))
			return;
		check_path_room(pos);
		const char **where = isys_includepath;
		insert_path(where, dir);
		if (dirafter_includepath >= where)
			dirafter_includepath++;
		if (sys_includepath >= where)
			sys_includepath++;
		isys_includepath++;
	});
	return 1;
}

int handle_add_isystem(int, token **, token *directive)
{
	for_each_path_operand(directive, false, [](position pos, const char *dir) {
		if (is_path_entry(dir))
			return;
		check_path_room(pos);
		const char **where = sys_includepath;
		insert_path(where, dir);
		if (dirafter_includepath >= where)
			dirafter_includepath++;
		sys_includepath++;
	});
	return 1;
}

int handle_add_system(int, token **, token *directive)
{
	for_each_path_operand(directive, false, [](position pos, const char *dir) {
		if (system_directories_dropped || is_path_entry(dir))
			return;
		check_path_room(pos);
		insert_path(dirafter_includepath, dir);
		dirafter_includepath++;
	});
	return 1;
}

// Appended at the end, even when the directory is already in the path.
int handle_add_dirafter(int, token **, token *directive)
{
	for_each_path_operand(directive, false, [](position pos, const char *dir) {
		check_path_room(pos);
		const char **end = first_empty_slot(includepath);
		end[0] = dir;
		end[1] = nullptr;
	});
	return 1;
}

// Drops the system directories, those already in the path and those that
// #add_system lines add later; -I, -isystem and -idirafter directories stay,
// whichever order the options came in.
int handle_nostdinc(int, token **, token *)
{
	const char **end = first_empty_slot(dirafter_includepath);
	ptrdiff_t dropped = dirafter_includepath - sys_includepath;
	memmove(sys_includepath, dirafter_includepath, (end - dirafter_includepath) * sizeof *end);
	for (const char **slot = end - dropped; slot < end; slot++)
		*slot = nullptr;
	dirafter_includepath = sys_includepath;
	system_directories_dropped = true;
	return 1;
}

// -I-: quoted names no longer look in the including file's directory, and
// names in angle brackets skip the -I directories given so far.
int handle_split_include(int, token **, token *)
{
	quote_includepath = includepath + 1;
	angle_includepath = sys_includepath;
	return 1;
}

static bool macro_is_defined(ident *id)
{
	symbol *sym = lookup_symbol(id, NS_MACRO | NS_UNDEF);
	return sym && sym->ns == NS_MACRO;
}

// A file read before needs no second reading when it said #pragma once, or
// when it lay wholly inside a guard whose macro is defined now (a file with
// no guard macro produced no tokens at all). Only the readings of start-up
// and of the current source file count: a source file sees the headers it
// includes whatever the files before it read (the streams of earlier files
// may also have been retired, their numbers reused).
static bool already_read(const char *name)
{
	for (int nr = hash_stream(name); nr >= 0; nr = input_streams[nr].hash_next) {
		const stream *s = &input_streams[nr];
		if (nr >= earlier_files_begin && nr < earlier_files_end)
			continue;
		if (strcmp(s->name, name) != 0)
			continue;
		if (s->once)
			return true;
		if (s->guard_verdict == 3 && (!s->guard_macro || macro_is_defined(s->guard_macro)))
			return true;
	}
	return false;
}

// Builds directory + file name in full_path; false when it does not fit,
// which the search takes for a file that is not there.
static bool build_full_path(const char *dir, size_t name_length)
{
	size_t dir_length = strlen(dir);
	bool slash = dir_length && dir[dir_length - 1] != '/';
	if (dir_length + slash + name_length > PATH_BUFFER)
		return false;
	memcpy(full_path, dir, dir_length);
	if (slash)
		full_path[dir_length] = '/';
	memcpy(full_path + dir_length + slash, token_name_sequence, name_length);
	return true;
}

// A file keeps all its tokens until the walk has passed them, so every
// level of a file that includes itself without a guard would hold another
// copy of it; nesting deeper than this is refused.
enum { MAX_INCLUDE_DEPTH = 200 };

// Looks for the file name of token_name_sequence (`name_length` counts its
// terminator) in `dir`; splices its tokens in at the link. 1 when the file
// was read or needs no reading, 0 when it is not there.
static int try_include(position include_pos, const char *dir, size_t name_length, token **link,
                       const char **next_path)
{
	if (!build_full_path(dir, name_length))
		return 0;
	if (already_read(full_path))
		return 1;
	if (include_level >= MAX_INCLUDE_DEPTH)
		error_die(include_pos, "#include nested too deeply (more than %d levels)",
		          int(MAX_INCLUDE_DEPTH));
	int fd = open(full_path, O_RDONLY);
	if (fd < 0)
		return 0;
	// A directory opens too, but it is not a file to include.
	struct stat info;
	if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
		close(fd);
		return 0;
	}
	const char *name = static_cast<const char *>(xmemdup(full_path, strlen(full_path) + 1));
	*link = tokenize(&include_pos, name, fd, *link, next_path);
	close(fd);
	return 1;
}

// Macro-expands the rest of the line for #include MACRO.
static void expand_include_line(token **link)
{
	while (*link != &eof_token_entry) {
		token *t = *link;
		if (token_type_of(t) == TOKEN_UNTAINT) {
			t->ident->flags &= ~IDENT_TAINTED;
			*link = t->next;
			continue;
		}
		if (!expand_identifier(link))
			continue;
		link = &t->next;
	}
}

// Joins the texts of the name tokens into token_name_sequence; returns the
// length with the terminator, or 0 when the name does not fit. The angle
// form ends at the first '>'; `pos` is where a missing one is reported.
static size_t name_sequence(token *t, bool angle, position pos)
{
	size_t length = 0;
	bool fits = true;
	for (; t != &eof_token_entry; t = t->next) {
		if (angle && is_special(t, '>'))
			break;
		const char *text;
		size_t piece;
		if (token_type_of(t) == TOKEN_STRING) {
			text = t->string->data;
			piece = t->string->length - 1;
		} else {
			text = show_token(t);
			piece = strlen(text);
		}
		if (length + piece >= NAME_BUFFER) {
			fits = false;
			piece = NAME_BUFFER - 1 - length;
		}
		memcpy(token_name_sequence + length, text, piece);
		length += piece;
	}
	token_name_sequence[length] = '\0';
	if (angle && t == &eof_token_entry)
		corvel_error(pos, "expected '>' at end of filename");
	return fits ? length + 1 : 0;
}

// The including file's directory for its quoted includes: its name up to
// the last '/', without leading "./" segments.
static const char *stream_directory(stream *s)
{
	if (s->directory)
		return s->directory;
	const char *name = s->name;
	const char *slash = strrchr(name, '/');
	const char *end = slash ? slash + 1 : name;
	while (name[0] == '.' && name[1] == '/' && name < end) {
		name++;
		while (*name == '/' && name < end)
			name++;
	}
	s->directory = strndup(name, end - name);
	if (!s->directory)
		die("out of memory");
	return s->directory;
}

// The slot where the search of the name starts.
static const char **search_start(int nr, int kind, bool angle)
{
	stream *s = &input_streams[nr];
	switch (kind) {
	case INCLUDE_ARGV:
		includepath[0] = "";
		return includepath;
	case INCLUDE_NEXT:
		// A file that no search found (a source file, an absolute name)
		// continues after the including file's slot.
		if (!s->next_path || s->next_path == includepath)
			return includepath + 1;
		return s->next_path;
	default:
		includepath[0] = stream_directory(s);
		return angle ? angle_includepath : quote_includepath;
	}
}

static int handle_include_path(int nr, token **link, token *directive, int kind)
{
	token *first = directive->next;
	bool angle = is_special(first, '<');
	if (!angle) {
		expand_include_line(&directive->next);
		first = directive->next;
		angle = is_special(first, '<');
	}
	if (angle)
		first = first->next;
	// With no name at all, the directive itself is the place to blame.
	position pos = first != &eof_token_entry ? first->pos : directive->pos;
	size_t length = name_sequence(first, angle, pos);
	if (length) {
		if (token_name_sequence[0] == '/') {
			if (try_include(pos, "", length, link, includepath))
				return 0;
		} else {
			for (const char **slot = search_start(nr, kind, angle); *slot; slot++)
				if (try_include(pos, *slot, length, link, slot + 1))
					return 0;
		}
	}
	error_die(pos, "unable to open '%s'", token_name_sequence);
}

void save_include_path(include_path_state *state)
{
	memcpy(state->slots, includepath, sizeof includepath);
	state->quote = quote_includepath - includepath;
	state->angle = angle_includepath - includepath;
	state->isys = isys_includepath - includepath;
	state->sys = sys_includepath - includepath;
	state->dirafter = dirafter_includepath - includepath;
	state->system_directories_dropped = system_directories_dropped;
}

void restore_include_path(const include_path_state *state)
{
	memcpy(includepath, state->slots, sizeof includepath);
	quote_includepath = includepath + state->quote;
	angle_includepath = includepath + state->angle;
	isys_includepath = includepath + state->isys;
	sys_includepath = includepath + state->sys;
	dirafter_includepath = includepath + state->dirafter;
	system_directories_dropped = state->system_directories_dropped;
}

int handle_include(int nr, token **link, token *directive)
{
	return handle_include_path(nr, link, directive, INCLUDE_PLAIN);
}

int handle_include_next(int nr, token **link, token *directive)
{
	return handle_include_path(nr, link, directive, INCLUDE_NEXT);
}

int handle_argv_include(int nr, token **link, token *directive)
{
	return handle_include_path(nr, link, directive, INCLUDE_ARGV);
}
