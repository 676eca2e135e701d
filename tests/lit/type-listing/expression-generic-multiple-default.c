// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(int x)
{
	return _Generic(x, default: 1, int: 2, default: 3);
}
// CHECK:      expression-generic-multiple-default.c:4:48: warning: multiple default in generic expression
// CHECK-NEXT: expression-generic-multiple-default.c:4:37: note: previous was here
