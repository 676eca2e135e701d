// Operators take the longest known pair, then a third character for <<=,
// >>= and ...; an unknown pair is two one-character operators.
// RUN: cd %S && %token-dump operators.c 2>&1 | FileCheck %s
x<<=y>>=z
a..b...c
p->q-->r
i+++j
m=<n
// CHECK-NOT:  warning
// CHECK:      4:1 IDENT nl x
// CHECK-NEXT: 4:2 SPECIAL - <<=
// CHECK-NEXT: 4:5 IDENT - y
// CHECK-NEXT: 4:6 SPECIAL - >>=
// CHECK-NEXT: 4:9 IDENT - z
// CHECK-NEXT: 5:1 IDENT nl,ws a
// CHECK-NEXT: 5:2 SPECIAL - ..
// CHECK-NEXT: 5:4 IDENT - b
// CHECK-NEXT: 5:5 SPECIAL - ...
// CHECK-NEXT: 5:8 IDENT - c
// CHECK-NEXT: 6:1 IDENT nl,ws p
// CHECK-NEXT: 6:2 SPECIAL - ->
// CHECK-NEXT: 6:4 IDENT - q
// CHECK-NEXT: 6:5 SPECIAL - --
// CHECK-NEXT: 6:7 SPECIAL - >
// CHECK-NEXT: 6:8 IDENT - r
// CHECK-NEXT: 7:1 IDENT nl,ws i
// CHECK-NEXT: 7:2 SPECIAL - ++
// CHECK-NEXT: 7:4 SPECIAL - +
// CHECK-NEXT: 7:5 IDENT - j
// CHECK-NEXT: 8:1 IDENT nl,ws m
// CHECK-NEXT: 8:2 SPECIAL - =
// CHECK-NEXT: 8:3 SPECIAL - <
// CHECK-NEXT: 8:4 IDENT - n
