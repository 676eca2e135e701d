// Without a command the tool says so and prints the hint without a command
// name; an unknown command is fatal.
// RUN: sh -c '%refbank; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=NONE %s
// RUN: sh -c '%refbank -v; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=NONE %s
// RUN: sh -c '%refbank lookup x; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=UNKNOWN %s
// RUN: sh -c '%refbank searc x; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=PREFIX %s
// NONE:refbank: command required
// NONE-NEXT:Try 'refbank --help' for more information.
// NONE-NEXT:exit status 1
// UNKNOWN:refbank: unknown command: lookup
// UNKNOWN-NEXT:exit status 1
// PREFIX:refbank: unknown command: searc
// PREFIX-NEXT:exit status 1
