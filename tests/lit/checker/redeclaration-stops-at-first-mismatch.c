// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
// The third declaration is compared with the second, nearest first, and
// the walk stops at that mismatch: the first one is not named again.
int x;
long x;
short x;
// CHECK:      redeclaration-stops-at-first-mismatch.c:5:6: error: symbol 'x' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-stops-at-first-mismatch.c:5:6:    long [addressable] [toplevel] x
// CHECK-NEXT: redeclaration-stops-at-first-mismatch.c:4:5: note: previously declared as:
// CHECK-NEXT: redeclaration-stops-at-first-mismatch.c:4:5:    int [addressable] [toplevel] x
// CHECK-NEXT: redeclaration-stops-at-first-mismatch.c:6:7: error: symbol 'x' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-stops-at-first-mismatch.c:6:7:    short [addressable] [toplevel] x
// CHECK-NEXT: redeclaration-stops-at-first-mismatch.c:5:6: note: previously declared as:
// CHECK-NEXT: redeclaration-stops-at-first-mismatch.c:5:6:    long [addressable] [toplevel] x
// CHECK-NOT:  error
