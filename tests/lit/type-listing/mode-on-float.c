// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
float __attribute__((mode(SI))) f;
// CHECK: mode-on-float.c:2:34: error: don't know how to apply mode to float
