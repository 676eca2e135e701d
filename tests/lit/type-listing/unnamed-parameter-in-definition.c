// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int f(int) { return 0; }
// CHECK: unnamed-parameter-in-definition.c:2:7: error: no identifier for function argument
