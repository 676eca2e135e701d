// -I as the last argument has no directory.
// RUN: sh -c '%option-check -- -Ia -I; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: missing argument for -I option
// CHECK-NEXT: exit status 1
