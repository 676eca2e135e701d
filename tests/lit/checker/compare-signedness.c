// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int x;
unsigned int x;
// CHECK: compare-signedness.c:3:14: error: symbol 'x' redeclared with different type (different signedness):
