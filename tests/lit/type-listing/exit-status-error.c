// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
int a int b;
// CHECK: {{.*}}exit-status-error.c:2:7: error: Expected ; at end of declaration
// CHECK-NEXT: {{.*}}exit-status-error.c:2:7: error: got int
// CHECK-NEXT: int [addressable] [toplevel] a;
// CHECK-NEXT: exit status 2
