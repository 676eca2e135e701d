// -D as the last argument has no macro to define.
// RUN: sh -c '%option-check -- -DX -D; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: argument to `-D' is missing
// CHECK-NEXT: exit status 1
