// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(a) { return a; }
// CHECK: identifier-list-definition.c:2:7: error: missing type declaration for parameter 'a'
