// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int (*f)(void);
unsigned (*f)(void);
// CHECK: compare-return-type.c:3:10: error: symbol 'f' redeclared with different type (different signedness):
