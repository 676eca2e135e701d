// Character constants of 1 to 4 bytes are held inline; empty and longer
// ones, and all strings, are string records. Escapes stay as written.
// RUN: cd %S && %token-dump char-and-string-forms.c 2>&1 | FileCheck %s
'a' 'ab' 'abc' 'abcd' '' 'abcde' '\'' "" "s\"q" "\\"
// CHECK-NOT:  warning
// CHECK:      4:1 CHAR_INLINE_1 nl 'a'
// CHECK-NEXT: 4:5 CHAR_INLINE_2 ws 'ab'
// CHECK-NEXT: 4:10 CHAR_INLINE_3 ws 'abc'
// CHECK-NEXT: 4:16 CHAR_INLINE_4 ws 'abcd'
// CHECK-NEXT: 4:23 CHAR ws ''
// CHECK-NEXT: 4:26 CHAR ws 'abcde'
// CHECK-NEXT: 4:34 CHAR_INLINE_2 ws '\''
// CHECK-NEXT: 4:39 STRING ws ""
// CHECK-NEXT: 4:42 STRING ws "s\"q"
// CHECK-NEXT: 4:49 STRING ws "\\"
