// --param takes '=value', a blank and a value in the same argument, or the
// next argument; as the last argument or glued to other text it is fatal.
// RUN: sh -c '%option-check -- --param; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=LAST %s
// RUN: sh -c '%option-check -- --paramx; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=GLUED %s
// LAST: missing argument for --param option
// LAST-NEXT: exit status 1
// GLUED: missing argument for --param option
// GLUED-NEXT: exit status 1
