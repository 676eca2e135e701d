// A backslash as the very last byte is read as an operator; the line then
// has no newline.
// RUN: printf 'x \\' | %token-dump - 2>&1 | FileCheck %s
// CHECK:      -:1:3: warning: no newline at end of file
// CHECK:      1:1 IDENT nl x
// CHECK-NEXT: 1:3 SPECIAL ws \
// CHECK-NEXT: 1:3 STREAM_END nl <end of '-'>
