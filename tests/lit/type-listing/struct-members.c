// Struct and union members, their types and a nested tag used by name.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck --match-full-lines %s
struct point { int x; int y; };
struct point p;
union number { long l; double d; } n;
struct outer { struct inner { char c; } in; struct inner *next; } o;
struct inner i;
struct { unsigned flag : 1; int : 0; } anonymous;
// CHECK:struct point [addressable] [toplevel] p;
// CHECK-NEXT:union number [addressable] [toplevel] n;
// CHECK-NEXT:struct outer [addressable] [toplevel] o;
// CHECK-NEXT:struct inner [addressable] [toplevel] i;
// CHECK-NEXT:struct <noident> [addressable] [toplevel] anonymous;
