// A tag keyword followed by neither a name nor a body.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct 1 x;
// CHECK:{{.*}}struct-expected-declaration.c:3:8: error: expected declaration
