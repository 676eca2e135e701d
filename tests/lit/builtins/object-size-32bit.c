// With a 32-bit size_t the unknown object size is all ones in 32 bits,
// like any value of that type: adding one wraps it to zero.
// RUN: %type-listing -nostdinc -m32 %s 2>&1 | FileCheck %s
// CHECK-NOT: error
// CHECK-NOT: warning
extern char *unknown;
char buf[10];
int all_ones[__builtin_object_size(unknown, 0) == 0xffffffffu];
int wraps[__builtin_object_size(unknown, 0) + 1 == 0];
int narrow[sizeof(__builtin_object_size(unknown, 0))];
int rest[__builtin_object_size(buf + 3, 0)];
// CHECK:      int [addressable] [toplevel] all_ones[1];
// CHECK-NEXT: int [addressable] [toplevel] wraps[1];
// CHECK-NEXT: int [addressable] [toplevel] narrow[4];
// CHECK-NEXT: int [addressable] [toplevel] rest[7];
