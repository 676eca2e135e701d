// Comments make no token. A block comment is not white space and its inner
// newlines do not count; the newline ending a line comment does.
// RUN: cd %S && %token-dump comment-flags.c 2>&1 | FileCheck %s
a/**/b
a /**/b
a/* x
*/b
a// tail
b
a // tail
b
/* lead */c
// CHECK-NOT:  warning
// CHECK:      4:1 IDENT nl a
// CHECK-NEXT: 4:6 IDENT - b
// CHECK-NEXT: 5:1 IDENT nl,ws a
// CHECK-NEXT: 5:7 IDENT ws b
// CHECK-NEXT: 6:1 IDENT nl,ws a
// CHECK-NEXT: 7:3 IDENT - b
// CHECK-NEXT: 8:1 IDENT nl,ws a
// CHECK-NEXT: 9:1 IDENT nl b
// CHECK-NEXT: 10:1 IDENT nl,ws a
// CHECK-NEXT: 11:1 IDENT nl,ws b
// CHECK-NEXT: 12:11 IDENT nl,ws c
// CHECK-NEXT: {{[0-9]+}}:0 STREAM_END nl,ws
