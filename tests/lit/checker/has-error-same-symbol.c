// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// After an error, the warnings about the rest of the same symbol are
// held back.
void f(void) { return 1; int *q = 1; }
// CHECK:{{.*}}has-error-same-symbol.c:4:23: error: return expression in void function
// CHECK-NEXT:void extern [addressable] [toplevel] f( ... );
// CHECK-NEXT:exit status 1
