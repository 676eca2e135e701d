// A newline ends an unterminated string or character constant, which keeps
// the newline as its last byte; the warning stands where the reader is.
// RUN: cd %S && %token-dump unterminated-constants.c 2>&1 | FileCheck %s
"open
'c
next
// CHECK:      unterminated-constants.c:5:0: warning: missing terminating " character
// CHECK-NEXT: unterminated-constants.c:6:0: warning: missing terminating ' character
// CHECK-NEXT: 1:0 STREAM_BEGIN nl <beginning of 'unterminated-constants.c'>
// CHECK-NEXT: 4:1 STRING nl "open
// CHECK-NEXT: "
// CHECK-NEXT: 5:1 CHAR_INLINE_2 nl 'c
// CHECK-NEXT: '
// CHECK-NEXT: 6:1 IDENT nl next
