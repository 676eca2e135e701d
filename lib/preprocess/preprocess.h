// The preprocess stage: directives, macros and their expansion, includes,
// conditionals, predefined and dynamic macros, and the pre-buffer that
// start-up fills with directive lines. Each file below has its own section;
// what one file calls in another is declared in the callee's section.
#pragma once

#include "ast/ast.h"

// ---------------------------------------------------------------------------
// preprocess.cpp: the main walk, directive dispatch, show_token_sequence
// ---------------------------------------------------------------------------

// Expands the identifier at the link when it names a macro, as the main walk
// does; 0 when it was replaced by an expansion that must be rescanned from
// the link, 1 when the token at the link stays.
int expand_identifier(token **link);

extern int false_nesting;          // depth of skipped conditional groups
extern unsigned char expanding;    // 1 while a call of `expand` is collecting
extern int include_level;          // stream-begin minus stream-end tokens met
extern int counter_macro;          // the next value of __COUNTER__
extern int preprocessing;          // 1 while `preprocess` runs

// Text of a token sequence quoted in messages, at most this many bytes with
// the terminator.
enum : size_t { TOKEN_SEQUENCE_SIZE = 8191 };

token *preprocess(token *list);
void preprocessor_line(int stream, token **link);
int handle_nondirective(int stream, token **link, token *directive);
const char *show_token_sequence(token *list);
// The same text with every token spelled by `spell` (quote_token for #x).
std::string_view token_sequence_text(token *list, std::string_view (*spell)(const token *));
void init_preprocessor();
// Called by the driver as each source file starts: the file begins from the
// preprocessor state that start-up left, whatever the files before it left.
void start_source_file();
// Something outside a candidate include guard was met in the stream.
void mark_outside_guard(int stream);
// A stream-begin or stream-end token is met: the include level follows it,
// and the end of a stream closes its open conditionals.
void pass_stream_marker(const token *t);

// ---------------------------------------------------------------------------
// macro.cpp: macro definitions, #define/#undef, the predefine family, dumps
// ---------------------------------------------------------------------------

// Fields of a parameter count token (TOKEN_ARG_COUNT): the head token holds
// the number of parameters in the low bits, each parameter's token its uses.
enum : unsigned {
	ARG_COUNT_MASK = 0x3ff,
	ARG_PLAIN_SHIFT = 0,
	ARG_PASTE_SHIFT = 10,
	ARG_STRINGIFY_SHIFT = 20,
	ARG_VARIADIC = 1u << 30,
	MAX_MACRO_PARAMETERS = 1023,
};

extern ident_list macros;   // every identifier that got a new macro record, in order

int handle_define(int stream, token **link, token *directive);
int handle_weak_define(int stream, token **link, token *directive);
int handle_strong_define(int stream, token **link, token *directive);
int handle_undef(int stream, token **link, token *directive);
int handle_strong_undef(int stream, token **link, token *directive);
int do_handle_define(token *directive, int strength);
int do_define(position pos, token *directive, ident *name, token *arglist, token *expansion,
              int strength);
void do_handle_undef(token *directive, int strength);
// The value is formatted by `format` (none or "" for an empty body) and must
// be one number or one identifier.
void predefine(const char *name, int weak, const char *format, ...) CORVEL_PRINTF(3, 4);
void predefine_nostd(const char *name);
void predefine_strong(const char *format, ...) CORVEL_PRINTF(1, 2);
void predefine_weak(const char *format, ...) CORVEL_PRINTF(1, 2);
int token_list_different(const token *a, const token *b);
void dump_macro_definitions();
void dump_macro(symbol *sym);

// ---------------------------------------------------------------------------
// expand_macro.cpp: macro expansion
// ---------------------------------------------------------------------------

// One argument of the invocation being expanded, per parameter.
struct macro_argument {
	token *raw;           // as collected; none when absent or consumed
	token *expanded;      // fully expanded, for plain uses
	token *stringified;   // one string token, for uses after "#"
	int plain_uses;
	int paste_uses;
	int stringify_uses;
};

// Nested argument expansions beyond this depth are refused.
enum : int { MAX_EXPANSION_DEPTH = 1000 };
// Expansions running one inside the other, and whether the outermost one
// has reported the limit.
extern int expansion_depth;
extern bool reported_depth;

int expand(token **link, symbol *sym);
token *collect_arg(token *prev, int vararg, const token *name, int shared_uses);

