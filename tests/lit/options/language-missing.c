// -x as the last argument names no language.
// RUN: sh -c '%option-check -- f.c -x; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: missing argument for -x option
// CHECK-NEXT: exit status 1
