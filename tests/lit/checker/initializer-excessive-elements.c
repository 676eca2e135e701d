// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Entries beyond the end of an array or struct are dropped with a warning.
int a[2] = { 1, 2, 3 };
struct { int x; } s = { 1, 2 };
int b[2] = { [1] = 1, 2 };
// CHECK: initializer-excessive-elements.c:3:20: warning: excessive elements in array initializer
// CHECK-NEXT: initializer-excessive-elements.c:4:28: warning: excessive elements in struct or union initializer
// CHECK-NEXT: initializer-excessive-elements.c:5:23: warning: excessive elements in array initializer
// CHECK-NOT: warning
