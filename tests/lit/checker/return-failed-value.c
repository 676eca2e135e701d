// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A returned value whose own check failed gives no second message.
void f(void) { return nowhere; }
int g(void) { return nowhere_else; }
// CHECK: return-failed-value.c:3:23: error: undefined identifier 'nowhere'
// CHECK-NOT: return expression
// CHECK: return-failed-value.c:4:22: error: undefined identifier 'nowhere_else'
// CHECK-NOT: incorrect type
