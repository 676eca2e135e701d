int counted;
// Every -v, of the tool or of its command, counts; the file names of add
// and the SQL text of search and rm show from the second one on.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank -v add -nostdinc x.c 2>&1 | FileCheck --allow-empty --check-prefix=QUIET %s
// RUN: cd %t && %refbank -v search -f '%%n' 2>&1 | FileCheck --match-full-lines --check-prefix=QUIETSEARCH %s
// RUN: cd %t && %refbank -v -v add -nostdinc x.c 2>&1 | FileCheck --match-full-lines --check-prefix=ADD %s
// RUN: cd %t && %refbank -v add -v -nostdinc x.c 2>&1 | FileCheck --match-full-lines --check-prefix=ADD %s
// RUN: cd %t && %refbank add -v --verbose -nostdinc x.c 2>&1 | FileCheck --match-full-lines --check-prefix=ADD %s
// RUN: cd %t && %refbank --verbose search -v -f '%%n' counted 2>&1 | FileCheck --match-full-lines --check-prefix=SEARCH %s
// RUN: cd %t && %refbank rm -v -v nothing.c 2>&1 | FileCheck --match-full-lines --check-prefix=RM %s
// QUIET-NOT:{{.}}
// QUIETSEARCH:counted
// QUIETSEARCH-NOT:{{.}}
// ADD:refbank: add: filename: x.c
// ADD-NOT:{{.}}
// SEARCH:refbank: search: SQL: SELECT file.name, refbank.line, refbank.column, refbank.context, refbank.symbol, refbank.mode, refbank.kind FROM refbank, file WHERE refbank.file == file.id AND refbank.symbol == 'counted' ORDER BY file.name, refbank.line, refbank.column ASC
// SEARCH-NEXT:counted
// SEARCH-NOT:{{.}}
// RM:refbank: rm: SQL: DELETE FROM file WHERE name GLOB @file
// RM-NOT:{{.}}
