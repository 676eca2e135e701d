// An unknown operating system name is fatal.
// RUN: sh -c '%option-check -- --os=windows; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: invalid os: windows
// CHECK-NEXT: exit status 1
