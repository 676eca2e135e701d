// The end of the input inside a string drops the string and ends the list.
// RUN: printf 'a "abc' | %token-dump - 2>&1 | FileCheck %s
// CHECK:      -:1:6: warning: no newline at end of file
// CHECK-NEXT: -:1:6: warning: End of file in middle of string
// CHECK-NEXT: 1:0 STREAM_BEGIN nl <beginning of '-'>
// CHECK-NEXT: 1:1 IDENT nl a
// CHECK-NEXT: 1:6 STREAM_END nl <end of '-'>
