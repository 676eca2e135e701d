// Every statement form parses without a message.
// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(int a, int *p)
{
	__label__ local;
	int s = 0;
	;
	{ s = 1; }
	if (a) s++; else s--;
	while (a) { if (s) break; continue; }
	do s++; while (s < a);
	for (int i = 0; i < a; i++) s += i;
	for (s = 0; ; ) break;
	switch (a) {
	case 1 ... 3: s = 1; break;
	case 4: s = 2;
	default: ;
	}
	goto out;
local:
	asm volatile("nop" : "=r"(s) : [in] "r"(a) : "memory");
	asm goto("" : : : : out, local);
	__context__(1);
	__context__(s, -1);
	__range__(a, 0, 9);
	s = ({ int t = a; t + 1; });
out:
	return s;
}
// CHECK-NOT: error
// CHECK-NOT: warning
// CHECK: f(
