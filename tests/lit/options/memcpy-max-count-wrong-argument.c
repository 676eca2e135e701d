// -fmemcpy-max-count= takes a whole unsigned C number that fits 64 bits, or
// "unlimited".
// RUN: sh -c '%option-check -- -fmemcpy-max-count=18446744073709551616; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LARGE %s
// RUN: sh -c '%option-check -- -fmemcpy-max-count=1x; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=SUFFIX %s
// RUN: sh -c '%option-check -- -fmemcpy-max-count=; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=EMPTY %s
// LARGE: error: wrong argument to '-fmemcpy-max-count=18446744073709551616'
// LARGE-NEXT: exit status 1
// SUFFIX: error: wrong argument to '-fmemcpy-max-count=1x'
// SUFFIX-NEXT: exit status 1
// EMPTY: error: wrong argument to '-fmemcpy-max-count='
// EMPTY-NEXT: exit status 1
