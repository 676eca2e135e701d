// Includes of the file's own stage (a bare name from its own folder), of
// earlier stages and of system headers pass silently.
// RUN: sh -c '%check-layering %S/Inputs/clean; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
// CHECK-NOT:{{.+}}
// CHECK:exit status 0
// CHECK-NOT:{{.+}}
