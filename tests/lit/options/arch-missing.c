// --arch needs '=' and a name right after it.
// RUN: sh -c '%option-check -- --arch; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=BARE %s
// RUN: sh -c '%option-check -- --arch x86_64; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=SEPARATE %s
// RUN: sh -c '%option-check -- --archx86_64; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=GLUED %s
// BARE: missing argument for --arch option
// BARE-NEXT: exit status 1
// SEPARATE: missing argument for --arch option
// SEPARATE-NEXT: exit status 1
// GLUED: missing argument for --arch option
// GLUED-NEXT: exit status 1
