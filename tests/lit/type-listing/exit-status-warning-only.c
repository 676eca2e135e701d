// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
x;
// CHECK: {{.*}}exit-status-warning-only.c:2:1: warning: 'x' has implicit type
// CHECK-NEXT: int [addressable] [toplevel] x;
// CHECK-NEXT: exit status 0
