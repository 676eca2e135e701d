// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
void f(void)
{
	__context__();
	__context__(1, );
}
// CHECK:      statement-context-empty.c:4:21: error: expression expected after '('
// CHECK-NEXT: statement-context-empty.c:4:21: error: got )
// CHECK-NEXT: statement-context-empty.c:5:24: error: expression expected after ','
// CHECK-NEXT: statement-context-empty.c:5:24: error: got )
