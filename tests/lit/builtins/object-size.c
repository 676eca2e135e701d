// __builtin_object_size follows a pointer back to a known object through
// offsets and pointer initializers; what it cannot see is unknown: all
// ones for kinds 0 and 1, zero for kinds 2 and 3.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// CHECK-NOT: error
char buf[10];
char *q = buf;
char *self = self;
char *moved = buf;
extern char *unknown;
void move(void) { moved = buf + 1; }
int whole[__builtin_object_size(buf, 0)];
int rest[__builtin_object_size(buf + 3, 0)];
int through_init[__builtin_object_size(q, 0)];
int at_end[__builtin_object_size(buf + 10, 0) + 1];
int beyond[-(int)__builtin_object_size(buf + 11, 0)];
int beyond2[__builtin_object_size(buf + 11, 2) + 1];
int before[-(int)__builtin_object_size(buf - 1, 0)];
int unknown0[-(int)__builtin_object_size(unknown, 0)];
int unknown2[__builtin_object_size(unknown, 2) + 1];
int cycle0[-(int)__builtin_object_size(self, 0)];
int cycle2[__builtin_object_size(self, 2) + 1];
int reassigned[-(int)__builtin_object_size(moved, 0)];
int size_t_wide[sizeof(__builtin_object_size(buf, 0))];
// CHECK: int [addressable] [toplevel] whole[10];
// CHECK-NEXT: int [addressable] [toplevel] rest[7];
// CHECK-NEXT: int [addressable] [toplevel] through_init[10];
// CHECK-NEXT: int [addressable] [toplevel] at_end[1];
// CHECK-NEXT: int [addressable] [toplevel] beyond[1];
// CHECK-NEXT: int [addressable] [toplevel] beyond2[1];
// CHECK-NEXT: int [addressable] [toplevel] before[1];
// CHECK-NEXT: int [addressable] [toplevel] unknown0[1];
// CHECK-NEXT: int [addressable] [toplevel] unknown2[1];
// CHECK-NEXT: int [addressable] [toplevel] cycle0[1];
// CHECK-NEXT: int [addressable] [toplevel] cycle2[1];
// CHECK-NEXT: int [addressable] [toplevel] reassigned[1];
// CHECK-NEXT: int [addressable] [toplevel] size_t_wide[8];
