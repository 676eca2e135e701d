// A struct tag used as a union tag ends the run, naming the struct.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct s { int a; };
union s u;
// CHECK:{{.*}}struct-invalid-tag.c:4:7: error: invalid tag applied to struct s
// CHECK-NEXT:exit status 1
