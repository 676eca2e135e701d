// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
int x;
// CHECK:      int [addressable] [toplevel] x;
// CHECK-NEXT: exit status 0
