// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A braced scalar is fine at the top; one level further in it is pointed
// out.
int x = { 1 };
struct { int m; } s = { { 1 } };
// CHECK: initializer-scalar-braces.c:5:25: warning: braces around scalar initializer
// CHECK-NOT: warning
