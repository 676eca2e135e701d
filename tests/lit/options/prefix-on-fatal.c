// A diagnostic prefix given before a fatal option starts its message.
// RUN: sh -c '%option-check -- -fdiagnostic-prefix=tool -std=foo; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=TOOL %s
// RUN: sh -c '%option-check -- -fdiagnostic-prefix -std=foo; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=DEFAULT %s
// RUN: sh -c '%option-check -- -std=foo -fdiagnostic-prefix=tool; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines --check-prefix=AFTER %s
// TOOL: tool: Unsupported C dialect
// TOOL-NEXT: exit status 1
// DEFAULT: corvel: Unsupported C dialect
// DEFAULT-NEXT: exit status 1
// AFTER: Unsupported C dialect
// AFTER-NEXT: exit status 1
