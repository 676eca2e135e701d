// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A typedef name stands for its type; after a basic type specifier it is
// the declared name instead.

typedef int T;
T a;
typedef int *P;
const P b;
unsigned T;

// CHECK:      int [addressable] [toplevel] [usertype] a;
// CHECK-NEXT: int *const [addressable] [toplevel] [usertype] b;
// CHECK-NEXT: unsigned int [addressable] [toplevel] T;
// CHECK-NOT: {{.}}
