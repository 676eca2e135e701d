// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A nested function defined inside a statement expression leaves the label
// scope of the enclosing body in place: a label after the statement
// expression belongs to f (and is unused there), not to the statement
// expression's ended scope, where it would stay visible in later functions.
void f(void)
{
	({ static int g(void) { return 0; } 0; });
later:
	;
}

void h(void)
{
	goto later;
}
// CHECK: label-after-nested-function-in-statement-expression.c:9:1: warning: unused label 'later'
// CHECK-NEXT: label-after-nested-function-in-statement-expression.c:15:9: error: label 'later' was not declared
// CHECK-NOT: error
