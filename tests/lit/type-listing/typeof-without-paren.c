// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
typeof int x;
// CHECK: typeof-without-paren.c:2:8: error: expected '(' after typeof
