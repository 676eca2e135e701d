// A backslash-newline pair disappears: the identifier and the operator are
// joined, and the line after the pair counts columns from 1 again.
// RUN: cd %S && %token-dump line-splice.c 2>&1 | FileCheck %s
int spl\
iced +\
= 1;
after
// CHECK-NOT:  warning
// CHECK:      1:0 STREAM_BEGIN nl <beginning of 'line-splice.c'>
// CHECK-NEXT: 4:1 IDENT nl int
// CHECK-NEXT: 4:5 IDENT ws spliced
// CHECK-NEXT: 5:6 SPECIAL ws +=
// CHECK-NEXT: 6:3 NUMBER ws 1
// CHECK-NEXT: 6:4 SPECIAL - ;
// CHECK-NEXT: 7:1 IDENT nl,ws after
// CHECK-NEXT: 17:0 STREAM_END nl,ws <end of 'line-splice.c'>
