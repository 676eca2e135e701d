// Designated and range initializers parse into designator chains.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct point { int x, y; };
struct point p = { .y = 2, .x = 1 };
int a[10] = { [1] = 1, [2 ... 4] = 2, [8] = 3, };
struct point q[2] = { [1].y = 5, [0] = { 1, 2 } };
// CHECK-NOT:{{error|warning}}
// CHECK:struct point [addressable] [toplevel] p;
// CHECK-NEXT:int [addressable] [toplevel] a[10];
// CHECK-NEXT:struct point [addressable] [toplevel] q[2];
