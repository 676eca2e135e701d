// The dollar and at signs are one-character operators, never part of an
// identifier.
// RUN: cd %S && %token-dump dollar-and-at.c 2>&1 | FileCheck %s
a$b @c
// CHECK-NOT:  warning
// CHECK:      4:1 IDENT nl a
// CHECK-NEXT: 4:2 SPECIAL - $
// CHECK-NEXT: 4:3 IDENT - b
// CHECK-NEXT: 4:5 SPECIAL ws @
// CHECK-NEXT: 4:6 IDENT - c
