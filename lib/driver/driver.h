// The driver stage: the command line and the per-file pipeline that the
// programs call. Each section lists one source file's records and functions.
#pragma once

#include "ir/ir.h"

// ---------------------------------------------------------------------------
// command_line.cpp: handle_switch and handle_switch_finalize
// ---------------------------------------------------------------------------

// `slot` points into an argument vector that ends with a null pointer (as
// main's does), `option` is *slot without its leading '-'. Returns the
// last slot used: `slot`, or the next one when the option took a value.
char **handle_switch(char *option, char **slot);
void handle_switch_finalize();

// ---------------------------------------------------------------------------
// driver.cpp: the front-end driver
// ---------------------------------------------------------------------------

// The source file names of the command line, in order.
typedef list<char> string_list;

// Reads the command line, defines the predefined macros and runs the
// pre-buffer; returns the top-level symbols of the -include files.
symbol_list corvel_initialize(int argc, char **argv, string_list *files);
// One source file's top-level symbols: with its tokens kept, released
// (unchecked) or released and checked.
symbol_list corvel_keep_tokens(const char *name);
symbol_list __corvel(const char *name);
symbol_list corvel(const char *name);

// drop_file.cpp: reading many files in one run with the memory of the
// largest one. `corvel_keep_startup`, once after `corvel_initialize`, keeps
// what the start-up made; `corvel_drop_file`, after a file's symbols were
// used, gives back everything the file made and puts every record of the
// start-up back as it was, so the next file is read exactly as if it were
// the first. What holds for the whole run stays: the identifiers of the
// start-up, the diagnostics' limits and error bits, __COUNTER__, and which
// files need no second reading. Symbol lists of dropped files, positions in
// their streams and identifiers that they made are gone, and so is the IR
// of its functions.
void corvel_keep_startup();
void corvel_drop_file();
// A program that goes on after a fatal error (its `fatal_hook` unwinds back
// to it) calls this before `corvel_drop_file`: it ends what the cut-short
// reading left open (scopes, nesting counters, tainted macro names, the
// descriptor being scanned), so that the next file is read as the first.
void corvel_abandon_file();

// Installs the hooks by which the lower stages reach the higher ones (the
// #if expression, constant values in type layout, the parser's keywords,
// the target descriptions); corvel_initialize starts with it. Calling it
// again changes nothing.
void install_stage_hooks();
