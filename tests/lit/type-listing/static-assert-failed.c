// A false static assertion reports its message, which is text, not a format.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
_Static_assert(1, "holds");
_Static_assert(2 > 3, "too small");
_Static_assert(0);
_Static_assert(0, "%s %n");
struct s { int a; _Static_assert(1 == 2, "in a struct"); };
// CHECK:{{.*}}static-assert-failed.c:4:18: error: static assertion failed: too small
// CHECK-NEXT:{{.*}}static-assert-failed.c:5:16: error: static assertion failed
// CHECK-NEXT:{{.*}}static-assert-failed.c:6:16: error: static assertion failed: %s %n
// CHECK-NEXT:{{.*}}static-assert-failed.c:7:36: error: static assertion failed: in a struct
// CHECK-NEXT:exit status 2
