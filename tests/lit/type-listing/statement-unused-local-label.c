// A block-local label that is defined but never used is reported when its
// block ends, at its declaration.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void)
{
	{
		__label__ unused, used;
	unused:
	used:
		goto used;
	}
}
// CHECK:     statement-unused-local-label.c:7:27: warning: unused label 'unused'
// CHECK-NOT: warning
