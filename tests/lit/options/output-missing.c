// -o as the last argument names no output file.
// RUN: sh -c '%option-check -- f.c -o; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: argument to '-o' is missing
// CHECK-NEXT: exit status 1
