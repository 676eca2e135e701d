#include "outside.h"
int inside;
// A header that lies outside the top directory gives neither a file row nor
// index rows, even when the program reads it.
// RUN: rm -rf %t && mkdir -p %t/top && cp %s %t/top/x.c
// RUN: cd %t/top && %refbank add -nostdinc -I%S/Inputs/outside x.c
// RUN: sh %S/Inputs/dump-index.sh %t/top/refbank.sqlite | FileCheck --match-full-lines %s
// CHECK:1|x.c|{{[0-9]+}}
// CHECK-NEXT:1|2|5|inside|118||65536
// CHECK-NOT:{{.}}
