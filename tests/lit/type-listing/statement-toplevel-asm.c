// A file-scope asm is checked for syntax and then dropped: it lists no
// symbol. It has no labels to jump to.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
asm("nop");
asm volatile("" : : "r"(1));
asm goto("" : : : : out);
int after;
// CHECK:      statement-toplevel-asm.c:6:21: error: label outside of function
// CHECK-NEXT: int {{.*}}after;
// CHECK-NOT:  asm
