// An enumerator without a value is one more than the one before it, in that
// one's type; when that one is already the largest value of its type the
// next cannot be represented and is an error, not a silent wrap to the
// smallest value. One below the largest is still fine.
// RUN: not %type-listing -nostdinc --arch=x86_64 %s 2>&1 | FileCheck %s --implicit-check-not=error
enum e1 { A = 2147483647, B } a;
enum e2 { C = 18446744073709551615ULL, D } b;
enum e3 { E = 4294967295u, F } c;
enum e4 { G = 2147483646, H } d;
// CHECK:      enum-increment-overflow.c:6:27: error: overflow in enumeration values
// CHECK-NEXT: enum-increment-overflow.c:7:40: error: overflow in enumeration values
// CHECK-NEXT: enum-increment-overflow.c:8:28: error: overflow in enumeration values
// CHECK-NEXT: int enum e1 [addressable] [toplevel] a;
// CHECK-NEXT: unsigned long enum e2 [addressable] [toplevel] b;
// CHECK-NEXT: unsigned int enum e3 [addressable] [toplevel] c;
// CHECK-NEXT: unsigned int enum e4 [addressable] [toplevel] d;
