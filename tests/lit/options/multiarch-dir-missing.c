// -multiarch-dir as the last argument names nothing.
// RUN: sh -c '%option-check -- -multiarch-dir; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: missing argument for -multiarch-dir option
// CHECK-NEXT: exit status 1
