// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(int a)
{
	switch (a) {
	case 1 a = 0;
	}
}
// CHECK:      statement-case-without-colon.c:5:16: error: Expected : after default/case
// CHECK-NEXT: statement-case-without-colon.c:5:16: error: got a
