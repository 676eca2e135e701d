// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
typedef float __attribute__((bitwise)) F;
// CHECK: invalid-bitwise.c:2:40: error: invalid modifier
