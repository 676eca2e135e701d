// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int __attribute__((address_space(1))) *p;
int *p;
// CHECK: compare-address-spaces.c:3:5: error: symbol 'p' redeclared with different type (different address spaces):
