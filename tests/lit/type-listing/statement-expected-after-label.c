// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	if (a)
		goto end;
end:
}
// CHECK: statement-expected-after-label.c:7:1: warning: statement expected after label
// CHECK-NOT: error
