int x;
// Files that are not an index give a fatal message, never a crash: random
// bytes, an empty file, a database of another program (user_version 0), and
// one whose version is set but that lacks the tables. An empty file opened
// read-only cannot be switched to WAL, which is fatal too.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: head -c 8192 /dev/urandom > %t/random.sqlite
// RUN: sh -c 'cd %t && %refbank -D random.sqlite search; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=RANDOM %s
// RUN: sh -c 'cd %t && %refbank -D random.sqlite add -nostdinc x.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=RANDOMADD %s
// RUN: touch %t/empty.sqlite
// RUN: sh -c 'cd %t && %refbank -D empty.sqlite search; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=EMPTY %s
// RUN: sqlite3 %t/other.sqlite 'PRAGMA journal_mode = WAL' 'CREATE TABLE notes (body TEXT)' > /dev/null
// RUN: sh -c 'cd %t && %refbank -D other.sqlite search; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=OTHER %s
// RUN: sh -c 'cd %t && %refbank -D other.sqlite add -nostdinc x.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=OTHERADD %s
// RUN: sqlite3 %t/versioned.sqlite 'PRAGMA journal_mode = WAL' 'CREATE TABLE notes (body TEXT)' 'PRAGMA user_version = 3' > /dev/null
// RUN: sh -c 'cd %t && %refbank -D versioned.sqlite search; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=VERSIONED %s
// RUN: sh -c 'cd %t && %refbank -D versioned.sqlite add -nostdinc x.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=VERSIONEDADD %s
// RUN: sh -c 'cd %t && %refbank -D versioned.sqlite rm x.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=VERSIONEDRM %s
// RANDOM:refbank: search: unable to {{prepare|process}} query: file is not a database: PRAGMA journal_mode = WAL
// RANDOM-NEXT:exit status 1
// RANDOMADD:refbank: add: unable to {{prepare|process}} query: file is not a database: PRAGMA journal_mode = WAL
// RANDOMADD-NEXT:exit status 1
// EMPTY:refbank: search: unable to process query: attempt to write a readonly database: PRAGMA journal_mode = WAL
// EMPTY-NEXT:exit status 1
// OTHER:refbank: search: other.sqlite: Database too old. Please rebuild it.
// OTHER-NEXT:exit status 1
// OTHERADD:refbank: add: other.sqlite: Database too old. Please rebuild it.
// OTHERADD-NEXT:exit status 1
// VERSIONED:refbank: search: sql query failed: no such table: refbank
// VERSIONED-NEXT:exit status 1
// VERSIONEDADD:refbank: add: unable to prepare query: no such table: file: SELECT id, mtime FROM file WHERE name == @name
// VERSIONEDADD-NEXT:exit status 1
// VERSIONEDRM:refbank: rm: unable to prepare query: no such table: file: DELETE FROM file WHERE name GLOB @file
// VERSIONEDRM-NEXT:exit status 1
