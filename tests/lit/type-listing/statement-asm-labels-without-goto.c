// Without the goto modifier an asm statement has no label section.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void)
{
l:
	asm("" : : : "memory" : l);
}
// CHECK:      statement-asm-labels-without-goto.c:6:31: error: Expected ) after asm
// CHECK-NEXT: statement-asm-labels-without-goto.c:6:31: error: got :
