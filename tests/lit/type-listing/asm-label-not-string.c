// RUN: not %type-listing -nostdinc %s 2>&1 | FileCheck %s
int a asm(1);
// CHECK: asm-label-not-string.c:2:11: error: string literal expected for asm name
