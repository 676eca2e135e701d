int in_sub;
// XLOOK_BASEDIR, naming an existing directory, is the top directory: add
// stores names relative to it and search reads source lines from it; -B
// given as well wins over it. A file outside the top directory that -B
// gives is refused.
// RUN: rm -rf %t && mkdir -p %t/top/sub %t/other && cp %s %t/top/sub/x.c
// RUN: cd %t/top/sub && env XLOOK_BASEDIR=%t/top %refbank add -nostdinc x.c
// RUN: cd %t/top/sub && env XLOOK_BASEDIR=%t/top %refbank search -f '%%f %%l %%s' | FileCheck --match-full-lines --check-prefix=TOP %s
// RUN: cd %t/top/sub && env XLOOK_BASEDIR=%t/other %refbank -B %t/top -D opt.sqlite add -nostdinc x.c
// RUN: cd %t/top/sub && env XLOOK_BASEDIR=%t/other %refbank -B %t/top -D opt.sqlite search -f '%%f %%l %%s' | FileCheck --match-full-lines --check-prefix=TOP %s
// RUN: cd %t/top/sub && env XLOOK_BASEDIR=%t/top not %refbank -B %t/other -D out.sqlite add -nostdinc x.c 2>&1 | FileCheck --match-full-lines --check-prefix=REFUSED %s
// RUN: sh %S/Inputs/dump-index.sh %t/top/sub/out.sqlite | FileCheck --allow-empty --check-prefix=OUTSIDE %s
// TOP:sub/x.c 1 int in_sub;
// TOP-NOT:{{.}}
// REFUSED:refbank: add: x.c: not indexed: outside the top directory {{.*}}/other
// REFUSED-NOT:{{.}}
// OUTSIDE-NOT:{{.}}
