int x;
// Every fatal message of the tool ends it with status 1; "more arguments
// required" is followed by the hint that names the command.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: sh -c 'cd %t && %refbank search -m ab; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LENGTH %s
// RUN: sh -c 'cd %t && %refbank search -m z; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=ONE %s
// RUN: sh -c 'cd %t && %refbank search -m r-x; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=THREE %s
// RUN: sh -c 'cd %t && %refbank search -e; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=EXPLAIN %s
// RUN: sh -c 'cd %t && %refbank search -l; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=EXPLAIN %s
// RUN: sh -c 'cd %t && %refbank add; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=ADDARGS %s
// RUN: sh -c 'cd %t && %refbank add -v --; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=ADDARGS %s
// RUN: sh -c 'cd %t && %refbank rm -v; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=RMARGS %s
// RUN: sh -c 'cd %t && %refbank -B %t/no-such-dir search; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=BASEDIR %s
// RUN: sh -c 'cd %t && env XLOOK_BASEDIR=%t/no-such-dir %refbank search; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=BASEDIR %s
// RUN: sh -c 'cd %t && %refbank -D missing.sqlite search; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=OPEN %s
// RUN: sh -c 'cd %t && %refbank -D missing.sqlite rm x.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=OPENRM %s
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: sh -c 'cd %t && %refbank search -f "%%n%%"; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=END %s
// RUN: sh -c 'cd %t && %refbank search -f "%%n %%%%"; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=PERCENT %s
// RUN: sh -c 'cd %t && %refbank search -f "%%q"; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=SPEC %s
// RUN: sh -c 'cd %t && rm x.c && %refbank search -f "%%s"; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=FOPEN %s
// LENGTH:refbank: search: the length of mode value must be 1 or 3: ab
// LENGTH-NEXT:exit status 1
// ONE:refbank: search: unknown modificator: z
// ONE-NEXT:exit status 1
// THREE:refbank: search: unknown modificator in the mode value (`r', `w', `m' or `-' expected): x
// THREE-NEXT:exit status 1
// EXPLAIN:refbank: search: one argument required
// EXPLAIN-NEXT:exit status 1
// ADDARGS:refbank: add: more arguments required
// ADDARGS-NEXT:Try 'refbank add --help' for more information.
// ADDARGS-NEXT:exit status 1
// RMARGS:refbank: rm: more arguments required
// RMARGS-NEXT:Try 'refbank rm --help' for more information.
// RMARGS-NEXT:exit status 1
// BASEDIR:refbank: unable to get project base directory: No such file or directory
// BASEDIR-NEXT:exit status 1
// OPEN:refbank: search: unable to open database: missing.sqlite: unable to open database file
// OPEN-NEXT:exit status 1
// OPENRM:refbank: rm: unable to open database: missing.sqlite: unable to open database file
// OPENRM-NEXT:exit status 1
// END:refbank: search: unexpected end of format string
// END-NEXT:xexit status 1
// PERCENT:refbank: search: invalid format specification: %%
// PERCENT-NEXT:x exit status 1
// SPEC:refbank: search: invalid format specification: %q
// SPEC-NEXT:exit status 1
// FOPEN:refbank: search: fopen: x.c: No such file or directory
// FOPEN-NEXT:exit status 1
