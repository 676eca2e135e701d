// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int a[3;
// CHECK:      array-unclosed.c:2:8: error: Expected ] in abstract_array_declarator
// CHECK-NEXT: array-unclosed.c:2:8: error: got ;
