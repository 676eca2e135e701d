// A mode on a floating type, an unknown mode name, and a mode that is no name.
// RUN: sh -c '%type-listing -nostdinc %s; echo "exit status $?"' 2>&1 | FileCheck --match-full-lines %s
float __attribute__((mode(QI))) f;
int __attribute__((mode(XI))) g;
// CHECK:{{.*}}attribute-mode-errors.c:3:34: error: don't know how to apply mode to float
// CHECK-NEXT:{{.*}}attribute-mode-errors.c:4:25: error: unknown mode attribute XI
