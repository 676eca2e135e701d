// RUN: %type-listing -nostdinc %s 2>&1 | FileCheck %s
_Alignas(3) int x;
// CHECK: alignas-non-power-of-2.c:2:9: warning: non-power-of-2 alignment
