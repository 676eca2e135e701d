int in_x;
// XLOOK_DATABASE names the database of add and search; -D given as well
// wins over it, for both commands.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c && printf 'int in_y;\n' > %t/y.c
// RUN: cd %t && env XLOOK_DATABASE=env.sqlite %refbank add -nostdinc x.c
// RUN: cd %t && env XLOOK_DATABASE=env.sqlite %refbank -D opt.sqlite add -nostdinc y.c
// RUN: test ! -e %t/refbank.sqlite
// RUN: cd %t && env XLOOK_DATABASE=env.sqlite %refbank search -f '%%f %%n' | FileCheck --match-full-lines --check-prefix=ENV %s
// RUN: cd %t && env XLOOK_DATABASE=env.sqlite %refbank -D opt.sqlite search -f '%%f %%n' | FileCheck --match-full-lines --check-prefix=OPT %s
// RUN: sh %S/Inputs/dump-index.sh %t/opt.sqlite | FileCheck --match-full-lines --check-prefix=OPTDB %s
// ENV:x.c in_x
// ENV-NOT:{{.}}
// OPT:y.c in_y
// OPT-NOT:{{.}}
// OPTDB:1|y.c|{{[0-9]+}}
// OPTDB-NEXT:1|1|5|in_y|118||65536
// OPTDB-NOT:{{.}}
