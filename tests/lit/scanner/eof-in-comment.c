// The end of the input inside a block comment ends the list.
// RUN: printf 'a /* b\n' | %token-dump - 2>&1 | FileCheck %s
// CHECK:      -:2:0: warning: End of file in the middle of a comment
// CHECK-NEXT: 1:0 STREAM_BEGIN nl <beginning of '-'>
// CHECK-NEXT: 1:1 IDENT nl a
// CHECK-NEXT: 2:0 STREAM_END nl,ws <end of '-'>
