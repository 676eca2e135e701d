// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Case values must be integers, and so must the switch value; a case
// that fails is reported once.
void f(int i) { switch (i) { case 1.0: break; case 2: break; } }
void g(double d) { switch (d) { case 1: break; } }
// CHECK: statement-case-incompatible.c:4:35: error: incompatible types for 'case' statement
// CHECK-NEXT: statement-case-incompatible.c:5:38: error: incompatible types for 'case' statement
// CHECK-NOT: error
