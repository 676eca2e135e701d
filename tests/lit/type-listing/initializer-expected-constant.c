// An index designator needs its expression.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
int a[4] = { [] = 1 };
// CHECK:{{.*}}initializer-expected-constant.c:3:15: error: Expected constant expression
// CHECK-NEXT:{{.*}}initializer-expected-constant.c:3:15: error: Expected } at end of initializer
// CHECK-NEXT:{{.*}}initializer-expected-constant.c:3:15: error: got ]
