// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(...);
// CHECK: variadic-without-named.c:2:8: warning: variadic functions must have one named argument
