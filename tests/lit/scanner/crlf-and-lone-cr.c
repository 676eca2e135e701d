// CRLF and a lone CR each end one line; a backslash before CRLF splices.
// RUN: printf 'a\r\nb\rc\r\r\nd\\\r\ne\r\n' | %token-dump - 2>&1 | FileCheck %s
// CHECK-NOT:  warning
// CHECK:      1:0 STREAM_BEGIN nl <beginning of '-'>
// CHECK-NEXT: 1:1 IDENT nl a
// CHECK-NEXT: 2:1 IDENT nl,ws b
// CHECK-NEXT: 3:1 IDENT nl,ws c
// CHECK-NEXT: 5:1 IDENT nl,ws de
// CHECK-NEXT: 7:0 STREAM_END nl,ws <end of '-'>
