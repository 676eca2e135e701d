// A last line without a newline is warned about at the reader's final
// position, unless the warning is switched off.
// RUN: printf 'int x;\nx' | %token-dump - 2>&1 | FileCheck %s
// RUN: printf 'int x;\nx' | %token-dump --no-newline-eof - 2>&1 | FileCheck --check-prefix=OFF %s
// CHECK:      -:2:1: warning: no newline at end of file
// CHECK-NEXT: 1:0 STREAM_BEGIN nl <beginning of '-'>
// CHECK:      2:1 IDENT nl,ws x
// CHECK-NEXT: 2:1 STREAM_END nl <end of '-'>
// OFF-NOT:    warning
// OFF:        2:1 IDENT nl,ws x
// OFF-NEXT:   2:1 STREAM_END nl <end of '-'>
