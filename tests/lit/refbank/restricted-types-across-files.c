typedef unsigned short __attribute__((bitwise)) le16;
typedef unsigned char __attribute__((bitwise)) u8be;
le16 le16_value;
u8be u8be_value;
// Narrow restricted types get twins kept in a list for the whole file; the
// next file of the same add starts with that list as the start-up left it.
// RUN: rm -rf %t && mkdir -p %t && cp %s %t/a.c && cp %s %t/b.c && cp %s %t/c.c
// RUN: cd %t && %refbank add -nostdinc a.c b.c c.c
// RUN: cd %t && %refbank search -f '%%f:%%l %%n %%m' '*_value' | FileCheck --match-full-lines %s
// CHECK:a.c:3 le16_value def
// CHECK-NEXT:a.c:4 u8be_value def
// CHECK-NEXT:b.c:3 le16_value def
// CHECK-NEXT:b.c:4 u8be_value def
// CHECK-NEXT:c.c:3 le16_value def
// CHECK-NEXT:c.c:4 u8be_value def
// CHECK-NOT:{{.}}
