int x;
int f(void) { return x; }
// Adding an unchanged file again leaves both tables exactly as they were.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite > %t/before
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: sh %S/Inputs/dump-index.sh %t/refbank.sqlite > %t/after
// RUN: diff %t/before %t/after
// RUN: FileCheck --match-full-lines --input-file=%t/after %s
// CHECK:1|x.c|{{[0-9]+}}
// CHECK-NEXT:1|1|5|x|118||65536
// CHECK-NEXT:1|2|5|f|102||65536
// CHECK-NEXT:1|2|22|x|118|f|4
// CHECK-NOT:{{.}}
