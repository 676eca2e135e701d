// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
_Alignas(int x;
// CHECK:      alignas-type-unclosed.c:2:14: error: Expected ) after _Alignas(...
// CHECK-NEXT: alignas-type-unclosed.c:2:14: error: got x
