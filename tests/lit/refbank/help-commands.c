// Each command prints its own help text after the command name.
// RUN: %refbank add --help | FileCheck --match-full-lines --strict-whitespace --check-prefix=ADD %s
// RUN: %refbank rm -h | FileCheck --match-full-lines --strict-whitespace --check-prefix=RM %s
// RUN: %refbank search --help | FileCheck --match-full-lines --strict-whitespace --check-prefix=SEARCH %s
// RUN: sh -c '%refbank search -h >/dev/null; echo "exit status $?"' | FileCheck --match-full-lines --check-prefix=STATUS %s
// ADD:Usage: refbank add [options] [--] [compiler options] files...
// ADD-EMPTY:
// ADD-NEXT:Utility creates or updates a symbol index.
// ADD-EMPTY:
// ADD-NEXT:Options:
// ADD-NEXT:  --include-local-syms   Include into the index local symbols;
// ADD-NEXT:  -v, --verbose          Show information about what is being done;
// ADD-NEXT:  -h, --help             Show this text and exit.
// ADD-EMPTY:
// ADD-NEXT:Report bugs to authors.
// ADD-EMPTY:
// ADD-NOT:{{.}}
// RM:Usage: refbank rm [options] pattern
// RM-EMPTY:
// RM-NEXT:Utility removes source files from the index.
// RM-NEXT:The pattern is a glob(7) wildcard pattern.
// RM-EMPTY:
// RM-NEXT:Options:
// RM-NEXT:  -v, --verbose          Show information about what is being done;
// RM-NEXT:  -h, --help             Show this text and exit.
// RM-EMPTY:
// RM-NEXT:Report bugs to authors.
// RM-EMPTY:
// RM-NOT:{{.}}
// SEARCH:Usage: refbank search [options] [pattern]
// SEARCH-NEXT:   or: refbank search [options] (-e|-l) filename[:linenr[:column]]
// SEARCH-EMPTY:
// SEARCH-NEXT:Utility searches information about symbol by pattern.
// SEARCH-NEXT:The pattern is a glob(7) wildcard pattern.
// SEARCH-EMPTY:
// SEARCH-NEXT:Options:
// SEARCH-NEXT:  -f, --format=STRING    Specify an output format;
// SEARCH-NEXT:  -p, --path=PATTERN     Search symbols only in specified directories;
// SEARCH-NEXT:  -m, --mode=MODE        Search only the specified type of access;
// SEARCH-NEXT:  -k, --kind=KIND        Specify a kind of symbol;
// SEARCH-NEXT:  -e, --explain          Show what happens in the specified file position;
// SEARCH-NEXT:  -l, --location         Show usage of symbols from a specific file position;
// SEARCH-NEXT:  -v, --verbose          Show information about what is being done;
// SEARCH-NEXT:  -h, --help             Show this text and exit.
// SEARCH-EMPTY:
// SEARCH-NEXT:The KIND can be one of the following: `s', `f', `v', `m'.
// SEARCH-EMPTY:
// SEARCH-NEXT:Report bugs to authors.
// SEARCH-EMPTY:
// SEARCH-NOT:{{.}}
// STATUS:exit status 0
