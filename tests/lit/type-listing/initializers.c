// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Initializers with designators keep the declared types.

struct S { int a; int b; };
int a[4] = { [1] = 2, [3] = 4 };
struct S s = { .b = 1, .a = 2 };
int c = 3, *d = &c;

// CHECK:      int [addressable] [toplevel] a[4];
// CHECK-NEXT: struct S [addressable] [toplevel] s;
// CHECK-NEXT: int [addressable] [toplevel] c;
// CHECK-NEXT: int *[addressable] [toplevel] d;
// CHECK-NOT: {{.}}
