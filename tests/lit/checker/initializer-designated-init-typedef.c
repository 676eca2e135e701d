// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Elements of an array are named by no object of their own, whatever
// typedef their type goes by.
typedef struct point { int x, y; } __attribute__((designated_init)) point_t;
point_t a[1] = { { 1, 2 } };
// CHECK: initializer-designated-init-typedef.c:5:20: warning: positional init of field in struct point, declared with attribute designated_init
// CHECK-NEXT: initializer-designated-init-typedef.c:5:23: warning: positional init of field in struct point, declared with attribute designated_init
// CHECK-NOT: warning
