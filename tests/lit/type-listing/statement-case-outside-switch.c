// A case outside a switch is dropped; the statement after it is kept.
// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(int a)
{
	case 1: a = 2;
	default: return a;
}
// CHECK:      statement-case-outside-switch.c:5:9: error: not in switch scope
// CHECK-NEXT: statement-case-outside-switch.c:6:9: error: not in switch scope
// CHECK-NOT:  error
