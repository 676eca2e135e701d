// An alignment whose unit in bits does not fit in 64 bits makes any struct
// with content too big, whether the struct or one of its members (plain or
// bit-field) asks for it; an empty struct still has size 0.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct __attribute__((aligned(1ULL << 62))) a { char c; };
struct m { char c; int __attribute__((aligned(1ULL << 61))) x; };
struct b { char c; int __attribute__((aligned(1ULL << 63))) x : 3; };
struct __attribute__((aligned(1ULL << 62))) e { };
_Static_assert(sizeof(struct e) == 0, "empty");
_Static_assert(__alignof__(struct e) == 1ULL << 62, "alignment kept");
int sa = sizeof(struct a);
int sm = sizeof(struct m);
int sb = sizeof(struct b);
// CHECK:{{.*}}attribute-aligned-huge.c:5:45: error: struct too big
// CHECK-NEXT:{{.*}}attribute-aligned-huge.c:11:10: error: cannot size expression
// CHECK-NEXT:{{.*}}attribute-aligned-huge.c:6:8: error: struct too big
// CHECK-NEXT:{{.*}}attribute-aligned-huge.c:12:10: error: cannot size expression
// CHECK-NEXT:{{.*}}attribute-aligned-huge.c:7:8: error: struct too big
// CHECK-NEXT:{{.*}}attribute-aligned-huge.c:13:10: error: cannot size expression
// CHECK-NEXT:int [addressable] [toplevel] sa;
// CHECK-NEXT:int [addressable] [toplevel] sm;
// CHECK-NEXT:int [addressable] [toplevel] sb;
// CHECK-NEXT:exit status 1
