// -fmax-errors= takes a whole unsigned C number that fits 32 bits, or
// "unlimited"; a sign is not part of the number.
// RUN: sh -c '%option-check -- -fmax-errors=10k; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=SUFFIX %s
// RUN: sh -c '%option-check -- -fmax-errors=-1; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=NEGATIVE %s
// RUN: sh -c '%option-check -- -fmax-errors=+1; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=PLUS %s
// RUN: sh -c '%option-check -- -fmax-errors=4294967296; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LARGE %s
// RUN: sh -c '%option-check -- -fmax-errors=; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=EMPTY %s
// RUN: sh -c '%option-check -- -fmax-errors=0x; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=HEX %s
// SUFFIX: error: wrong argument to '-fmax-errors=10k'
// SUFFIX-NEXT: exit status 1
// NEGATIVE: error: wrong argument to '-fmax-errors=-1'
// NEGATIVE-NEXT: exit status 1
// PLUS: error: wrong argument to '-fmax-errors=+1'
// PLUS-NEXT: exit status 1
// LARGE: error: wrong argument to '-fmax-errors=4294967296'
// LARGE-NEXT: exit status 1
// EMPTY: error: wrong argument to '-fmax-errors='
// EMPTY-NEXT: exit status 1
// HEX: error: wrong argument to '-fmax-errors=0x'
// HEX-NEXT: exit status 1
