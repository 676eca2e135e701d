// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A member that is a scalar cannot take a list of two values.
struct { int m; int n; } s = { { 1, 2 }, 3 };
// CHECK: initializer-bogus-scalar.c:3:32: warning: bogus scalar initializer
// CHECK-NOT: warning
