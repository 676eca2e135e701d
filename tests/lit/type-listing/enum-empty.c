// An enumeration needs at least one enumerator.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
enum e { } x;
// CHECK:{{.*}}enum-empty.c:3:10: error: empty enum definition
