// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// A plain assignment is checked like an initializer.
void f(char *p, const char *c) { p = c; c = p; }
// CHECK: assign-statement.c:3:36: warning: incorrect type in assignment (different modifiers)
// CHECK-NEXT: assign-statement.c:3:36:    expected char *p
// CHECK-NEXT: assign-statement.c:3:36:    got char const *c
// CHECK-NOT: warning
