// An enumerator after one whose value is a pointer cannot be counted on.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
enum e { P = (int *)0, Q };
// CHECK:{{.*}}enum-increment-pointer.c:3:24: error: can't increment the last enum member
// CHECK-NEXT:exit status 1
