// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int a int b;
int c;
// CHECK:      missing-semicolon.c:2:7: error: Expected ; at end of declaration
// CHECK-NEXT: missing-semicolon.c:2:7: error: got int
// CHECK:      int [addressable] [toplevel] a;
// CHECK-NEXT: int [addressable] [toplevel] c;
