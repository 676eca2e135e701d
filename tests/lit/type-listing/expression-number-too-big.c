// A constant beyond unsigned long long ends the run.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
int a = 18446744073709551616;
int b;
// CHECK:{{.*}}expression-number-too-big.c:3:9: error: constant 18446744073709551616 is too big even for unsigned long long
// CHECK-NEXT:exit status 1
