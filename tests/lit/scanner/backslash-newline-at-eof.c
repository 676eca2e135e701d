// A file that ends with a backslash-newline pair gets its own warning, even
// with the no-newline warning off.
// RUN: printf 'int x;\\\n' | %token-dump - 2>&1 | FileCheck %s
// RUN: printf 'int x;\\\n' | %token-dump --no-newline-eof - 2>&1 | FileCheck %s
// CHECK:      -:2:0: warning: backslash-newline at end of file
// CHECK-NOT:  warning
// CHECK:      1:6 SPECIAL - ;
// CHECK-NEXT: 2:0 STREAM_END nl <end of '-'>
