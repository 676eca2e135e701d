// Subsystem 2 of corvel: the units built as separate objects of the library
// (driver and diagnostics, preprocessor, predefined macros, printers, ...).
// Each section lists one unit's records and functions.
#pragma once

#include "foundation.h"

// ---------------------------------------------------------------------------
// diagnostics.cpp (driver-unit): compiler-style messages and error limits
// ---------------------------------------------------------------------------

// Bit 0: an error since it was last cleared; bit 1: a file was read with errors.
extern int has_error;
// Name of the file being processed; compared by identity with stream names.
extern const char *base_filename;

void info(position pos, const char *format, ...) CORVEL_PRINTF(2, 3);
void warning(position pos, const char *format, ...) CORVEL_PRINTF(2, 3);
void corvel_error(position pos, const char *format, ...) CORVEL_PRINTF(2, 3);
[[noreturn]] void error_die(position pos, const char *format, ...) CORVEL_PRINTF(2, 3);
[[noreturn]] void die(const char *format, ...) CORVEL_PRINTF(1, 2);
// An error at the expression; the expression's type becomes bad_ctype.
void expression_error(expression *expr, const char *format, ...) CORVEL_PRINTF(2, 3);

// ---------------------------------------------------------------------------
// driver.cpp (driver-unit): the front-end driver
// ---------------------------------------------------------------------------

// The pre-buffer: start-up text tokenized as stream 0, piece after piece.
extern token *pre_buffer_begin;
extern token **pre_buffer_next;

void add_pre_buffer(const char *format, ...) CORVEL_PRINTF(1, 2);

// ---------------------------------------------------------------------------
// show_type.cpp (tree-print-unit): printers of types
// ---------------------------------------------------------------------------

// A type text grows from the middle of its area in both directions.
enum : size_t { TYPE_TEXT_AREA = 1024 };
struct type_text {
	char *area;
	size_t size;
	char *start;
	char *end;
};

void prepend(type_text *text, const char *format, ...) CORVEL_PRINTF(2, 3);
void append(type_text *text, const char *format, ...) CORVEL_PRINTF(2, 3);
void do_show_type(symbol *sym, type_text *text);
const char *show_typename(symbol *sym);
void show_type(symbol *sym);
const char *modifier_string(uint64_t modifiers);
const char *modifier_name(uint64_t modifiers);
const char *show_as(const ident *as);
const char *builtin_typename(const symbol *sym);
const char *builtin_type_suffix(const symbol *sym);
const char *builtin_ctypename(const ctype *type);

// ---------------------------------------------------------------------------
// The preprocessor (preprocess-unit). Each file below has its own section;
// what one file calls in another is declared in the callee's section.
// ---------------------------------------------------------------------------

// preprocess.cpp: the main walk, directive dispatch, show_token_sequence

// macro.cpp: macro definitions, #define/#undef, the predefine family, dumps

// expand_macro.cpp: macro expansion

// dynamic_macro.cpp: __LINE__, __FILE__, __COUNTER__, __has_... and friends

// include.cpp: #include, #include_next and the include path

// conditional.cpp: #if, #ifdef, #ifndef, #elif, #else, #endif, include guards

// directive.cpp: #error, #warning, #pragma, #line, #ident

// ---------------------------------------------------------------------------
// predefine.cpp (predefine-unit): the predefined macros
// ---------------------------------------------------------------------------
