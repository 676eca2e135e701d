// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// An asm output may not be a const object.
void a(void) { const int c = 1; __asm__("" : "=r"(c)); }
// CHECK: statement-asm-output-const.c:3:51: error: assignment to const expression
