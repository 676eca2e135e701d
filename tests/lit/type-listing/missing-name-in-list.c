// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int a, *;
// CHECK: missing-name-in-list.c:2:9: error: expected identifier name in type definition
