// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
_Alignas int x;
// CHECK: alignas-without-paren.c:2:10: error: expected '(' after _Alignas
