// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An operand whose check failed is reported once, by its own check.
_Static_assert(sizeof(undeclared), "");
_Static_assert(sizeof((int)undeclared) == 4, "");
// CHECK:      sizeof-failed-operand.c:3:23: error: undefined identifier 'undeclared'
// CHECK-NEXT: sizeof-failed-operand.c:4:28: error: undefined identifier 'undeclared'
// CHECK-NOT:  error
