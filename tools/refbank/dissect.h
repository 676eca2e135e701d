// Cross-reference walker: reads source files without type checking and
// reports, through a reporter's four callbacks, where each symbol, struct
// and member is defined and where and how it is used. Linked into refbank
// and xref-listing.
#pragma once

#include <cstdint>

#include "driver/driver.h"

// Access-mode word: three two-bit letters, each 1 read, 2 write, 3 both.
// Clients print a letter as "-rwm"[letter].
enum : uint32_t {
	MODE_ADDR_R = 0x1,     // the address is taken for reading
	MODE_ADDR_W = 0x2,     // the address is taken so that it can be written through
	MODE_VAL_R = 0x4,      // the value is read
	MODE_VAL_W = 0x8,      // the value is written
	MODE_PTR_R = 0x400,    // what the pointer value points to is read
	MODE_PTR_W = 0x800,    // what the pointer value points to is written
	MODE_DEF = 0x10000,    // a definition; set by clients only
};

// The callbacks, in slot order.
struct reporter {
	// A symbol is defined or declared here.
	void (*r_symbol_def)(symbol *sym);
	// A member of a struct or union is declared.
	void (*r_member_def)(symbol *sym, symbol *mem);
	// A use of a symbol at the position.
	void (*r_symbol)(unsigned mode, position *pos, symbol *sym);
	// A use of a member; a null member is the whole struct or union value.
	void (*r_member)(unsigned mode, position *pos, symbol *sym, symbol *mem);
};

// The reporter given to dissect.
extern reporter *dissect_reporter;
// The symbol whose body or initializer is being walked; null at file level.
extern symbol *dissect_ctx;
// How many struct reports are running, one inside the other.
extern int report_depth;
// How many typeof resolutions are running, one inside the other.
extern int typeof_depth;
// Stands in for a member that a name or a position does not find; its
// ident is the name sought (null for a position) at each report.
extern symbol no_member;

// Reads each named file with __corvel and walks every top-level symbol,
// then the inline function definitions that its list leaves out.
void dissect(reporter *rep, string_list *filelist);
// The two steps of dissect: setting the reporter up, then one file.
void dissect_start(reporter *rep);
void dissect_file(const char *name);
// After a fatal error cut a file's walk short (a client that goes on with
// the next file): the walker's own state as between files.
void dissect_abandon_file();
