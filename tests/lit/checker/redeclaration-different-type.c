// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int x;
long x;
// CHECK:      redeclaration-different-type.c:3:6: error: symbol 'x' redeclared with different type (different type sizes):
// CHECK-NEXT: redeclaration-different-type.c:3:6:    long [addressable] [toplevel] x
// CHECK-NEXT: redeclaration-different-type.c:2:5: note: previously declared as:
// CHECK-NEXT: redeclaration-different-type.c:2:5:    int [addressable] [toplevel] x
