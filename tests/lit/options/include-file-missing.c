// -include and -imacros as the last argument name no file; the end of the
// argument vector is never read past.
// RUN: sh -c '%option-check -- -include; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=INCLUDE %s
// RUN: sh -c '%option-check -- -imacros; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=IMACROS %s
// INCLUDE: missing argument for -include option
// INCLUDE-NEXT: exit status 1
// IMACROS: missing argument for -imacros option
// IMACROS-NEXT: exit status 1
