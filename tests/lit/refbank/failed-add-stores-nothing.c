int kept;
// An add that ends with a fatal error stores nothing: no file row of what it
// read before the error, and the changed file keeps its old row and rows.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: touch -d '2001-01-01 00:00:00' %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: printf 'int changed;\n' > %t/x.c
// RUN: printf 'int fresh;\n' > %t/y.c
// RUN: printf '#include "missing.h"\n' > %t/z.c
// RUN: cd %t && not %refbank add -nostdinc x.c y.c z.c 2>&1 | FileCheck --match-full-lines --check-prefix=FATAL %s
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite | FileCheck --match-full-lines %s
// FATAL:z.c:1:10: error: unable to open 'missing.h'
// CHECK:1|x.c|{{[0-9]+}}
// CHECK-NEXT:1|1|5|kept|118||65536
// CHECK-NOT:{{.}}
