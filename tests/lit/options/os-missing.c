// --os needs '=' and a name right after it.
// RUN: sh -c '%option-check -- --os; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=BARE %s
// RUN: sh -c '%option-check -- --os-linux; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=GLUED %s
// BARE: missing argument for --os option
// BARE-NEXT: exit status 1
// GLUED: missing argument for --os option
// GLUED-NEXT: exit status 1
