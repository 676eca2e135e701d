// The global help text names the database from XLOOK_DATABASE, and -D given
// as well wins over the environment.
// RUN: env XLOOK_DATABASE=from-env.sqlite %refbank --help | FileCheck --match-full-lines --strict-whitespace --check-prefixes=HELP,ENV %s
// RUN: env XLOOK_DATABASE=from-env.sqlite %refbank -D given.sqlite -h | FileCheck --match-full-lines --strict-whitespace --check-prefixes=HELP,OPT %s
// RUN: sh -c '%refbank -h >/dev/null; echo "exit status $?"' | FileCheck --match-full-lines --check-prefix=STATUS %s
// HELP:Usage: refbank [options]
// HELP-NEXT:   or: refbank [options] add    [command options] [--] [compiler options] [files...]
// HELP-NEXT:   or: refbank [options] rm     [command options] pattern
// HELP-NEXT:   or: refbank [options] search [command options] pattern
// HELP-EMPTY:
// HELP-NEXT:These are common refbank commands used in various situations:
// HELP-NEXT:  add      Generate or updates refbank file for c-source code;
// HELP-NEXT:  rm       Remove files from the index by pattern;
// HELP-NEXT:  search   Make index queries.
// HELP-EMPTY:
// HELP-NEXT:Options:
// ENV-NEXT:  -D, --database=FILE    Specify database file (default: from-env.sqlite);
// OPT-NEXT:  -D, --database=FILE    Specify database file (default: given.sqlite);
// HELP-NEXT:  -B, --basedir=DIR      Define project top directory (default is the current directory);
// HELP-NEXT:  -v, --verbose          Show information about what is being done;
// HELP-NEXT:  -h, --help             Show this text and exit.
// HELP-EMPTY:
// HELP-NEXT:Environment:
// HELP-NEXT:  XLOOK_DATABASE        Database file location.
// HELP-NEXT:  XLOOK_BASEDIR         Project top directory.
// HELP-EMPTY:
// HELP-NEXT:Report bugs to authors.
// HELP-EMPTY:
// HELP-NOT:{{.}}
// STATUS:exit status 0
