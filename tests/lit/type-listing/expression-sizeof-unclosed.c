// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(void)
{
	return sizeof(int;
}
// CHECK:      expression-sizeof-unclosed.c:4:26: error: Expected ) at end of sizeof
// CHECK-NEXT: expression-sizeof-unclosed.c:4:26: error: got ;
