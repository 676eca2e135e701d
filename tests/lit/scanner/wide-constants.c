// Only a lone L right before the quote makes a wide constant; with a blank
// between them, or another prefix, it stays an identifier.
// RUN: cd %S && %token-dump wide-constants.c 2>&1 | FileCheck %s
L'a' L'abcd' L'abcde' L"w" L "s" u'c' LL"d"
// CHECK-NOT:  warning
// CHECK:      4:1 WIDE_CHAR_INLINE_1 nl L'a'
// CHECK-NEXT: 4:6 WIDE_CHAR_INLINE_4 ws L'abcd'
// CHECK-NEXT: 4:14 WIDE_CHAR ws L'abcde'
// CHECK-NEXT: 4:23 WIDE_STRING ws L"w"
// CHECK-NEXT: 4:28 IDENT ws L
// CHECK-NEXT: 4:30 STRING ws "s"
// CHECK-NEXT: 4:34 IDENT ws u
// CHECK-NEXT: 4:35 CHAR_INLINE_1 - 'c'
// CHECK-NEXT: 4:39 IDENT ws LL
// CHECK-NEXT: 4:41 STRING - "d"
