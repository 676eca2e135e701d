// A known architecture name with a suffix it does not take is fatal.
// RUN: sh -c '%option-check -- --arch=arm64x; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: invalid architecture: arm64x
// CHECK-NEXT: exit status 1
