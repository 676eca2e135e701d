int x;
// An index whose user_version is below 1 is refused by every command.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: sqlite3 %t/refbank.sqlite 'PRAGMA user_version = 0'
// RUN: sh -c 'cd %t && %refbank search; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=SEARCH %s
// RUN: sh -c 'cd %t && %refbank add -nostdinc x.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=ADD %s
// RUN: sh -c 'cd %t && %refbank rm x.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=RM %s
// SEARCH:refbank: search: refbank.sqlite: Database too old. Please rebuild it.
// SEARCH-NEXT:exit status 1
// ADD:refbank: add: refbank.sqlite: Database too old. Please rebuild it.
// ADD-NEXT:exit status 1
// RM:refbank: rm: refbank.sqlite: Database too old. Please rebuild it.
// RM-NEXT:exit status 1
