// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Without inner braces the values fill the inner struct's members and
// then go on with the outer members; the elision is pointed out once.
struct { struct { int a, b; } in; int c; } s = { 1, 2, 3 };
struct { struct { int a, b; } in; int c; } t = { { 1, 2 }, 3 };
// CHECK: initializer-missing-braces.c:4:50: warning: missing braces around initializer
// CHECK-NOT: warning
