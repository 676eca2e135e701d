// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Entries beyond the end of an array or struct are dropped with a warning,
// each of them: a full list does not start over at its first place. A
// designator names a place again.
int a[2] = { 1, 2, 3 };
struct { int x; } s = { 1, 2 };
int b[2] = { [1] = 1, 2 };
struct { int x, y; } t = { 1, 2, 3, 4, .x = 5, 6, 7 };
int c[2] = { 1, 2, 3, 4 };
// CHECK: initializer-excessive-elements.c:5:20: warning: excessive elements in array initializer
// CHECK-NEXT: initializer-excessive-elements.c:6:28: warning: excessive elements in struct or union initializer
// CHECK-NEXT: initializer-excessive-elements.c:7:23: warning: excessive elements in array initializer
// CHECK-NEXT: initializer-excessive-elements.c:8:34: warning: excessive elements in struct or union initializer
// CHECK-NEXT: initializer-excessive-elements.c:8:37: warning: excessive elements in struct or union initializer
// CHECK-NEXT: initializer-excessive-elements.c:8:51: warning: excessive elements in struct or union initializer
// CHECK-NEXT: initializer-excessive-elements.c:9:20: warning: excessive elements in array initializer
// CHECK-NEXT: initializer-excessive-elements.c:9:23: warning: excessive elements in array initializer
// CHECK-NOT: warning
