// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
_Alignas(4 x;
// CHECK:      alignas-value-unclosed.c:2:12: error: Expected ) after _Alignas
// CHECK-NEXT: alignas-value-unclosed.c:2:12: error: got x
