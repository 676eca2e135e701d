// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
float __attribute__((mode(SI)));
// CHECK: mode-without-declarator.c:2:32: error: don't know how to apply mode to float
