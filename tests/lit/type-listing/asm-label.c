// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int a asm("alpha");
int b __asm__("be" "ta") = 1;
// CHECK:      int [addressable] [toplevel] a;
// CHECK-NEXT: int [addressable] [toplevel] b;
