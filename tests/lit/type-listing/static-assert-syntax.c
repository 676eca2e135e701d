// A message that is not a string skips the check; a missing condition and
// missing parentheses are reported.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
_Static_assert(0, 1);
_Static_assert();
// CHECK:{{.*}}static-assert-syntax.c:4:19: error: string literal expected for _Static_assert()
// CHECK-NEXT:{{.*}}static-assert-syntax.c:5:16: error: Expected constant expression
// CHECK-NEXT:exit status 2
