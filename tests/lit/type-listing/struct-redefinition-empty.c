// An empty body defines the tag as well: a second body is a redefinition.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct s { };
struct s { int a; };
// CHECK:{{.*}}struct-redefinition-empty.c:4:8: error: redefinition of struct s
// CHECK-NEXT:exit status 1
