// An identifier stops after 256 characters and the rest starts the next
// one: 300 letters make one of 256 and one of 44.
// RUN: printf '%%0300d\n' 0 | tr 0 q | %token-dump - 2>&1 | FileCheck %s
// CHECK-NOT:  warning
// CHECK:      1:1 IDENT nl {{q{128}q{128}$}}
// CHECK-NEXT: 1:257 IDENT - {{q{44}$}}
// CHECK-NEXT: 2:0 STREAM_END
