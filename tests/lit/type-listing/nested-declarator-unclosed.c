// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int (*x;
// CHECK:      nested-declarator-unclosed.c:2:8: error: Expected ) in nested declarator
// CHECK-NEXT: nested-declarator-unclosed.c:2:8: error: got ;
