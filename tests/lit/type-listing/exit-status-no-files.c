// Without source files nothing is listed and the status is clean.
// RUN: sh -c '%type-listing -nostdinc; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK:      exit status 0
// CHECK-NOT: {{.}}
