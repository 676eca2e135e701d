// A struct cannot be defined again inside its own body.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
struct s {
	struct s { int x; } a;
};
// CHECK:{{.*}}struct-redefinition-inside.c:4:16: error: redefinition of struct s
// CHECK-NEXT:exit status 1
