int linked;
// A file named through a symbolic link is stored under its real path below
// the top directory, and the top directory given through a link is resolved.
// RUN: rm -rf %t && mkdir -p %t/top/real && cp %s %t/top/real/x.c
// RUN: ln -s real %t/top/alias && ln -s top %t/toplink
// RUN: cd %t/top && %refbank -B %t/toplink add -nostdinc alias/x.c
// RUN: sh %S/Inputs/dump-index.sh %t/top/refbank.sqlite | FileCheck --match-full-lines %s
// CHECK:1|real/x.c|{{[0-9]+}}
// CHECK-NEXT:1|1|5|linked|118||65536
// CHECK-NOT:{{.}}
