// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a[static const static 3]);
// CHECK: duplicate-array-static.c:2:27: error: duplicate array static declarator
