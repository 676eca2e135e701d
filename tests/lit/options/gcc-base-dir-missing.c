// -gcc-base-dir as the last argument names no directory.
// RUN: sh -c '%option-check -- -gcc-base-dir; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: missing argument for -gcc-base-dir option
// CHECK-NEXT: exit status 1
