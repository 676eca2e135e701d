// -isystem as the last argument has no directory.
// RUN: sh -c '%option-check -- -isystem; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: missing argument for -isystem option
// CHECK-NEXT: exit status 1
