// A range that runs backwards is warned about when it is read, and the
// check refuses it, as it would initialize no element at all.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
int a[8] = { [5 ... 2] = 1 };
// CHECK:{{.*}}initializer-nonsense-range.c:4:15: warning: nonsense array initializer index range
// CHECK-NEXT:{{.*}}initializer-nonsense-range.c:4:15: error: invalid initializer
// CHECK-NEXT:int [addressable] [toplevel] a[8];
// CHECK-NEXT:exit status 1
