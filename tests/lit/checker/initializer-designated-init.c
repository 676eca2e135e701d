// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A struct marked designated_init wants every member named.
struct point { int x, y; } __attribute__((designated_init));
struct point a = { .x = 1, .y = 2 };
struct point b = { 1, 2 };
// CHECK: initializer-designated-init.c:5:20: warning: in initializer for b: positional init of field in struct point, declared with attribute designated_init
// CHECK-NEXT: initializer-designated-init.c:5:23: warning: in initializer for b: positional init of field in struct point, declared with attribute designated_init
// CHECK-NOT: warning
