// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
extern int f(void) { return 0; }
// CHECK: extern-definition.c:2:12: warning: function 'f' with external linkage has definition
