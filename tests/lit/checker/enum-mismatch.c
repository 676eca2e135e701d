// Two different enum types meeting in arithmetic draw one warning with
// both types; an enum with itself or with a plain int draws none.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
enum A { a1 };
enum B { b1 };
_Static_assert(sizeof((enum A)0 + (enum A)0) == 4, "");
_Static_assert(sizeof((enum A)0 + 1) == 4, "");
_Static_assert(sizeof((enum A)0 + (enum B)0) == 4, "");
// CHECK-NOT: warning
// CHECK: enum-mismatch.c:[[@LINE-2]]:36: warning: mixing different enum types:
// CHECK-NEXT: enum-mismatch.c:[[@LINE-3]]:36:    unsigned int enum A
// CHECK-NEXT: enum-mismatch.c:[[@LINE-4]]:36:    unsigned int enum B
// CHECK-NOT: warning
