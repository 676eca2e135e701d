// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// An error in one symbol does not silence the warnings about the next,
// and the file still ends with its error counted.
void f(void) { return 1; }
int *q = 1;
// CHECK:{{.*}}has-error-per-symbol.c:4:23: error: return expression in void function
// CHECK-NEXT:{{.*}}has-error-per-symbol.c:5:10: warning: incorrect type in initializer (different base types)
// CHECK-NEXT:{{.*}}has-error-per-symbol.c:5:10:    expected int *[addressable] [toplevel] q
// CHECK-NEXT:{{.*}}has-error-per-symbol.c:5:10:    got int
// CHECK: exit status 1
