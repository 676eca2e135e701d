// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// The same underlying base type in another rank.
double d;
long double d;
long l;
long long l;
// CHECK: compare-type-sizes.c:4:13: error: symbol 'd' redeclared with different type (different type sizes):
// CHECK: compare-type-sizes.c:6:11: error: symbol 'l' redeclared with different type (different type sizes):
