// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// A declaration in a for statement starts with the error bit clear, so
// that its own warnings show; the earlier error still counts for the file.
void f(void)
{
	return 1;
	for (int *p = 1; ; )
		;
}
// CHECK:{{.*}}has-error-for-declaration.c:6:16: error: return expression in void function
// CHECK-NEXT:{{.*}}has-error-for-declaration.c:7:23: warning: incorrect type in initializer (different base types)
// CHECK-NEXT:{{.*}}has-error-for-declaration.c:7:23:    expected int *p
// CHECK-NEXT:{{.*}}has-error-for-declaration.c:7:23:    got int
// CHECK-NEXT:void extern [addressable] [toplevel] f( ... );
// CHECK-NEXT:exit status 1
