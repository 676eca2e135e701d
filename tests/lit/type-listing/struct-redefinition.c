// Defining a struct twice in one scope ends the run, naming the tag.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct s { int a; };
struct s { int b; };
// CHECK:{{.*}}struct-redefinition.c:4:8: error: redefinition of struct s
// CHECK-NEXT:exit status 1
