// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A goto to a label that the function never defines.
void o(void) { goto out; }
void p(void) { goto done; done: ; }
// CHECK: statement-goto-undeclared.c:3:16: error: label 'out' was not declared
// CHECK-NOT: error
