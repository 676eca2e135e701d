// An item of -fdump-ir= that names no pass is fatal; the message quotes the
// item as written.
// RUN: sh -c '%option-check -- -fdump-ir=foo; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=FOO %s
// RUN: sh -c '%option-check -- -fdump-ir=mem2reg,lin+final; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LIST %s
// RUN: sh -c '%option-check -- -fdump-ir=no-foo; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=NO %s
// FOO: error: wrong option 'foo' for '-fdump-ir=foo'
// FOO-NEXT: exit status 1
// LIST: error: wrong option 'lin' for '-fdump-ir=mem2reg,lin+final'
// LIST-NEXT: exit status 1
// NO: error: wrong option 'no-foo' for '-fdump-ir=no-foo'
// NO-NEXT: exit status 1
