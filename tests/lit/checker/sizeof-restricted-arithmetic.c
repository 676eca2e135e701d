// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A narrow restricted type is its own size as an object; arithmetic on it
// yields an int.
typedef unsigned short __attribute__((bitwise)) le16;
le16 x;
char a[sizeof(x)];
char b[sizeof(x & x)];
char c[sizeof(~x)];
// CHECK-NOT:  {{warning|error}}
// CHECK:      char [addressable] [toplevel] a[2];
// CHECK-NEXT: char [addressable] [toplevel] b[4];
// CHECK-NEXT: char [addressable] [toplevel] c[4];
