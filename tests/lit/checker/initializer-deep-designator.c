// RUN: %type-listing -nostdinc -Wpast-deep-designator %s 2>&1 | FileCheck %s
// A positional value after a designator two levels deep goes on inside
// the inner struct, which may not be what was meant; it is pointed out
// once. A member of an unnamed struct is named by one designator.
struct { struct { int a, b, c; } in; int d; } s = { .in.a = 1, 2, 3 };
struct { int a; struct { int b, c; }; int d; } t = { .b = 1, 2, 3 };
// CHECK: initializer-deep-designator.c:5:64: warning: advancing past deep designator
// CHECK-NOT: warning
