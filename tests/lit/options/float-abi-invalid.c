// -mfloat-abi= accepts only hard, soft and softfp.
// RUN: sh -c '%option-check -- -mfloat-abi=foo; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=FOO %s
// RUN: sh -c '%option-check -- -mfloat-abi=; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=EMPTY %s
// FOO: invalid argument 'foo' in option '-mfloat-abi=foo'
// FOO-NEXT: exit status 1
// EMPTY: invalid argument '' in option '-mfloat-abi='
// EMPTY-NEXT: exit status 1
