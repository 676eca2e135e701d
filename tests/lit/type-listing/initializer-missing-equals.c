// A member designator followed by an index needs "=".
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct s { int a[2]; } x = { .a[1] 2 };
// CHECK:{{.*}}initializer-missing-equals.c:3:36: error: Expected = at end of initializer index
// CHECK-NEXT:{{.*}}initializer-missing-equals.c:3:36: error: got 2
