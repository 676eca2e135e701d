int x;
// A file with a new modification time gets a new identity and its old rows
// go with the old file row.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: touch -d '2001-01-01 00:00:00' %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: printf 'int renamed;\n' > %t/x.c
// RUN: touch -d '2002-02-02 00:00:00' %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite | FileCheck --match-full-lines %s
// CHECK:2|x.c|{{[0-9]+}}
// CHECK-NEXT:2|1|5|renamed|118||65536
// CHECK-NOT:{{.}}
