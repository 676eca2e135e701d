// Restricted values keep their type under &, |, ^, == and != with their
// own type or a literal 0; every other use degrades them to integers, with
// one warning per restricted side. A narrow restricted type complemented
// is fouled; a fouled value meets its own restricted type, but two fouled
// values compared degrade.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
typedef unsigned int __attribute__((bitwise)) le32;
typedef unsigned short __attribute__((bitwise)) le16;
_Static_assert(sizeof((le32)0 & (le32)0) == 4, "");
_Static_assert(sizeof((le32)0 ^ (le32)0 | (le32)0) == 4, "");
_Static_assert(sizeof((le32)0 == 0) == 4, "");
_Static_assert(sizeof(0 != (le32)0) == 4, "");
_Static_assert(sizeof(~(le16)0) == 4, "");
_Static_assert(sizeof(~(le16)0 | (le16)0) == 4, "");
_Static_assert(sizeof(~(le16)0 & (le16)0) == 4, "");
_Static_assert(sizeof(+(le32)0) == 4, "");
_Static_assert(sizeof((le32)0 + (le32)0) == 4, "");
// CHECK-NOT: warning
// CHECK: restricted-degrade.c:[[@LINE-2]]:24: warning: restricted le32 degrades to integer
// CHECK-NEXT: restricted-degrade.c:[[@LINE-3]]:34: warning: restricted le32 degrades to integer
_Static_assert(sizeof((le32)0 == 1) == 4, "");
// CHECK-NEXT: restricted-degrade.c:[[@LINE-1]]:24: warning: restricted le32 degrades to integer
_Static_assert(sizeof((le32)0 < 0) == 4, "");
// CHECK-NEXT: restricted-degrade.c:[[@LINE-1]]:24: warning: restricted le32 degrades to integer
_Static_assert(sizeof((le32)0 << 1) == 4, "");
// CHECK-NEXT: restricted-degrade.c:[[@LINE-1]]:24: warning: restricted le32 degrades to integer
_Static_assert(sizeof(1 >> (le32)0) == 4, "");
// CHECK-NEXT: restricted-degrade.c:[[@LINE-1]]:29: warning: restricted le32 degrades to integer
_Static_assert(sizeof(-(le32)0) == 4, "");
// CHECK-NEXT: restricted-degrade.c:[[@LINE-1]]:25: warning: restricted le32 degrades to integer
_Static_assert(sizeof((le16)0 & (le32)0) == 4, "");
// CHECK-NEXT: restricted-degrade.c:[[@LINE-1]]:24: warning: restricted le16 degrades to integer
// CHECK-NEXT: restricted-degrade.c:[[@LINE-2]]:34: warning: restricted le32 degrades to integer
_Static_assert(sizeof(~(le16)0 == ~(le16)0) == 4, "");
// CHECK-NEXT: restricted-degrade.c:[[@LINE-1]]:23: warning: restricted le16 degrades to integer
// CHECK-NEXT: restricted-degrade.c:[[@LINE-2]]:35: warning: restricted le16 degrades to integer
_Static_assert(sizeof(!~(le16)0) == 4, "");
// CHECK-NEXT: restricted-degrade.c:[[@LINE-1]]:23: warning: fouled restricted le16 degrades to integer
int rows_checked;
// CHECK-NOT: {{error|warning}}
// CHECK: int [addressable] [toplevel] rows_checked;
