// -fmax-warnings= takes a whole unsigned C number up to 2147483647, or
// "unlimited".
// RUN: sh -c '%option-check -- -fmax-warnings=2147483648; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LARGE %s
// RUN: sh -c '%option-check -- -fmax-warnings=-1; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=NEGATIVE %s
// RUN: sh -c '%option-check -- -fmax-warnings=ten; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=WORD %s
// LARGE: error: wrong argument to '-fmax-warnings=2147483648'
// LARGE-NEXT: exit status 1
// NEGATIVE: error: wrong argument to '-fmax-warnings=-1'
// NEGATIVE-NEXT: exit status 1
// WORD: error: wrong argument to '-fmax-warnings=ten'
// WORD-NEXT: exit status 1
