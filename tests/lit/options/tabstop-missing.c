// -ftabstop= without a value is fatal (other bad values are ignored).
// RUN: sh -c '%option-check -- -ftabstop=; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: error: missing argument to "-ftabstop="
// CHECK-NEXT: exit status 1
