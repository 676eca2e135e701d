// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An asm output must be something that can be stored to.
void a(void) { __asm__("" : "=r"(1)); }
// CHECK: statement-asm-output-lvalue.c:3:34: warning: asm output is not an lvalue
