int kept;
// Files that cannot be read are reported and left out, and the files around
// them are stored; the add exits with status 1. Each file is stored whole or
// not at all: a changed file that now fails keeps its old row and rows, and
// the header that a failing file read before its fatal error gets no row.
// RUN: rm -rf %t && mkdir -p %t/dir && cp %s %t/x.c
// RUN: touch -d @978307200 %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: printf 'int fresh;\n' > %t/y.c
// RUN: printf '#include "missing.h"\nint changed;\n' > %t/x.c
// RUN: printf 'int from_header;\n' > %t/h.h
// RUN: printf '#include "h.h"\nint before_error;\n#include "missing.h"\n' > %t/z.c
// RUN: printf 'int last;\n' > %t/v.c
// RUN: cd %t && not %refbank add -nostdinc y.c x.c z.c nothere.c dir v.c 2>&1 | FileCheck --match-full-lines --check-prefix=FAILED %s
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite | FileCheck --match-full-lines %s
// FAILED:x.c:1:10: error: unable to open 'missing.h'
// FAILED-NEXT:refbank: add: x.c: not indexed
// FAILED-NEXT:z.c:3:10: error: unable to open 'missing.h'
// FAILED-NEXT:refbank: add: z.c: not indexed
// FAILED-NEXT:No such file: nothere.c
// FAILED-NEXT:refbank: add: nothere.c: not indexed
// FAILED-NEXT:error: cannot open dir: Is a directory
// FAILED-NEXT:refbank: add: dir: not indexed
// FAILED-NOT:{{.}}
// CHECK:1|x.c|978307200
// CHECK-NEXT:2|y.c|{{[0-9]+}}
// CHECK-NEXT:3|v.c|{{[0-9]+}}
// CHECK-NEXT:1|1|5|kept|118||65536
// CHECK-NEXT:2|1|5|fresh|118||65536
// CHECK-NEXT:3|1|5|last|118||65536
// CHECK-NOT:{{.}}
