// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Taking the address warns once: the register class goes with it.
int f(void)
{
	register int r = 1;
	int *p = &r;
	int *q = &r;
	return *p + *q;
}
// CHECK:     cast-address-of-register.c:6:19: warning: taking address of 'register' variable 'r'
// CHECK-NOT: warning
