// Numbers run over letters, digits, dots and a sign after an exponent
// letter; any other sign ends them.
// RUN: cd %S && %token-dump pp-numbers.c 2>&1 | FileCheck %s
1e+5 0x1p-3 1.2.3 1+5 .5e-1f 0xe+1 1e+-2
// CHECK-NOT:  warning
// CHECK:      4:1 NUMBER nl 1e+5
// CHECK-NEXT: 4:6 NUMBER ws 0x1p-3
// CHECK-NEXT: 4:13 NUMBER ws 1.2.3
// CHECK-NEXT: 4:19 NUMBER ws 1
// CHECK-NEXT: 4:20 SPECIAL - +
// CHECK-NEXT: 4:21 NUMBER - 5
// CHECK-NEXT: 4:23 NUMBER ws .5e-1f
// CHECK-NEXT: 4:30 NUMBER ws 0xe+1
// CHECK-NEXT: 4:36 NUMBER ws 1e+
// CHECK-NEXT: 4:39 SPECIAL - -
// CHECK-NEXT: 4:40 NUMBER - 2
