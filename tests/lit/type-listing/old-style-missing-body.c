// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(a) int a; ;
// CHECK: old-style-missing-body.c:2:17: error: expected function body
