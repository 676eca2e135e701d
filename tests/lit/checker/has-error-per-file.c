// RUN: sh -c '%type-listing -nostdinc %s %S/Inputs/has-error-clean.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// An error in an earlier symbol of a file still counts when a later symbol
// is clean: the next file's warnings are held back and the run fails.
void f(void) { return 1; }
int later;
// CHECK:{{.*}}has-error-per-file.c:4:23: error: return expression in void function
// CHECK-NEXT:void extern [addressable] [toplevel] f( ... );
// CHECK-NEXT:int [addressable] [toplevel] later;
// CHECK-NEXT:int *[addressable] [toplevel] r;
// CHECK-NEXT:exit status 2
