// A -std= dialect that is not in the table is fatal; names are case-sensitive.
// RUN: sh -c '%option-check -- -std=c2x; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=C2X %s
// RUN: sh -c '%option-check -- -std=; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=EMPTY %s
// RUN: sh -c '%option-check -- -std=C99; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=UPPER %s
// C2X: Unsupported C dialect
// C2X-NEXT: exit status 1
// EMPTY: Unsupported C dialect
// EMPTY-NEXT: exit status 1
// UPPER: Unsupported C dialect
// UPPER-NEXT: exit status 1