// ---------------------------------------------------------------------------
// dynamic_macro.cpp: __LINE__, __FILE__, __COUNTER__, __has_... and friends
// ---------------------------------------------------------------------------

void expand_line(token *tok, symbol *sym);
void expand_file(token *tok, symbol *sym);
void expand_basefile(token *tok, symbol *sym);
void expand_date(token *tok, symbol *sym);
void expand_time(token *tok, symbol *sym);
void expand_counter(token *tok, symbol *sym);
void expand_include_level(token *tok, symbol *sym);
int expand_has_attribute(token *tok, macro_argument *args);
int expand_has_builtin(token *tok, macro_argument *args);
int expand_has_extension(token *tok, macro_argument *args);
int expand_has_feature(token *tok, macro_argument *args);

// ---------------------------------------------------------------------------
// include.cpp: #include, #include_next and the include path
// ---------------------------------------------------------------------------

// The include path: one directory per slot, searched from a start slot up to
// the first empty slot. Slot 0 holds the directory of the including file (the
// search rewrites it), so at most 298 directories can be added.
enum : int { INCLUDEPATH_SLOTS = 301, INCLUDEPATH_LAST_ENTRY = 298 };
extern const char *includepath[INCLUDEPATH_SLOTS];
// Where a quoted name and a name in angle brackets start their search.
extern const char **quote_includepath;
extern const char **angle_includepath;
// Where #add_include, #add_isystem and #add_system insert.
extern const char **isys_includepath;
extern const char **sys_includepath;
extern const char **dirafter_includepath;

// The include path and its insertion points, saved and put back whole (a
// source file may change the path with the #add_ directives).
struct include_path_state {
	const char *slots[INCLUDEPATH_SLOTS];
	ptrdiff_t quote, angle, isys, sys, dirafter;
	bool system_directories_dropped;
};
void save_include_path(include_path_state *state);
void restore_include_path(const include_path_state *state);

// Run by start_source_file: the files read for the source files before
// the current one no longer count as read (#pragma once, include guards).
void start_source_file_includes();

int handle_include(int stream, token **link, token *directive);
int handle_include_next(int stream, token **link, token *directive);
int handle_argv_include(int stream, token **link, token *directive);
int handle_add_include(int stream, token **link, token *directive);
int handle_add_isystem(int stream, token **link, token *directive);
int handle_add_system(int stream, token **link, token *directive);
int handle_add_dirafter(int stream, token **link, token *directive);
int handle_split_include(int stream, token **link, token *directive);
int handle_nostdinc(int stream, token **link, token *directive);

// ---------------------------------------------------------------------------
// conditional.cpp: #if, #ifdef, #ifndef, #elif, #else, #endif, include guards
// ---------------------------------------------------------------------------

int handle_if(int stream, token **link, token *directive);
int handle_ifdef(int stream, token **link, token *directive);
int handle_ifndef(int stream, token **link, token *directive);
int handle_elif(int stream, token **link, token *directive);
int handle_else(int stream, token **link, token *directive);
int handle_endif(int stream, token **link, token *directive);
// The truth of the #if expression whose first token is at the link; its
// tokens stay in the line.
int expression_value(token **link);

// ---------------------------------------------------------------------------
// directive.cpp: #error, #warning, #pragma, #line, #ident
// ---------------------------------------------------------------------------

int handle_warning(int stream, token **link, token *directive);
int handle_error(int stream, token **link, token *directive);
int handle_pragma(int stream, token **link, token *directive);
// #line, and the line markers "# 12 "file"": accepted and ignored.
int handle_line(int stream, token **link, token *directive);
int handle_ident(int stream, token **link, token *directive);

// ---------------------------------------------------------------------------
// predefine.cpp: the predefined macros and the pre-buffer
// ---------------------------------------------------------------------------

// The pre-buffer: start-up text tokenized as stream 0, piece after piece.
extern token *pre_buffer_begin;
extern token **pre_buffer_next;

void add_pre_buffer(const char *format, ...) CORVEL_PRINTF(1, 2);

void predefined_macros();

// ---------------------------------------------------------------------------
// conditional.cpp (preprocess_hooks): the calls into the stages above,
// installed at start-up by install_stage_hooks
// ---------------------------------------------------------------------------

// The #if expression is read by the parser's conditional-expression rule
// and valued by the checker (through ast_hooks.expression_value).
struct preprocess_hook_table {
	token *(*conditional_expression)(token *tok, expression **slot);   // conditional_expression
};
extern preprocess_hook_table preprocess_hooks;
