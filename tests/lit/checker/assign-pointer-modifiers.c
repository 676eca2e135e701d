// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
// Qualifiers of the pointed-to type may be added but not dropped.
char *p;
const char *c;
const char *s = p;
char *t = c;
volatile void *v = c;
// CHECK: assign-pointer-modifiers.c:6:11: warning: incorrect type in initializer (different modifiers)
// CHECK-NEXT: assign-pointer-modifiers.c:6:11:    expected char *[addressable] [toplevel] t
// CHECK-NEXT: assign-pointer-modifiers.c:6:11:    got char const *[addressable] [toplevel] c
// CHECK-NEXT: assign-pointer-modifiers.c:7:20: warning: incorrect type in initializer (different modifiers)
// CHECK-NOT: warning
