// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An anonymous struct takes the name of its typedef.

typedef struct { int a; } S;
S s;
typedef union { int a; float f; } U;
U u;

// CHECK:      struct S [addressable] [toplevel] [usertype] s;
// CHECK-NEXT: union U [addressable] [toplevel] [usertype] u;
