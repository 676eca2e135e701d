// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void)
{
	break;
	switch (0) { default: continue; }
}
// CHECK:      statement-break-outside-loop.c:4:9: error: break/continue not in iterator scope
// CHECK-NEXT: statement-break-outside-loop.c:5:31: error: break/continue not in iterator scope
