// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(a) int a { return a; }
// CHECK: old-style-missing-semicolon.c:2:16: error: expected ';' at end of parameter declaration
