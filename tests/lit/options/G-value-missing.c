// -G takes the next argument and ignores it; as the last argument it has none.
// RUN: sh -c '%option-check -- -G; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: missing argument for -G option
// CHECK-NEXT: exit status 1
