int NAME;
// The first option add does not know starts the front end's command line,
// and a "--" before it is dropped: -E prints the preprocessed file and
// indexes nothing, -D defines a macro for the indexed file.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank add -E -nostdinc x.c | FileCheck --match-full-lines --check-prefix=PRE %s
// RUN: cd %t && %refbank add -v -- -E -nostdinc x.c | FileCheck --match-full-lines --check-prefix=PRE %s
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite | FileCheck --allow-empty --check-prefix=EMPTY %s
// RUN: cd %t && %refbank add -DNAME=by_option -nostdinc x.c
// RUN: cd %t && %refbank -D sep.sqlite add --include-local-syms -- -DNAME=after_separator -nostdinc x.c
// RUN: cd %t && %refbank search -f '%%n %%m' | FileCheck --match-full-lines --check-prefix=OPTION %s
// RUN: cd %t && %refbank -D sep.sqlite search -f '%%n %%m' | FileCheck --match-full-lines --check-prefix=SEPARATOR %s
// PRE:int NAME;
// PRE-NOT:{{.}}
// EMPTY-NOT:{{.}}
// OPTION:by_option def
// OPTION-NOT:{{.}}
// SEPARATOR:after_separator def
// SEPARATOR-NOT:{{.}}
