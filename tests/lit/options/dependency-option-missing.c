// -MF, -MQ and -MT take the next argument; as the last one they have none.
// RUN: sh -c '%option-check -- -MF; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=MF %s
// RUN: sh -c '%option-check -- -MQ; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=MQ %s
// RUN: sh -c '%option-check -- -MT; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=MT %s
// MF: missing argument for -MF option
// MF-NEXT: exit status 1
// MQ: missing argument for -MQ option
// MQ-NEXT: exit status 1
// MT: missing argument for -MT option
// MT-NEXT: exit status 1
