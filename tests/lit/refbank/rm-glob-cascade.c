#include "a.h"
#include "sub/b.h"
int in_c;
// rm with *.h removes every stored header, in subdirectories too, and their
// rows go with them; the .c file and its rows stay.
// RUN: rm -rf %t && mkdir -p %t/sub && cp %s %t/x.c
// RUN: echo 'int in_a;' > %t/a.h && echo 'int in_b;' > %t/sub/b.h
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite | FileCheck --match-full-lines --check-prefix=BEFORE %s
// RUN: cd %t && %refbank rm '*.h'
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite | FileCheck --match-full-lines --check-prefix=AFTER %s
// BEFORE:1|x.c|{{[0-9]+}}
// BEFORE-NEXT:2|a.h|{{[0-9]+}}
// BEFORE-NEXT:3|sub/b.h|{{[0-9]+}}
// BEFORE-NEXT:1|3|5|in_c|118||65536
// BEFORE-NEXT:2|1|5|in_a|118||65536
// BEFORE-NEXT:3|1|5|in_b|118||65536
// BEFORE-NOT:{{.}}
// AFTER:1|x.c|{{[0-9]+}}
// AFTER-NEXT:1|3|5|in_c|118||65536
// AFTER-NOT:{{.}}
