// --version prints the version and ends the program at once with status 0,
// before later options are read; --versionx is not it and is ignored.
// RUN: sh -c '%option-check -- --version -std=foo; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=VERSION %s
// RUN: sh -c '%option-check -- --versionx f.c; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LONGER %s
// VERSION: 0.6.4
// VERSION-NEXT: exit status 0
// LONGER: file=f.c
// LONGER-NEXT: exit status 0
