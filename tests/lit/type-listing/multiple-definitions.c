// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(void) { return 0; }
int f(void) { return 1; }
// CHECK:      multiple-definitions.c:3:5: warning: multiple definitions for function 'f'
// CHECK-NEXT: multiple-definitions.c:2:5:  the previous one is here
