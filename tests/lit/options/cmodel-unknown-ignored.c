// An unknown code model is ignored without a message; a known one is kept.
// RUN: sh -c '%option-check --print=arch_cmodel -- -mcmodel=large -mcmodel=foo; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK: arch_cmodel=2
// CHECK-NEXT: exit status 0
