// -U as the last argument has no macro to undefine.
// RUN: sh -c '%option-check -- -UX -U; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: argument to `-U' is missing
// CHECK-NEXT: exit status 1
