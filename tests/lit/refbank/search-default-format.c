int x;
int f(int p) { x = p; return x; }
// A search without options lists every row, sorted by file, line and
// column, in the format "(%m) %f\t%l\t%c\t%C\t%s"; the parameter p is local
// and gives no row.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/x.c
// RUN: cd %t && %refbank add -nostdinc x.c
// RUN: cd %t && %refbank search | FileCheck --match-full-lines --strict-whitespace %s
// CHECK:(def) x.c	1	5		int x;
// CHECK-NEXT:(def) x.c	2	5		int f(int p) { x = p; return x; }
// CHECK-NEXT:(-w-) x.c	2	16	f	int f(int p) { x = p; return x; }
// CHECK-NEXT:(-r-) x.c	2	30	f	int f(int p) { x = p; return x; }
// CHECK-NOT:{{.}}
