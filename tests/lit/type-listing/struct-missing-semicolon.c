// A member declaration must end with `;`; the body ends at the fault.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct s { int a int b; };
// CHECK:{{.*}}struct-missing-semicolon.c:3:18: error: expected ; at end of declaration
// CHECK-NEXT:{{.*}}struct-missing-semicolon.c:3:18: error: Expected } at end of specifier
// CHECK-NEXT:{{.*}}struct-missing-semicolon.c:3:18: error: got int
