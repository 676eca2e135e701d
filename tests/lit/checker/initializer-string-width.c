// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A string initializes an array of characters of its own width only.
__WCHAR_TYPE__ wide[4] = "abc";
char narrow[4] = L"abc";
__WCHAR_TYPE__ good[4] = L"abc";
// CHECK: initializer-string-width.c:3:26: error: invalid initializer
// CHECK-NEXT: initializer-string-width.c:4:18: error: invalid initializer
// CHECK-NOT: error
