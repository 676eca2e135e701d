// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
_Alignas(-4) int x;
// CHECK: alignas-negative.c:2:9: warning: non-positive alignment
