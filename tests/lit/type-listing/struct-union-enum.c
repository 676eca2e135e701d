// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Tagged types as declaration specifiers.

struct S { int a; char b : 3; } s;
union U { int a; float f; } u;
enum E { A, B } e;
struct S *ps;

// CHECK:      struct S [addressable] [toplevel] s;
// CHECK-NEXT: union U [addressable] [toplevel] u;
// CHECK-NEXT: unsigned int enum E [addressable] [toplevel] e;
// CHECK-NEXT: struct S *[addressable] [toplevel] ps;
