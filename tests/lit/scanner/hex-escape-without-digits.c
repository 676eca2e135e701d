// \x must be followed by a hex digit; the constant is made anyway.
// RUN: cd %S && %token-dump hex-escape-without-digits.c 2>&1 | FileCheck %s
"\x41" "\xg" '\x'
// CHECK:      hex-escape-without-digits.c:3:11: warning: \x used with no following hex digits
// CHECK-NEXT: hex-escape-without-digits.c:3:17: warning: \x used with no following hex digits
// CHECK-NOT:  warning
// CHECK:      3:1 STRING nl "\x41"
// CHECK-NEXT: 3:8 STRING ws "\xg"
// CHECK-NEXT: 3:14 CHAR_INLINE_2 ws '\x'
