// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Array suffixes bind tighter than pointers; parentheses reverse that.

int *a;
int b[10];
int c[3][4];
int *d[3];
int (*e)[4];
int *(*f)[2];
int (((g)));

// CHECK:      int *[addressable] [toplevel] a;
// CHECK-NEXT: int [addressable] [toplevel] b[10];
// CHECK-NEXT: int [addressable] [toplevel] c[3][4];
// CHECK-NEXT: int *[addressable] [toplevel] d[3];
// CHECK-NEXT: int ( *[addressable] [toplevel] e )[4];
// CHECK-NEXT: int *( *[addressable] [toplevel] f )[2];
// CHECK-NEXT: int [addressable] [toplevel] g;
